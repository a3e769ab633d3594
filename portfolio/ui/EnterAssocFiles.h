#pragma once
// TEnterAssocFiles: the "Enter Associated Files" window (tag 107) over the
// current Portfolio's associated Portfolio and Bank files
// (AssocFilesModel.h), with its own buttons to switch between the lists.
#include "portfolio/AssocFilesModel.h"
#include "shell/ui/MenuEntryWindow.h"

class QToolButton;

namespace tw {

class TEnterAssocFiles : public TMenuEntryWindow {
  Q_OBJECT
 public:
  explicit TEnterAssocFiles(TPortfolio& portfolio, QWidget* parent = nullptr);

  // The Portfolio controller calls it after every change of the Portfolio.
  void RefreshFromPortfolio() { RefreshFromDocument(); }

  TAssocFilesModel& Files() const { return static_cast<TAssocFilesModel&>(Model()); }
  bool ShowsBankFiles() const { return Files().ShowsBankFiles(); }
  // Shows the Bank list (true) or the Portfolio list.
  void SelectList(bool bank);
  int HelpContextOfList() const { return ShowsBankFiles() ? 3190 : 3180; }

  void UpdateCommands() override;

 protected:
  void GridPressed() override { Files().GridClicked(); }

 private:
  QToolButton* portfolioButton_;
  QToolButton* bankButton_;
};

}  // namespace tw
