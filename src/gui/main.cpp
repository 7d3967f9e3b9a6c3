/*
 * Creates the Qt application and returns RunNorv's result as the exit code.
 */
#include <QApplication>

#include "gui/app/application.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return norv::RunNorv(app);
}
