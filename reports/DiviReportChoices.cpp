/*
 * Turns a dividend-type choice into the letter that dividend records carry, and sets the report's
 * choices for a new window or for one security.
 */
#include "reports/DiviReportChoices.h"

#include "data/BankAccount.h"
#include "data/Portfolio.h"

namespace tw {

// Foreign income has no letter of its own, because it is a part of an 'O' record.
char DiviKindLetter(int dividendType) {
  switch (dividendType) {
    case kDiviOrdinary:
    case kDiviForeign:
      return 'O';
    case kDiviScrip:
      return 'C';
    default:
      return 0;
  }
}

TDividendsChoices::TDividendsChoices()
    : ChoiceNames(AllEntriesNames()), Period(PresetReportPeriod()) {}

void ResetForNewWindow(TDividendsChoices& choices) {
  choices.ChoiceNames = AllEntriesNames();
  choices.DividendType = kDiviAll;
  ClearScope(choices.Scope);
}

void ShowSecurityInDividends(TDividendsChoices& choices, const TPortfolio& portfolio, int n) {
  ChooseSecurity(choices.Scope, portfolio, n);
  // Tests the scope after ChooseSecurity has set it, not n, so the heading follows the stored
  // choice.
  choices.ChoiceNames[kChoiceSecurity] =
      choices.Scope.SecurityNo != 0 ? portfolio.Securities.Rec(n).Name.substr(0, kChoiceNameChars)
                                    : std::string(kAllEntries);
}

}  // namespace tw
