// norv-driver [SCRIPT]: runs a script of commands (standard input without one).
#include <clocale>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/programwiring.h"
#include "core/tournament.h"
#include "driver/driver.h"
#include "support/programsession.h"

using namespace norv;

int main(int argc, char** argv) {
  std::setlocale(LC_NUMERIC, "C");
  // Like the program, the driver takes the current folder as the program folder.
  theTournament.programFolder = std::filesystem::current_path().string();
  InstallProgramWiring();
  if (argc > 2) {
    std::cerr << "usage: norv-driver [SCRIPT]\n";
    return 2;
  }
  if (argc == 2) {
    std::ifstream in(argv[1]);
    if (!in) {
      std::cerr << "norv-driver: cannot read " << argv[1] << "\n";
      return 2;
    }
    return RunDriverScript(in, std::cout);
  }
  return RunDriverScript(std::cin, std::cout);
}
