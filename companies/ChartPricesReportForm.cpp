/*
 * Holds a working copy of the report's choices: the constructor lists the names in the table's
 * first order and selects the chosen one, and Ok writes the choices back only when they are
 * complete.
 */
#include "companies/ChartPricesReportForm.h"

#include "companies/CompanyPricesChoices.h"
#include "data/DatePrices.h"

namespace tw {

TChartPricesReportForm::TChartPricesReportForm(TCompanyPricesChoices& choices,
                                               const TDatePrices& table)
    : DatesOnly(choices.DatesOnly), choices_(choices), table_(table) {
  const int chosen = FindChosenName(choices_, table_);
  for (int position = 1; position <= table_.NameCount; ++position) {
    const int record = table_.Order[1][position];
    if (record == chosen) Selected = position - 1;
    names_.push_back(table_.Names[record].Name);
  }
}

bool TChartPricesReportForm::Ok() {
  const bool named = Selected >= 0 && Selected < int(names_.size());
  // A name is needed unless only dates are wanted; a refusal leaves choices_ untouched.
  if (!DatesOnly && !named) return false;
  choices_.DatesOnly = DatesOnly;
  if (!DatesOnly) ChooseCompanyName(choices_, table_, table_.Order[1][Selected + 1]);
  return true;
}

}  // namespace tw
