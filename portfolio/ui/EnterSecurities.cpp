/*
 * Adapts the shared menu-entry window to a portfolio's securities: it supplies the model, the
 * buttons and one extra popup item, and selects a security by asking the model for its position.
 */
#include "portfolio/ui/EnterSecurities.h"

#include <QAction>

#include "base/WindowTags.h"
#include "controls/ui/DataGrid.h"

namespace tw {

TEnterSecurities::TEnterSecurities(TPortfolio& portfolio, TSelectedList& lists, QWidget* parent)
    : TMenuEntryWindow(std::make_unique<TSecuritiesModel>(portfolio, lists), wtEnterSecurities,
                       3140, "Enter Securities",
                       {btAdd, btEdit, btDelete, btCopy, btSort, btUp, btDown, btReport, btChart},
                       parent) {
  SetLabel("Portfolio Securities:");
  AddPopupSeparator();
  AddPopupItem("Add &code names", "", [this] { AddCodeNames(); });
}

void TEnterSecurities::SelectSecurity(const std::string& name, const std::string& code) {
  Grid().GoToRecord(Securities().PositionOf(name, code));
}

void TEnterSecurities::AddCodeNames() {
  Securities().SetSortMode(false);
  Securities().AddCodeNames();
  // Comes last, so that the commands are judged by the list as the model left it.
  UpdateCommands();
}

}  // namespace tw
