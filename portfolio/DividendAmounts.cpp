#include "portfolio/DividendAmounts.h"

#include <cmath>

#include "base/NumberFormat.h"
#include "base/Numbers.h"

namespace tw {

bool TDividendAmounts::GrossTyped(double amount) {
  if (amount == Gross) return false;
  Gross = amount;
  Tax = std::abs(RoundMoney(Gross * Rate / 100));
  Net = Gross - Tax;
  return true;
}

bool TDividendAmounts::TaxTyped(double amount) {
  if (amount == Tax) return false;
  Tax = amount;
  if (Gross == 0 && Rate > 0) Gross = RoundMoney(Tax * 100 / Rate);
  Net = Gross - Tax;
  return true;
}

bool TDividendAmounts::NetTyped(double amount) {
  if (amount == Net) return false;
  Net = amount;
  GrossUpNet();
  return true;
}

void TDividendAmounts::ScripCashTaken(double cash) {
  Gross = 0;
  Tax = 0;
  Net = cash;
  GrossUpNet();
}

void TDividendAmounts::GrossUpNet() {
  if (Tax != 0) {
    Gross = Tax + Net;
  } else if (Rate >= 100) {
    Gross = Net;
  } else {
    Gross = RoundMoney(Net * 100 / (100 - Rate));
  }
  Tax = Gross - Net;
}

double ScripCashEquivalent(double number, double priceEach, int priceUnit) {
  return RoundMoney(priceEach * number / (priceUnit >= 1 ? priceUnit : 100));
}

std::string DividendRateText(int rateNumber, double rate) {
  const char letter = static_cast<char>('A' + rateNumber - 1);
  std::string text = std::string(1, letter) + ": " + TrimTrailingZeros(FormatReal(1, 3, rate));
  return text.substr(0, 12);
}

}  // namespace tw
