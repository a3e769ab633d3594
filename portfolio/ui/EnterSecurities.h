#pragma once
// TEnterSecurities: the "Enter Securities" window (tag 104) over the
// securities of the current Portfolio (SecuritiesModel.h).
#include "portfolio/PortWindows.h"
#include "portfolio/SecuritiesModel.h"
#include "shell/ui/MenuEntryWindow.h"

namespace tw {

class TPortfolio;
class TSelectedList;

class TEnterSecurities : public TMenuEntryWindow, public TPortSecuritiesWindow {
  Q_OBJECT
 public:
  // lists: where the securities' codes are found by name.
  TEnterSecurities(TPortfolio& portfolio, TSelectedList& lists, QWidget* parent = nullptr);

  // What the Portfolio controller asks of its entry windows.
  void HideContents() override { TEntryWindow::HideContents(); }
  void ShowContents() override { TEntryWindow::ShowContents(); }
  void RefreshFromPortfolio() override { RefreshFromDocument(); }
  void UpdateCaption() override { TEntryWindow::UpdateCaption(); }

  TSecuritiesModel& Securities() const { return static_cast<TSecuritiesModel&>(Model()); }

  // Moves the cursor to the security of that code, else of that name.
  void SelectSecurity(const std::string& name, const std::string& code) override;
  void AddCodeNames();
};

}  // namespace tw
