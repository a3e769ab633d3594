#include "portfolio/BankBalanceForm.h"

#include "base/Numbers.h"

namespace tw {

void SetOpeningBalance(TAccountBalances& balances, double opening) {
  balances.Opening = opening;
  // Adding 0 makes a rounded -0 the plain 0 a box shows without a sign.
  balances.Current = RoundMoney(opening + balances.Receipts - balances.Payments) + 0.0;
}

void SetCurrentBalance(TAccountBalances& balances, double current) {
  balances.Current = current;
  balances.Opening = RoundMoney(current - balances.Receipts + balances.Payments) + 0.0;
}

}  // namespace tw
