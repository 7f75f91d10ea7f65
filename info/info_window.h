#pragma once
#include <QDialog>

class TForm_Info : public QDialog {
  Q_OBJECT
 public:
  explicit TForm_Info(QWidget* parent = nullptr);
};
