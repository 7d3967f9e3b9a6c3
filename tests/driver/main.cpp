// norv-driver [SCRIPT]: runs a script of commands (standard input without one).
#include <clocale>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/programwiring.h"
#include "commands/session.h"
#include "core/tournament.h"
#include "driver/driver.h"

using namespace norv;

int main(int argc, char** argv) {
  std::setlocale(LC_NUMERIC, "C");
  // The driver's session, as the program's start-up makes the window's.
  SessionOwner owner;
  Session& session = owner.Lent();
  // Like the program, the driver takes the current folder as the program folder.
  session.tournament.programFolder = std::filesystem::current_path().string();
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
    return RunDriverScript(session, in, std::cout);
  }
  return RunDriverScript(session, std::cin, std::cout);
}
