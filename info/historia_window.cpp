#include "info/historia_window.h"

TForm_Historia::TForm_Historia(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Historia wersji"));
}
