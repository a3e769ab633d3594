#pragma once
// The choices of the company prices report, held for the whole run and
// filled by its Specify dialog. The chosen name is kept with its record
// number, and every use finds the name again in the Companies file in
// memory: a deleted name moves the records after it, and another file may
// be loaded, so a bare record number could name another company.
#include <string>

namespace tw {

class TDatePrices;

struct TCompanyPricesChoices {
  // The record of the chosen name in the current Companies file; 0 or
  // below: none.
  int CompanyNameNo = -1;
  // The chosen name as it was when chosen.
  std::string CompanyName;
  bool DatesOnly = false;
};

// The run's choices.
TCompanyPricesChoices& CompanyPricesChoices();

// Chooses record n of the table; none when n names no record.
void ChooseCompanyName(TCompanyPricesChoices& choices, const TDatePrices& table, int n);
// Finds the chosen name again in the table and gives its record number,
// 0 when the table no longer holds it (the choice then becomes none).
int FindChosenName(TCompanyPricesChoices& choices, const TDatePrices& table);

}  // namespace tw
