/*
 * Builds the Qt application and exits with whatever RunNorv returns.
 */
#include <QApplication>

#include "app/gui/application.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return norv::RunNorv(app);
}
