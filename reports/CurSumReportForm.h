#pragma once
// The rules of "Specify Current Summary" without its widgets: the type,
// style and subdivision boxes, "All entries" or "Up to a date" with its
// date, the "Bank files" and "Dividends and costs" boxes and Reset, and
// what OK stores into the report's choices.
//
// "Bank files" is offered only for all types and all entries. While it is
// offered the box shows and sets a remembered choice; while it is not, it
// shows unticked and the remembered choice is kept for when it is offered
// again. OK stores the remembered choice.
#include <string>
#include <string_view>
#include <vector>

#include "reports/PortReportChoices.h"

namespace tw {

class TPortfolio;

class TCurSumReportForm {
 public:
  // today: the date text put in when no date was chosen.
  TCurSumReportForm(TCurrentSummaryChoices& choices, const TPortfolio& portfolio,
                    std::string today);

  const std::vector<std::string>& TypeList() const { return types_; }
  // "Normal", "Detailed", "PE and Yields".
  const std::vector<std::string>& StyleList() const { return styles_; }
  // "Not Divided", "Type of security".
  const std::vector<std::string>& SubdivideList() const { return subdivisions_; }

  int TypeIndex = 0;
  int StyleIndex = 0;
  int SubdivideIndex = 0;
  bool AllEntries = true;
  std::string DateText;
  bool DividendsAndCosts = true;
  bool Reset = false;

  bool BankFilesEnabled() const { return TypeIndex == 0 && AllEntries; }
  bool BankFilesShown() const { return BankFilesEnabled() && bankFiles_; }

  // Each change unchecks Reset; an index outside its list is ignored.
  void SelectType(int index);
  void SelectStyle(int index);
  void SelectSubdivision(int index);
  // "All entries": the date becomes today's.
  void SelectAllEntries();
  void SelectUpToDate();
  void SetBankFiles(bool on);  // ignored while the box is not offered
  void SetDividendsAndCosts(bool on);
  // Leaving the date edit: a date is taken; an emptied text or one that is
  // no date (after a beep) puts the previous one back. True when taken.
  bool LeaveDate(std::string_view typed);
  void ResetClicked();

  void Ok();

 private:
  bool ShowsPresets() const;

  TCurrentSummaryChoices& choices_;
  const TPortfolio& portfolio_;
  std::string today_;
  bool bankFiles_ = true;  // the remembered choice
  std::vector<std::string> types_, styles_, subdivisions_;
  std::vector<int> typeNumbers_;
};

}  // namespace tw
