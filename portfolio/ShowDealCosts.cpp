/*
 * Keeps the cost items, their total and the costs to use for one transaction. Loading and
 * calculating only read from the owner, while a typed amount is written to it through UpdateOwner.
 * A change that starts with the owner comes in by SetCostsToUse, which writes nothing back, so the
 * two do not echo each other.
 */
#include "portfolio/ShowDealCosts.h"

namespace tw {

int TShowDealCosts::Sign() const { return Owner ? Owner->TransactionSign() : 1; }

double TShowDealCosts::CalcTotal(double value) {
  value_ = value;
  items_ = CalcDealCosts(CostBasis, Rates, Sign(), value);
  return items_.Total;
}

void TShowDealCosts::LoadFromOwner() {
  if (!Owner) return;
  CalcTotal(Owner->NetAmount());
  costsToUse_ = Owner->DealingCosts();
}

bool TShowDealCosts::SetCostsToUse(double amount) {
  if (amount == costsToUse_) return false;
  costsToUse_ = amount;
  return true;
}

bool TShowDealCosts::CommissionTyped(double amount) {
  if (amount == items_.Commission) return false;
  items_.Commission = amount;
  // VAT follows the commission, so VAT typed earlier is replaced here; typing VAT leaves the
  // commission alone.
  items_.VAT = CalcVat(Rates, amount);
  ItemsChanged();
  return true;
}

bool TShowDealCosts::VatTyped(double amount) {
  if (amount == items_.VAT) return false;
  items_.VAT = amount;
  ItemsChanged();
  return true;
}

bool TShowDealCosts::StampDutyTyped(double amount) {
  if (amount == items_.StampDuty) return false;
  items_.StampDuty = amount;
  ItemsChanged();
  return true;
}

bool TShowDealCosts::FlatFeeTyped(double amount) {
  if (amount == items_.FlatFee) return false;
  items_.FlatFee = amount;
  ItemsChanged();
  return true;
}

bool TShowDealCosts::CostsToUseTyped(double amount) {
  if (amount == costsToUse_) return false;
  // The items keep their values, so this may differ from items_.Total until an item is next typed.
  costsToUse_ = amount;
  UpdateOwner();
  return true;
}

void TShowDealCosts::ItemsChanged() {
  items_.Total = items_.Commission + items_.VAT + items_.StampDuty + items_.FlatFee;
  costsToUse_ = items_.Total;
  UpdateOwner();
}

void TShowDealCosts::UpdateOwner() {
  if (Owner) Owner->TakeDealingCosts(costsToUse_);
}

}  // namespace tw
