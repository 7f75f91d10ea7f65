// SPDX-License-Identifier: GPL-3.0-or-later
// A tooltip stays until the pointer leaves its control.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "qt/aplikacja.h"

namespace {

// Qt's tooltip is a top-level widget of the internal class QTipLabel. The function returns nullptr
// while no tooltip is visible.
QWidget* TipLabel() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->inherits("QTipLabel") && widget->isVisible()) return widget;
  return nullptr;
}

// Lets `ms` of the tooltip's life pass: every timer of it that would run out
// by then does, and so does any timer that starts meanwhile.
void Advance(int ms) {
  // Firing a timer may start another one, so rounds repeat until none fires or the tip is gone.
  // They are capped at ten so a timer that keeps restarting cannot loop forever.
  for (int round = 0; round < 10; ++round) {
    QWidget* tip = TipLabel();
    if (!tip) return;
    bool fired = false;
    // Only timers owned by the tip are considered. Each one with an interval of at most ms gets a
    // hand-made QTimerEvent, so 15 seconds pass instantly, without waiting.
    for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(tip))
      if (timer.interval <= ms) {
        QTimerEvent expiry(timer.timerId);
        QCoreApplication::sendEvent(tip, &expiry);
        fired = true;
      }
    if (!fired) return;
  }
}

void Hover(QWidget* widget) {
  const QPoint at = widget->rect().center();
  // A ToolTip help event at the widget's centre is how Qt asks a widget to show its tooltip; the
  // real pointer is never moved.
  QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
  QCoreApplication::sendEvent(widget, &event);
}

}  // namespace

class PodpowiedziTest : public QObject {
  Q_OBJECT
  QWidget window_;
  QToolButton* graj_ = nullptr;
  QWidget* od_ = nullptr;  // a control whose hint its inner field shows
  QLineEdit* odField_ = nullptr;

 private slots:
  void initTestCase() {
    // Applied to the application before any widget is hovered.
    SetPodpowiedzi(*qApp);
    graj_ = new QToolButton(&window_);
    graj_->setText(">");
    graj_->setToolTip("Graj");
    od_ = new QWidget(&window_);
    od_->setToolTip("Od");
    // The field has no tooltip of its own, so hovering it must show its parent's "Od".
    odField_ = new QLineEdit(od_);
    (new QHBoxLayout(od_))->addWidget(odField_);
    auto* layout = new QHBoxLayout(&window_);
    layout->addWidget(graj_);
    layout->addWidget(od_);
    window_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window_));
  }

  void hintStaysWhileThePointerRests_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("hint");
    // clang-format off
    QTest::newRow("button")                             << "graj" << "Graj";
    QTest::newRow("field inside a control with a hint") << "od"   << "Od";
    // clang-format on
  }
  void hintStaysWhileThePointerRests() {
    QFETCH(QString, where);
    QFETCH(QString, hint);
    Hover(where == "graj" ? static_cast<QWidget*>(graj_) : odField_);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), hint);

    // Every timer under 15 s has run out by now, yet the hint must still be up.
    Advance(15000);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), hint);

    QEvent leave(QEvent::Leave);
    // Leave goes to the control that carries the hint: od_, not its inner field.
    QCoreApplication::sendEvent(where == "graj" ? static_cast<QWidget*>(graj_) : od_, &leave);
    Advance(1000);
    // QTRY_VERIFY keeps polling for up to its default timeout while the tip hides.
    QTRY_VERIFY(!QToolTip::isVisible());
  }

  void showsAfterASecond() { QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 1000); }
};

QTEST_MAIN(PodpowiedziTest)
#include "podpowiedzi_test.moc"
