#pragma once
// The rules of "Specify Bank Transactions Report" without its widgets: the
// category list, the period (all dates, one tax year or a typed range), the
// two Include boxes and the Reset box, and what OK stores into the
// report's choices.
#include <string>
#include <string_view>
#include <vector>

#include "controls/DateRangeForm.h"
#include "portfolio/BankReportChoices.h"

namespace tw {

class TBankCategories;

class TBankReportForm {
 public:
  // Loads the choices; a category choice naming no category of the file
  // falls back to all categories there and then.
  TBankReportForm(TBankTransactionsChoices& choices, const TBankCategories& categories);

  // "All Entries", then the categories' descriptions in display order.
  const std::vector<std::string>& CategoryList() const { return categoryList_; }
  // The period; its DateMode is the selected radio button.
  const TDateRangeForm& Dates() const { return dates_; }

  int CategoryIndex = 0;  // position in CategoryList
  bool ColumnTotals = true;
  bool Reference = true;
  bool Reset = false;

  // The radio buttons and the other controls, as the user works them.
  void SelectAllDates();
  void SelectRange();
  // The tax-year radio button (index < 0: the box's current year) or a
  // change of the box.
  void SelectTaxYear(int index = -1);
  void SelectCategory(int index);
  void SetColumnTotals(bool on);
  void SetReference(bool on);
  // Leaving a limit's edit: true when the typed date was taken.
  bool LeaveFrom(std::string_view typed);
  bool LeaveTo(std::string_view typed);
  // A click on "Reset": the presets, which leave it ticked.
  void ResetClicked();

  // Stores the dialog's answers into the choices.
  void Ok();

 private:
  bool ShowsPresets() const;

  TBankTransactionsChoices& choices_;
  const TBankCategories& categories_;
  std::vector<std::string> categoryList_;
  TDateRangeForm dates_;
};

}  // namespace tw
