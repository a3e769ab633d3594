#include "companies/CompanyPricesChoices.h"

#include "data/DatePrices.h"

namespace tw {

TCompanyPricesChoices& CompanyPricesChoices() {
  static TCompanyPricesChoices choices;
  return choices;
}

void ChooseCompanyName(TCompanyPricesChoices& choices, const TDatePrices& table, int n) {
  if (n >= 1 && n <= table.NameCount) {
    choices.CompanyNameNo = n;
    choices.CompanyName = table.Names[n].Name;
  } else {
    choices.CompanyNameNo = 0;
    choices.CompanyName.clear();
  }
}

namespace {

// The record holding exactly this name: the one at hint first, since
// nothing usually moved; 0 when none does.
int RecordOfName(const TDatePrices& table, const std::string& name, int hint) {
  if (name.empty()) return 0;
  if (hint >= 1 && hint <= table.NameCount && table.Names[hint].Name == name) return hint;
  for (int n = 1; n <= table.NameCount; ++n)
    if (table.Names[n].Name == name) return n;
  return 0;
}

}  // namespace

int FindChosenName(TCompanyPricesChoices& choices, const TDatePrices& table) {
  const int n = RecordOfName(table, choices.CompanyName, choices.CompanyNameNo);
  ChooseCompanyName(choices, table, n);
  return n;
}

}  // namespace tw
