#pragma once
// The rules of "Specify Historic Summary" without its widgets: the type,
// style and subdivision boxes, the period of the sales and Reset, and what
// OK stores into the report's choices.
#include <string>
#include <string_view>
#include <vector>

#include "controls/DateRangeForm.h"
#include "reports/PortReportChoices.h"

namespace tw {

class TPortfolio;

class THstSumReportForm {
 public:
  // Loads the choices; a chosen type the Portfolio no longer has falls
  // back to all there and then.
  THstSumReportForm(THistoricSummaryChoices& choices, const TPortfolio& portfolio);

  // "All Entries" and the types of security in display order.
  const std::vector<std::string>& TypeList() const { return types_; }
  // "Normal", "Detailed", "Extended".
  const std::vector<std::string>& StyleList() const { return styles_; }
  // "Not Divided", "Type of security".
  const std::vector<std::string>& SubdivideList() const { return subdivisions_; }
  TDateRangeForm& Dates() { return dates_; }
  const TDateRangeForm& Dates() const { return dates_; }

  int TypeIndex = 0;
  int StyleIndex = 0;
  int SubdivideIndex = 0;
  bool Reset = false;

  // Each change unchecks Reset; an index outside its list is ignored.
  void SelectType(int index);
  void SelectStyle(int index);
  void SelectSubdivision(int index);
  void SelectAllDates();
  void SelectRange();
  void SelectTaxYear(int index = -1);
  // Leaving a limit's edit: true when the typed date was taken.
  bool LeaveFrom(std::string_view typed);
  bool LeaveTo(std::string_view typed);
  // A click on "&Reset": every box at its first item and all dates; Reset
  // stays ticked.
  void ResetClicked();

  void Ok();

 private:
  bool ShowsPresets() const;

  THistoricSummaryChoices& choices_;
  const TPortfolio& portfolio_;
  TDateRangeForm dates_;
  std::vector<std::string> types_, styles_, subdivisions_;
  std::vector<int> typeNumbers_;  // record numbers by list position
};

}  // namespace tw
