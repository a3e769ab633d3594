#pragma once
// TEnterDividends: the "Enter Dividends" window (tag 103) over the
// dividends of the current Portfolio (DividendsModel.h), with the Total
// button that edits the running total of ordinary dividends. Its columns
// follow the window's width and the "Show FID" option.
#include "portfolio/DividendsModel.h"
#include "portfolio/PortWindows.h"
#include "shell/ui/MenuEntryWindow.h"

namespace tw {

class TPortfolio;

class TEnterDividends : public TMenuEntryWindow, public TPortEntryWindow {
  Q_OBJECT
 public:
  TEnterDividends(TPortfolio& portfolio, TBankAccount& account, TBankPostingJournal& journal,
                  QWidget* parent = nullptr);

  void HideContents() override { TEntryWindow::HideContents(); }
  void ShowContents() override { TEntryWindow::ShowContents(); }
  // Also takes a change of the "Show FID" option.
  void RefreshFromPortfolio() override;
  void UpdateCaption() override { TEntryWindow::UpdateCaption(); }

  TDividendsModel& Dividends() const { return static_cast<TDividendsModel&>(Model()); }

  // Edits the ordinary-dividend total in the Total dialog.
  void EditTotalDividends();
  // The options page of the tax rates; unset, the item is disabled.
  THook<void()> OnTaxRates;
  void RegisterPoints(TWiring& wiring, const std::string& owner) override;

  void UpdateCommands() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* total_ = nullptr;
  QAction* taxRates_ = nullptr;
  // The width the window was last given, not one it grew to.
  int clientWidth_ = 0;
  bool layingOut_ = false;
};

}  // namespace tw
