#include <memory>

#include "portfolio/ui/PortSwitchBinding.h"
#include "shell/ui/Program.h"

namespace {

// The controllers of the document windows, bound once the main window
// exists. The Portfolio windows and dialogs are bound into the Portfolio
// controller as the program gains them (its Windows() by tag, its
// Services); until then their commands stay disabled.
void BindControllers(tw::TStartupList& forms, tw::MainWindow& window) {
  forms.Own("TPortSwitch", std::make_unique<tw::TPortSwitchBinding>(window));
}

}  // namespace

int main(int argc, char* argv[]) { return tw::RunProgram(argc, argv, BindControllers); }
