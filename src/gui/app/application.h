#pragma once
// Start and end of the program, shared by main() and the start-up test.
class QApplication;

namespace norv {

// What the main function does once the application object exists: program
// folder, configuration, the application-wide look, the main window run to
// its end, the configuration written again. Gives the event loop's result.
int RunNorv(QApplication& app);
// The application-wide look: a focused single-line edit field has a yellow
// background; the multi-line views of reports and documents keep theirs.
void ApplyNorvStyle(QApplication& app);

}  // namespace norv
