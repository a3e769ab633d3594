#pragma once
// The record as OK takes it from the Transaction dialog, before anything
// is added to the Portfolio: number and total signed by the type, every
// amount the type does not show stored as 0, no Bank file for a type that
// posts to none, and the bank entry dated with the transaction.
#include "data/Transactions.h"
#include "portfolio/TransactionAmounts.h"

namespace tw {

// `linkShown`: the Bank account (or, for a transfer, the other Portfolio)
// is part of the layout; without it `LinkedFile` becomes "-".
// `showBankEntryDate`: the user keeps a bank entry date of its own.
void AcceptTransaction(TTransactionRec& record, const TTransactionAmounts& amounts,
                       const TTransactionFields& shown, bool linkShown, bool showBankEntryDate);

}  // namespace tw
