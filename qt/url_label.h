// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>
#include <QUrl>

// An address label: underlined blue text with a hand cursor; a click opens
// the address in the system's browser.
class UrlLabel : public QLabel {
  Q_OBJECT
 public:
  UrlLabel(const QString& caption, const QUrl& address, QWidget* parent = nullptr);
  QUrl Address() const { return address_; }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QUrl address_;
};

// An address typed without a scheme gets the web's.
QUrl WebAddress(const QString& address);
