// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/historia_window.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// info/historia.txt, embedded by the build.
const char kHistoria[] =
#include "info/historia.inc"
    ;

}  // namespace

TForm_Historia::TForm_Historia(QWidget* parent) : InfoDialog(416, 311, parent) {
  setObjectName("Form_Historia");
  setWindowTitle(QStringLiteral("Historia wersji"));

  // The embedded bytes are read as UTF-8, so historia.txt must be saved in that encoding.
  memo1_ = ReadOnlyMemo(QString::fromUtf8(kHistoria));
  // Having no label, the text takes the window title as the name a screen reader announces.
  memo1_->setAccessibleName(windowTitle());

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(speedButton1_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(memo1_, 1);
  layout->addLayout(bottom);

  ObserveKeys();
}
