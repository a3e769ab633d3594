#pragma once
// TEnterCompNames: the "Enter Company Names" window (tag 202) over the
// names of the loaded Companies file (CompNamesModel.h).
#include "companies/CompNamesModel.h"
#include "companies/CompWindows.h"
#include "shell/ui/MenuEntryWindow.h"

namespace tw {

class TCompanies;
class TSelectedList;

class TEnterCompNames : public TMenuEntryWindow, public TCompEntryWindow {
  Q_OBJECT
 public:
  // lists: where the names' codes are found.
  TEnterCompNames(TCompanies& companies, TSelectedList& lists, QWidget* parent = nullptr);

  // What the Companies controller asks of its entry windows.
  void HideContents() override { TEntryWindow::HideContents(); }
  void ShowContents() override { TEntryWindow::ShowContents(); }
  // Also remembers the file as the one the names window showed last.
  void ReloadFromFile() override;
  void UpdateCaption() override { TEntryWindow::UpdateCaption(); }
  // The name of that code when a code is given, else of that name; the
  // first row when none.
  void SelectName(const std::string& name, const std::string& code) override;

  TCompNamesModel& Names() const { return static_cast<TCompNamesModel&>(Model()); }
  void AddCodeNames();
  // Also the Edit menu's "Add &code names".
  void Run(TEntryCall call) override;
};

}  // namespace tw
