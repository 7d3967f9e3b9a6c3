#pragma once
// What the program and the headless driver set alike before their first command.
// The areas call each other directly and the commands above them call the
// areas; only the window is reached through hooks, which the main window (or
// the driver, for the parts it prints) fills.

namespace norv {

// A window hook that nobody set is passed over: the driver has no window, and
// the program's window sets the hooks it has. (Tests make such a call fail.)
// A write beyond the file-size limit fails and is told, as on a full disk.
void InstallProgramWiring();

}  // namespace norv
