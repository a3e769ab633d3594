/*
 * Holds the single set of bank transactions report choices and keeps its category number in step
 * with the category list.
 */
#include "portfolio/BankReportChoices.h"

#include "data/BankAccount.h"

namespace tw {

TBankTransactionsChoices::TBankTransactionsChoices() : Period(PresetReportPeriod()) {
  ChoiceNames.fill(std::string(kAllEntries));
}

TBankTransactionsChoices& BankTransactionsChoices() {
  // Built on the first call, so the preset period is worked out then.
  static TBankTransactionsChoices choices;
  return choices;
}

void ResetBankCategoryChoice(TBankTransactionsChoices& choices) {
  choices.ChoiceNames.fill(std::string(kAllEntries));
  choices.BankCategoryNo = 0;
}

void CheckBankCategoryChoice(TBankTransactionsChoices& choices, int categoryCount) {
  if (choices.BankCategoryNo < 0 || choices.BankCategoryNo > categoryCount)
    ResetBankCategoryChoice(choices);
}

void BankCategoryDeleted(TBankTransactionsChoices& choices, int n) {
  // With 5 chosen, deleting 3 gives 4, deleting 5 gives 0 and deleting 7 changes nothing.
  if (choices.BankCategoryNo == n)
    ResetBankCategoryChoice(choices);
  else if (choices.BankCategoryNo > n)
    --choices.BankCategoryNo;
}

}  // namespace tw
