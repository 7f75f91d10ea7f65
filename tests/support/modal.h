// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answering the modal windows a command opens (message boxes, file dialogs,
// the input box) while the command waits in the window's own event loop.

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace klatwomat::testing {

// Runs `act` on the first modal window of type T that is up within five
// seconds. When none comes, *missed is set (if given), the test fails (if
// required) and any other modal window is closed, so the command returns.
template <class T>
void WhenModal(std::function<void(T*)> act, bool* missed = nullptr, bool required = false) {
  auto* timer = new QTimer;
  auto deadline = std::make_shared<QDeadlineTimer>(5000);
  QObject::connect(timer, &QTimer::timeout, [timer, act, deadline, missed, required] {
    if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget()); window && window->isVisible()) {
      timer->deleteLater();
      act(window);
    } else if (deadline->hasExpired()) {
      timer->deleteLater();
      if (missed) *missed = true;
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      if (required) QFAIL("no modal window came up");
    }
  });
  timer->start(10);
}

// Runs `act` on every modal window that opens while it lives and records the
// texts of message boxes; `act` must close the window.
struct ModalWatcher {
  explicit ModalWatcher(std::function<void(QWidget*)> act) : act_(std::move(act)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || modal == handled_) return;
      handled_ = modal;
      ++seen;
      if (auto* label = modal->findChild<QLabel*>("qt_msgbox_label")) texts << label->text();
      act_(modal);
    });
    timer_.start();
  }
  int seen = 0;
  QStringList texts;

 private:
  std::function<void(QWidget*)> act_;
  QTimer timer_;
  QPointer<QWidget> handled_;
};

inline void CloseModal(QWidget* modal) { QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection); }

}  // namespace klatwomat::testing
