#pragma once
#include <QDialog>

class TForm_Historia : public QDialog {
  Q_OBJECT
 public:
  explicit TForm_Historia(QWidget* parent = nullptr);
};
