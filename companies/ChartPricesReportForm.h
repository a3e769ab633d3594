#pragma once
// The rules of "Specify Company Prices Report": the names of the loaded
// Companies file in alphabetical order, the chosen one selected when the
// file still holds it, and "Show &dates only", which needs no name. OK
// stores the answers into the report's choices.
#include <string>
#include <vector>

namespace tw {

class TDatePrices;
struct TCompanyPricesChoices;

class TChartPricesReportForm {
 public:
  // Finds the chosen name again in the table (see FindChosenName).
  TChartPricesReportForm(TCompanyPricesChoices& choices, const TDatePrices& table);

  // The names in the order of order table 1.
  const std::vector<std::string>& Names() const { return names_; }
  // The position in Names of the selected name; -1 for none.
  int Selected = -1;
  bool DatesOnly = false;

  // The name box is in use only while prices are wanted.
  bool NameBoxEnabled() const { return !DatesOnly; }
  // False, storing nothing, when prices are wanted and no name is
  // selected: the name box then takes the focus and the dialog stays.
  // Otherwise stores the answers; the name only when prices are wanted.
  bool Ok();

 private:
  TCompanyPricesChoices& choices_;
  const TDatePrices& table_;
  std::vector<std::string> names_;
};

}  // namespace tw
