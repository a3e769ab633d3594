/*
 * Loads the report choices into dialog fields and writes the answers back in Ok. The category is
 * held as a list position while the dialog runs and as a record number in the choices, with
 * OrderAt translating between the two. Reset is a tick that the setters clear and ResetClicked
 * sets.
 */
#include "portfolio/BankReportForm.h"

#include "base/ReportChoices.h"
#include "data/BankAccount.h"

namespace tw {

namespace {
constexpr std::size_t kChoiceNameChars = 24;
}

TBankReportForm::TBankReportForm(TBankTransactionsChoices& choices,
                                 const TBankCategories& categories)
    : choices_(choices), categories_(categories), dates_(choices.Period) {
  CheckBankCategoryChoice(choices_, categories_.Count());
  categoryList_.emplace_back(kAllEntries);
  for (int pos = 1; pos <= categories_.Count(); ++pos) {
    const int number = categories_.OrderAt(pos);
    categoryList_.push_back(categories_.Rec(number).Name);
    // Position 0 is the all-entries line, so the category shown third sits at index 3. If none
    // matches, CategoryIndex stays 0.
    if (number == choices_.BankCategoryNo) CategoryIndex = pos;
  }
  ColumnTotals = choices_.ShowColumnTotals;
  Reference = choices_.ShowReference;
  Reset = ShowsPresets();
}

bool TBankReportForm::ShowsPresets() const {
  return CategoryIndex == 0 && dates_.Period().DateMode == PeriodAll && ColumnTotals && Reference;
}

void TBankReportForm::SelectAllDates() { dates_.SelectAllDates(); }

void TBankReportForm::SelectRange() {
  dates_.SelectRange();
  Reset = false;
}

void TBankReportForm::SelectTaxYear(int index) {
  dates_.SelectTaxYear(index);
  Reset = false;
}

void TBankReportForm::SelectCategory(int index) {
  if (index >= 0 && index < static_cast<int>(categoryList_.size())) CategoryIndex = index;
  Reset = false;
}

void TBankReportForm::SetColumnTotals(bool on) {
  ColumnTotals = on;
  Reset = false;
}

void TBankReportForm::SetReference(bool on) {
  Reference = on;
  Reset = false;
}

bool TBankReportForm::LeaveFrom(std::string_view typed) { return dates_.LeaveFrom(typed); }
bool TBankReportForm::LeaveTo(std::string_view typed) { return dates_.LeaveTo(typed); }

void TBankReportForm::ResetClicked() {
  CategoryIndex = 0;
  SelectAllDates();
  // Set directly and not through the setters, which would clear Reset.
  ColumnTotals = Reference = true;
  Reset = true;
}

void TBankReportForm::Ok() {
  // Stores the record number, not the position: if the category shown third is record 7, index 3
  // stores 7.
  choices_.BankCategoryNo = CategoryIndex > 0 ? categories_.OrderAt(CategoryIndex) : 0;
  choices_.ChoiceNames[0] = categoryList_[CategoryIndex].substr(0, kChoiceNameChars);
  choices_.Period = dates_.Confirmed();
  choices_.ShowColumnTotals = ColumnTotals;
  choices_.ShowReference = Reference;
}

}  // namespace tw
