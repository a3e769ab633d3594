#pragma once
// "Dealing costs": the itemised costs of the transaction being entered,
// shown beside it without blocking it. The user may type over any item or
// the costs to use; every change goes back at once to the owner the
// dialog was given (Costs.Owner) and to no other.
#include "base/ui/PlacedDialog.h"
#include "portfolio/ShowDealCosts.h"
#include "portfolio/ui/MoneyField.h"

class QGroupBox;
class QPushButton;

namespace tw {

class TShowDealCostsDlg : public TPlacedDialog {
  Q_OBJECT
 public:
  // The parent is the main window, over which the dialog centres when it
  // has no owner.
  explicit TShowDealCostsDlg(QWidget* parent = nullptr);

  // Broker, rates and owner: set by the caller before showing.
  TShowDealCosts Costs;
  // The owner's window: the dialog opens 24 pixels right of its left edge
  // and 60 pixels above its top.
  QWidget* OwnerWindow = nullptr;

  // The owner's figures changed: the items for a new net amount, and the
  // owner's own dealing costs. Both show at once when the dialog is open.
  double CalcTotal(double value);
  void SetCostsToUse(double amount);

  // Takes the owner's figures and shows everything again, as each time
  // the dialog becomes active.
  void Activate();

  TNumberEdit* CommissionEdit() const { return commission_.Edit; }
  TNumberEdit* VATEdit() const { return vat_.Edit; }
  TNumberEdit* StampEdit() const { return stamp_.Edit; }
  TNumberEdit* FlatEdit() const { return flat_.Edit; }
  TNumberEdit* TotalEdit() const { return total_.Edit; }
  TNumberEdit* ActualEdit() const { return actual_.Edit; }
  QGroupBox* CostDetailsBox() const { return details_; }
  QPushButton* CloseBtn() const { return close_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void Place() override;

 private:
  void ShowFigures();
  // An item was typed over: show what follows from it.
  void Typed(const TMoneyField& field, bool (TShowDealCosts::*take)(double));

  QGroupBox* details_;
  TMoneyField commission_, vat_, stamp_, flat_, total_, actual_;
  QPushButton* close_;
};

}  // namespace tw
