#pragma once
// TEnterTransactions: the "Enter Transactions" window (tag 102) over the
// transactions of the current Portfolio (TransactionsModel.h), with the
// Costs button that edits the running total of dealing costs.
#include "portfolio/PortWindows.h"
#include "portfolio/TransactionsModel.h"
#include "shell/ui/MenuEntryWindow.h"

namespace tw {

class TPortfolio;

class TEnterTransactions : public TMenuEntryWindow, public TPortEntryWindow {
  Q_OBJECT
 public:
  TEnterTransactions(TPortfolio& portfolio, TBankAccount& account, TBankPostingJournal& journal,
                     QWidget* parent = nullptr);

  void HideContents() override { TEntryWindow::HideContents(); }
  void ShowContents() override { TEntryWindow::ShowContents(); }
  void RefreshFromPortfolio() override { RefreshFromDocument(); }
  void UpdateCaption() override { TEntryWindow::UpdateCaption(); }

  TTransactionsModel& Transactions() const { return static_cast<TTransactionsModel&>(Model()); }

  // Edits the running total of dealing costs in the Total dialog.
  void EditTotalCosts();
  // The options page of the brokers' cost bases; unset, the item is
  // disabled.
  THook<void()> OnCostRates;
  void RegisterPoints(TWiring& wiring, const std::string& owner) override;

  void UpdateCommands() override;
  // Also the Edit menu's "T&otal dealing costs...".
  void Run(TEntryCall call) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* costs_;
  QAction* costRates_;
};

}  // namespace tw
