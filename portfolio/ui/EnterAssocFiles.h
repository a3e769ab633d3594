#pragma once
// TEnterAssocFiles: the "Enter Associated Files" window (tag 107) over the
// current Portfolio's associated Portfolio and Bank files
// (AssocFilesModel.h), with its own buttons to switch between the lists.
#include "portfolio/AssocFilesModel.h"
#include "portfolio/PortWindows.h"
#include "shell/ui/MenuEntryWindow.h"

class QToolButton;

namespace tw {

class TEnterAssocFiles : public TMenuEntryWindow, public TPortAssocFilesWindow {
  Q_OBJECT
 public:
  explicit TEnterAssocFiles(TPortfolio& portfolio, QWidget* parent = nullptr);

  // What the Portfolio controller asks of its entry windows.
  void HideContents() override { TEntryWindow::HideContents(); }
  void ShowContents() override { TEntryWindow::ShowContents(); }
  void RefreshFromPortfolio() override { RefreshFromDocument(); }
  void UpdateCaption() override { TEntryWindow::UpdateCaption(); }

  TAssocFilesModel& Files() const { return static_cast<TAssocFilesModel&>(Model()); }
  bool ShowsBankList() const override { return Files().ShowsBankFiles(); }
  // Shows the Bank list (true) or the Portfolio list.
  void SelectList(bool bank) override;
  int HelpContextOfList() const { return ShowsBankList() ? 3190 : 3180; }

  void UpdateCommands() override;

 protected:
  void GridPressed() override { Files().GridClicked(); }

 private:
  QToolButton* portfolioButton_ = nullptr;
  QToolButton* bankButton_ = nullptr;
};

}  // namespace tw
