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

  Memo1 = ReadOnlyMemo(QString::fromUtf8(kHistoria));
  Memo1->setAccessibleName(windowTitle());

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(SpeedButton1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(Memo1, 1);
  layout->addLayout(bottom);

  ObserveKeys();
}
