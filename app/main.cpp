#include <memory>

#include "companies/ui/CompSwitchBinding.h"
#include "portfolio/ui/BankSwitchBinding.h"
#include "portfolio/ui/CompareCostsDlg.h"
#include "portfolio/ui/PortSwitchBinding.h"
#include "reports/ui/PortReportWindows.h"
#include "shell/GenCommander.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/Program.h"
#include "shell/ui/ProgramOptions.h"

namespace {

// The controllers of the document windows, bound once the main window
// exists. The windows and dialogs of each are bound into its controller
// as the program gains them (its Windows() by tag, its Services); until
// then their commands stay disabled.
void BindControllers(tw::TStartupList& forms, tw::MainWindow& window) {
  auto& port = forms.Own("TPortSwitch", std::make_unique<tw::TPortSwitchBinding>(window));
  forms.Own("PortReports", std::make_unique<tw::TPortReportsBinding>(port.Windows(), port.Switch(),
                                                                     window.Commands(), &window));
  forms.Own("TCompSwitch", std::make_unique<tw::TCompSwitchBinding>(window));
  forms.Own("TBankSwitch", std::make_unique<tw::TBankSwitchBinding>(window));
  // The Tax Rates options compare the brokers in the Portfolio windows' dialog.
  if (auto* gen = dynamic_cast<tw::TGenCommander*>(window.Commands().Targets.Gen))
    if (auto* options = dynamic_cast<tw::TProgramOptions*>(gen->Options))
      options->Hooks.CompareDealingCosts = [&window] {
        tw::ShowCostsComparisonFromOptions(&window);
      };
}

}  // namespace

int main(int argc, char* argv[]) { return tw::RunProgram(argc, argv, BindControllers); }
