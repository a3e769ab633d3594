#pragma once
// "Total Dealing Costs" / "Total Dividends": reads and overwrites one of a
// Portfolio's running totals. The caller sets the kind, the currency
// symbol and the amount, runs exec() and on mrOk takes Amount back;
// Cancel leaves the caller's total alone.
#include <string>

#include "base/ui/OkCancelDialog.h"

class QGroupBox;
class QLabel;

namespace tw {

class TNumberEdit;

class TTotalDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  enum TKind { kDealingCosts = 0, kDividends = 1 };

  explicit TTotalDlg(QWidget* parent = nullptr);

  int Kind = kDealingCosts;
  std::string CurrencySymbol;  // cp1252, as "£"
  // The total shown; the amount typed replaces it only on OK.
  double Amount = 0;

  TNumberEdit* AmountEdit() const { return amountEdit_; }
  QLabel* CurrencyLabel() const { return currency_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void OkClicked() override;

 private:
  QGroupBox* totalBox_;
  QLabel* amountLabel_;
  TNumberEdit* amountEdit_;
  QLabel* currency_;
};

}  // namespace tw
