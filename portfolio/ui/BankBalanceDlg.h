#pragma once
// "Account Balances": the opening balance, the receipts and payments the
// account lists, and the current balance; the user sets either balance
// and the other follows (BankBalanceForm.h).
#include <optional>

#include "base/ui/OkCancelDialog.h"
#include "portfolio/BankTransactionsModel.h"

class QGroupBox;

namespace tw {

class TNumberEdit;

class TBalanceDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  TBalanceDlg(const TAccountBalances& balances, QWidget* parent = nullptr);

  const TAccountBalances& Balances() const { return balances_; }
  TNumberEdit* OpenBalanceEdit() const { return opening_; }
  TNumberEdit* CurrentBalanceEdit() const { return current_; }
  TNumberEdit* ReceiptsEdit() const { return receipts_; }
  TNumberEdit* PaymentsEdit() const { return payments_; }

 protected:
  void OkClicked() override;

 private:
  void ShowValues();
  void OpeningLeft();
  void CurrentLeft();

  TAccountBalances balances_;
  TNumberEdit* opening_;
  TNumberEdit* receipts_;
  TNumberEdit* payments_;
  TNumberEdit* current_;
};

// The dialog over owner for one use; the current balance on OK.
std::optional<double> RunBalanceDlg(QWidget* owner, const TAccountBalances& balances);

}  // namespace tw
