/*
 * Holds the one set of report choices for the run, with their presets and partial resets.
 */
#include "reports/PortReportChoices.h"

#include "data/BankAccount.h"
#include "data/Portfolio.h"

namespace tw {

// A list of three takes 0 to 2; an empty list takes nothing.
bool SelectListed(int& index, int value, const std::vector<std::string>& list) {
  if (value < 0 || value >= static_cast<int>(list.size())) return false;
  index = value;
  return true;
}

TTransactionsChoices::TTransactionsChoices()
    : ChoiceNames(AllEntriesNames()), Period(PresetReportPeriod()) {}

TCurrentSummaryChoices::TCurrentSummaryChoices() : ChoiceNames(AllEntriesNames()) {}

THistoricSummaryChoices::THistoricSummaryChoices()
    : ChoiceNames(AllEntriesNames()), Period(PresetReportPeriod()) {}

TPortReportChoices& PortReportChoices() {
  // Built on the first call and the same object ever after, so PresetReportChoices, which assigns
  // into it, keeps references to it valid.
  static TPortReportChoices choices;
  return choices;
}

void PresetReportChoices() { PortReportChoices() = TPortReportChoices(); }

// Names and scope are cleared together, because the heading shows the names of what the scope
// limits. Subdivision, period and the Show flags stay.
void ResetForNewWindow(TTransactionsChoices& choices) {
  choices.ChoiceNames = AllEntriesNames();
  choices.TransTypeIndex = 0;
  ClearScope(choices.Scope);
}

void ResetForNewWindow(TCurrentSummaryChoices& choices) {
  choices.ChoiceNames = AllEntriesNames();
  choices.SummaryStyle = kStyleNormal;
  ClearScope(choices.Scope);
}

void ResetForNewWindow(THistoricSummaryChoices& choices) {
  choices.ChoiceNames = AllEntriesNames();
  choices.SummaryStyle = kStyleNormal;
  ClearScope(choices.Scope);
}

void ShowSecurityInTransactions(TTransactionsChoices& choices, const TPortfolio& portfolio, int n) {
  ChooseSecurity(choices.Scope, portfolio, n);
  // Reads the number back from the scope, as ChooseSecurity turns an n outside the records into 0.
  const bool one = choices.Scope.SecurityNo != 0;
  choices.ChoiceNames[kChoiceSecurity] =
      one ? portfolio.Securities.Rec(n).Name.substr(0, kChoiceNameChars) : std::string(kAllEntries);
  choices.ShowTakeovers = one;
}

}  // namespace tw
