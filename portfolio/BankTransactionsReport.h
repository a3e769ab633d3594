#pragma once
// The lines of the "List of Bank Transactions" report (window 321): the
// Bank file's entries in display order, limited to one category and a
// period, with payments, receipts and a running balance, an opening
// balance line when all categories are listed, and column totals.
#include "controls/ReportContent.h"
#include "portfolio/BankReportChoices.h"

namespace tw {

class TBankAccount;

inline constexpr char kBankTransactionsTitle[] = "List of Bank Transactions";

// Appends the report to the cleared content. valueDigits is the report
// layout option "Value digits". A category choice that names no category
// of the account falls back to all categories first.
void BuildBankTransactionsReport(TReportContent& content, const TBankAccount& account,
                                 TBankTransactionsChoices& choices, int valueDigits);

}  // namespace tw
