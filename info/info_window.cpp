#include "info/info_window.h"

TForm_Info::TForm_Info(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Info o programie"));
}
