#pragma once
#include <QDialog>

class TForm_Creditsy : public QDialog {
  Q_OBJECT
 public:
  explicit TForm_Creditsy(QWidget* parent = nullptr);
};
