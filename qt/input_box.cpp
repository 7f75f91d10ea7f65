// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/input_box.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The dialog lives on the stack, and the label, field and buttons are its children, so all of them
// are destroyed when the function returns, after the field's text has been read.
QString InputBox(QWidget* parent, const QString& caption, const QString& prompt, const QString& defaultText) {
  QDialog dialog(parent);
  dialog.setObjectName("InputBox");
  dialog.setWindowTitle(caption);
  auto* label = new QLabel(prompt, &dialog);
  auto* edit = new QLineEdit(&dialog);
  edit->setObjectName("InputBoxEdit");
  edit->setMaxLength(255);
  // The field starts with at most 255 characters, and all of it is selected, so the first key
  // typed replaces the default text.
  edit->setText(defaultText.left(255));
  edit->selectAll();
  edit->setMinimumWidth(300);
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  auto* cancel = new QPushButton(QStringLiteral("Anuluj"), &dialog);
  // As the default button, OK is pressed by Enter; Escape closes the dialog through QDialog's own
  // rejection.
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(label);
  layout->addWidget(edit);
  layout->addLayout(buttons);
  edit->setFocus();

  // Cancelling, or closing the window, gives back defaultText as passed, even when it is longer
  // than the 255 characters the field showed.
  return dialog.exec() == QDialog::Accepted ? edit->text() : defaultText;
}
