#include <QApplication>

#include "core/gui/application.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return RunNorv(app);
}
