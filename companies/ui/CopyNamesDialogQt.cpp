/*
 * Runs the copy dialogs over owner_ and carries out the copies they ask for. One chosen name goes
 * through a second dialog, while a list of names goes straight to the copy engine; both report a
 * changed file to comp_.
 */
#include "companies/ui/CopyNamesDialogQt.h"

#include "companies/CompSwitch.h"
#include "companies/CopyDatesValues.h"
#include "companies/ui/CopyDatesValuesDlg.h"
#include "data/Companies.h"
#include "portfolio/ui/CopyNamesDlg.h"
#include "services/GenSwitch.h"

namespace tw {

bool TCopyNamesDialogQt::CopyCompanyNames() { return RunCopyNamesDlg(owner_, ckCompanyNames); }

bool TCopyNamesDialogQt::CopyCompanyPrices() {
  return RunCopyNamesDlg(owner_, ckCompanyPrices, this);
}

bool TCopyNamesDialogQt::CopyNameFromFile(const std::filesystem::path& file,
                                          const std::string& name) {
  return RunCopyDatesValuesDlg(owner_, file, name, [this] { comp_.CompaniesFileChanged(); });
}

bool TCopyNamesDialogQt::CopyNamesFromFile(const std::filesystem::path& file,
                                           const std::vector<std::string>& names) {
  // The engine lives for this one call, and the result is true whatever it copied.
  TCopyDatesValues copy(Companies(), GenSwitch());
  copy.FileChanged = [this] { comp_.CompaniesFileChanged(); };
  copy.CopyNamesFromFile(file, names);
  return true;
}

}  // namespace tw
