#pragma once
// The program needs a graphical display. Without one it says how to run
// it under a virtual display and ends with kExitNoDisplay, whether no
// display is named or the one named does not answer.
#include <QApplication>
#include <memory>

namespace tw {

// The hint, printed to standard error.
void PrintNoDisplayHint(const char* program);

// The application, made only when a display answers; otherwise the hint
// is printed and the process ends with kExitNoDisplay.
std::unique_ptr<QApplication> MakeApplicationOrExit(int& argc, char** argv);

}  // namespace tw
