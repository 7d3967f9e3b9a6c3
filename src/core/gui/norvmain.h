#pragma once
// The main window.
#include <QMainWindow>

class NorvMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit NorvMain(QWidget* parent = nullptr);
};
