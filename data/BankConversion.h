#pragma once
// Turning the bank accounts that version 4 Portfolio files carried inside
// them into Bank files of their own (TPortfolio::ConvertBankAccounts is
// defined with these helpers).
#include <string>

#include "data/BankTransactions.h"
#include "data/PortfolioEmbeddedBank.h"

namespace tw {

// Always eight characters: "Bank0001" for 1, "Bank0012" for 12,
// "Bank0123" for 123.
std::string SequentialBankFileName(int r);
// The first sequential name (r = 1 .. 999) that no Bank file carries;
// empty when all are taken.
std::string FreeSequentialBankFileName();

// One embedded entry as a Bank transaction. A leading "Code:" within the
// first five characters names the category (Buy, Sell, Rgts, PPay, Divi,
// Cap, Wdwl, Dep, Int, Trnf: 1 to 10) and is cut from the description,
// with the character after the colon; without one, money paid in is a cash
// withdrawal (7) and money paid out a capital repayment (6). An unknown
// code leaves the entry unclassified with its whole text.
TBankTransactionRec ConvertEmbeddedEntry(const TEmbeddedBankEntry& entry);

}  // namespace tw
