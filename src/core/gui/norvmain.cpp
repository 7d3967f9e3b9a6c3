/*
 * Sets the main window's title to the version text and its starting size.
 */
#include "core/gui/norvmain.h"

#include "core/constants.h"

NorvMain::NorvMain(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QString::fromUtf8(kVersionText));
  resize(1000, 700);
}
