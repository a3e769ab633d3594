#pragma once
// The rules of the "Account Balances" dialog: the opening balance, the
// receipts and payments listed in the account and the current balance hang
// together as opening = payments + current - receipts, and the user sets
// either end.
#include "portfolio/BankTransactionsModel.h"

namespace tw {

// A new opening balance moves the current one, and the other way round;
// the receipts and payments never change.
void SetOpeningBalance(TAccountBalances& balances, double opening);
void SetCurrentBalance(TAccountBalances& balances, double current);

}  // namespace tw
