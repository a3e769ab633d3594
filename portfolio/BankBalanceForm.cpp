#include "portfolio/BankBalanceForm.h"

namespace tw {

void SetOpeningBalance(TAccountBalances& balances, double opening) {
  balances.Opening = opening;
  balances.Current = opening + balances.Receipts - balances.Payments;
}

void SetCurrentBalance(TAccountBalances& balances, double current) {
  balances.Current = current;
  balances.Opening = current - balances.Receipts + balances.Payments;
}

}  // namespace tw
