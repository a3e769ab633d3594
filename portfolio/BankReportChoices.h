#pragma once
// The choices of the bank transactions report, held for the whole run and
// filled by its Specify dialog. The category is kept as a record number,
// so it is checked against the Bank file in memory at every use: another
// file loaded or a category deleted can leave it naming nothing.
#include <array>
#include <string>

#include "controls/ReportPeriod.h"

namespace tw {

struct TBankTransactionsChoices {
  // 1: the category box's text at OK; 2 to 6 unused.
  std::array<std::string, 6> ChoiceNames;
  int BankCategoryNo = 0;  // 0 all categories, else a category record number
  TReportPeriod Period;
  bool ShowColumnTotals = true;
  bool ShowReference = true;

  TBankTransactionsChoices();
};

// The run's choices.
TBankTransactionsChoices& BankTransactionsChoices();

// A new report window starts from all categories; the period and the two
// flags stay as last chosen.
void ResetBankCategoryChoice(TBankTransactionsChoices& choices);
// A category number outside 1..categoryCount falls back to all categories.
void CheckBankCategoryChoice(TBankTransactionsChoices& choices, int categoryCount);
// After category n was deleted: a chosen number above n moves down with
// its category; choosing n itself falls back to all categories.
void BankCategoryDeleted(TBankTransactionsChoices& choices, int n);

}  // namespace tw
