#pragma once
#include <QMainWindow>

// Shown until the main window is built.
class PlaceholderWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit PlaceholderWindow(QWidget* parent = nullptr);
};
