#include "info/creditsy_window.h"

TForm_Creditsy::TForm_Creditsy(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Creditsy"));
}
