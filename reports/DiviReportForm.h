#pragma once
// The rules of "Specify Dividends Report" without its widgets: the four
// choice boxes, the period, the three Include boxes and Reset, and what OK
// stores into the report's choices.
#include <string>
#include <string_view>
#include <vector>

#include "controls/DateRangeForm.h"
#include "reports/DiviReportChoices.h"

namespace tw {

class TPortfolio;

class TDiviReportForm {
 public:
  // Loads the choices; a chosen type or security the Portfolio no longer
  // has falls back to all there and then. "Foreign Income" is offered only
  // while foreign income is shown (showFid); a stored "Foreign Income"
  // then selects "All Entries".
  TDiviReportForm(TDividendsChoices& choices, const TPortfolio& portfolio, bool showFid);

  // "All Entries", "Ordinary", "Scrip" and maybe "Foreign Income".
  const std::vector<std::string>& DividendTypeList() const { return dividendTypes_; }
  // "All Entries" and the types of security in display order.
  const std::vector<std::string>& TypeList() const { return types_; }
  // "All Entries" and the security names in name order.
  const std::vector<std::string>& SecurityList() const { return securities_; }
  // "Not Divided", "Dividend type", "Type of security".
  const std::vector<std::string>& SubdivideList() const { return subdivisions_; }
  TDateRangeForm& Dates() { return dates_; }
  const TDateRangeForm& Dates() const { return dates_; }

  int DividendTypeIndex = 0;
  int TypeIndex = 0;
  int SecurityIndex = 0;
  int SubdivideIndex = 0;
  bool Held = true;
  bool Gross = true;
  bool Reference = true;
  bool Reset = false;

  // A change of any box; each unchecks Reset. An index outside its list
  // is ignored.
  void SelectDividendType(int index);
  void SelectType(int index);
  void SelectSecurity(int index);
  void SelectSubdivision(int index);
  void SelectAllDates();
  void SelectRange();
  void SelectTaxYear(int index = -1);
  void SetHeld(bool on);
  void SetGross(bool on);
  void SetReference(bool on);
  // Leaving a limit's edit: true when the typed date was taken.
  bool LeaveFrom(std::string_view typed);
  bool LeaveTo(std::string_view typed);
  // A click on "&Reset": every box at its first item, all dates, the three
  // Include boxes ticked; Reset stays ticked.
  void ResetClicked();

  void Ok();

 private:
  bool ShowsPresets() const;
  void Changed(bool taken);

  TDividendsChoices& choices_;
  const TPortfolio& portfolio_;
  TDateRangeForm dates_;
  std::vector<std::string> dividendTypes_, types_, securities_, subdivisions_;
  std::vector<int> typeNumbers_, securityNumbers_;  // record numbers by list position
};

}  // namespace tw
