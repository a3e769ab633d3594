#pragma once
// TEnterBankTransactions: the "Enter Bank Transactions" window (tag 301)
// over the transactions of the current Bank file
// (BankTransactionsModel.h), with its "Balance" command.
#include "portfolio/BankTransactionsModel.h"
#include "portfolio/BankWindows.h"
#include "shell/ui/MenuEntryWindow.h"

namespace tw {

class TBankAccount;

class TEnterBankTransactions : public TMenuEntryWindow, public TBankEntryWindow {
  Q_OBJECT
 public:
  explicit TEnterBankTransactions(TBankAccount& account, QWidget* parent = nullptr);

  // What the Bank controller asks of its entry windows.
  void FinishRaise() override { ShowContents(); }
  void RefreshFromBankFile() override { RefreshFromDocument(); }
  void UpdateCaption() override { TEntryWindow::UpdateCaption(); }

  TBankTransactionsModel& Transactions() const {
    return static_cast<TBankTransactionsModel&>(Model());
  }

  // The Edit menu's "Account balances..." as well as the base's commands.
  void Run(TEntryCall call) override;

  // Sets the account balance in the Balances dialog.
  void EditBalances();

 protected:
  TEntryEditFacts EditFacts() const override;
};

}  // namespace tw
