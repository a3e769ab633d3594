/*
 * Puts the names of the Companies file into the general menu entry window, which supplies the grid
 * and the commands. What is added here is code names, reached from the popup or through Run, and
 * the calls the Companies controller makes to reload and to select a name.
 */
#include "companies/ui/EnterCompNames.h"

#include "base/WindowTags.h"
#include "controls/ui/DataGrid.h"

namespace tw {

TEnterCompNames::TEnterCompNames(TCompanies& companies, TSelectedList& lists, QWidget* parent)
    : TMenuEntryWindow(std::make_unique<TCompNamesModel>(companies, lists), wtEnterCompanyNames, 0,
                       "Enter Company Names",
                       {btAdd, btEdit, btDelete, btCopy, btSort, btUp, btDown, btReport, btChart},
                       parent, TEditMenu::CompNames) {
  SetLabel("Company Names:");
  AddPopupSeparator();
  AddPopupItem("Add &code names", "", [this] { AddCodeNames(); });
}

void TEnterCompNames::ReloadFromFile() {
  RefreshFromDocument();
  // Remembered after the refresh, once the window shows the new file.
  Names().RememberFile();
}

void TEnterCompNames::SelectName(const std::string& name, const std::string& code) {
  Grid().GoToRecord(Names().PositionOf(name, code));
}

void TEnterCompNames::Run(TEntryCall call) {
  if (call == TEntryCall::AddCodeNames)
    AddCodeNames();
  else
    TMenuEntryWindow::Run(call);
}

void TEnterCompNames::AddCodeNames() {
  Names().AddCodeNames();
  // Adding codes can change which commands apply.
  UpdateCommands();
}

}  // namespace tw
