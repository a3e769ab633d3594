// The options dialogs and what they reach beyond the settings.
#include "app/ProgramOptionsTargets.h"
#include "app/Wire.h"
#include "shell/GenCommander.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramOptions.h"

namespace tw {

TOptionsParts WireOptions(TRoot& root, TGenCommander& commander, const TControllers& controllers) {
  MainWindow& window = root.Window;
  // The targets come first because the dialogs are built on a reference to them. Forms owns both,
  // so the pointer given to the commander holds only while Forms keeps the dialogs.
  auto& targets = root.Forms.Own(
      "TOptionsTargets", std::make_unique<TProgramOptionsTargets>(
                             window, controllers.Portfolio.Control, controllers.Companies.Control));
  // BindDownloadOptions fills RefreshDownloadLists on these targets separately.
  targets.RegisterPoints(root.Wiring);
  auto& dialogs =
      root.Forms.Own("TProgramOptions", std::make_unique<TProgramOptions>(&window, targets));
  commander.Options = &dialogs;
  return {targets, dialogs};
}

}  // namespace tw
