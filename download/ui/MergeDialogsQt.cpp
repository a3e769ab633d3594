/*
 * Opens both windows over the owner; the gauge belongs to the caller, and a destroyed owner leaves
 * the QPointer null.
 */
#include "download/ui/MergeDialogsQt.h"

#include "download/ui/MergeFilesDlg.h"
#include "download/ui/MergeGaugeDlg.h"

namespace tw {

bool TMergeDialogsQt::ChooseLetter(int& choice) { return TMergeFilesDlg::Choose(owner_, choice); }

std::unique_ptr<TMergeGauge> TMergeDialogsQt::ShowGauge() {
  auto gauge = std::make_unique<TMergeGaugeDlg>(owner_);
  gauge->show();
  return gauge;
}

}  // namespace tw
