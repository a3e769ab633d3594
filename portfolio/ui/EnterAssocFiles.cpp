/*
 * Shows the associated Portfolio or Bank files in one entry window. The model holds which list is
 * current; the two buttons go through SelectList, which switches the model, then the label and the
 * commands.
 */
#include "portfolio/ui/EnterAssocFiles.h"

#include <QToolButton>

#include "base/WindowTags.h"

namespace tw {

TEnterAssocFiles::TEnterAssocFiles(TPortfolio& portfolio, QWidget* parent)
    : TMenuEntryWindow(std::make_unique<TAssocFilesModel>(portfolio), wtEnterAssociatedFiles, 3180,
                       "Enter Associated Files", {btAdd, btDelete, btSort, btUp, btDown, btReport},
                       parent) {
  SetLabel(Files().Label());
  portfolioButton_ = AddToolButton("Portfolio", "Show the associated Portfolio files",
                                   [this] { SelectList(false); });
  bankButton_ =
      AddToolButton("Bank", "Show the associated Bank files", [this] { SelectList(true); });
  portfolioButton_->setCheckable(true);
  bankButton_->setCheckable(true);
}

void TEnterAssocFiles::SelectList(bool bank) {
  Files().SelectList(bank);
  SetLabel(Files().Label());
  UpdateCommands();
}

void TEnterAssocFiles::UpdateCommands() {
  TMenuEntryWindow::UpdateCommands();
  if (!portfolioButton_) return;  // still being made
  // A checkable button toggles itself when clicked, so both are set from the model; otherwise
  // clicking the list already shown would leave its button unchecked.
  portfolioButton_->setChecked(!ShowsBankList());
  bankButton_->setChecked(ShowsBankList());
}

}  // namespace tw
