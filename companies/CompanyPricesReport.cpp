#include "companies/CompanyPricesReport.h"

#include <algorithm>

#include "companies/CompanyPricesChoices.h"
#include "data/DatePrices.h"

namespace tw {

namespace {

constexpr int kColumns = 5;
constexpr int kLabelWidth = 8;
constexpr int kDatesOnlyGap = 10;
constexpr int kColumnGap = 2;

struct TPriceLayout {
  int record = 0;  // 0: no name, so no price is read
  int decimals = 0;
  int width = 8;
};

TPriceLayout LayoutOf(const TDatePrices& table, int record) {
  TPriceLayout layout;
  if (record <= 0) return layout;
  const int exponent = table.Names[record].PriceExponent;
  layout.record = record;
  layout.decimals = std::max(exponent, 0);
  layout.width = std::max(5 - exponent, 8);
  return layout;
}

void AddHeading(TReportContent& content, const std::string& name, int nameChars) {
  content.AddUpperLabel("Name:", kLabelWidth);
  content.AddUpperText(name, nameChars + 1);
  content.EndUpperLine();
  content.EndUpperLine();
}

void AddTitles(TReportContent& content, bool datesOnly) {
  for (int column = 1; column <= kColumns; ++column) {
    content.AddTitleLeft("Date");
    if (!datesOnly) content.AddTitleRight("Price");
    if (column < kColumns) content.AddTitleLeft("");
  }
  content.EndTitleLine();
}

// A hidden line of empty cells fixes every column's width, so that the
// titles stand over their columns even where the first line runs out of
// dates, and show when the file has no dates at all.
void AddMeasuringLine(TReportContent& content, const TPriceLayout& layout, bool datesOnly) {
  for (int column = 1; column <= kColumns; ++column) {
    content.AddBodyDate("", 0);
    // A number, so that its column is as wide as thousands commas make it.
    if (datesOnly)
      content.AddBodyText("", kDatesOnlyGap);
    else
      content.AddBodyNumber(layout.width, layout.decimals, 0);
    if (!datesOnly && column < kColumns) content.AddBodyText("", kColumnGap);
  }
  content.EndBodyLineHidden();
}

void AddCell(TReportContent& content, const TDatePrices& table, const TPriceLayout& layout,
             bool datesOnly, int slot, int column) {
  const std::string date = table.ShiftedDateOfSlot(slot, 0);
  content.AddBodyDate(date, 0);
  if (datesOnly) {
    content.AddBodyText("", kDatesOnlyGap);
    return;
  }
  if (!date.empty()) {
    if (layout.record > 0)
      content.AddBodyNumber(layout.width, layout.decimals,
                            table.ValueAt(kSeriesClose, layout.record, slot));
    else
      content.AddBodyText("", layout.width);
  }
  if (column < kColumns) content.AddBodyText("", kColumnGap);
}

}  // namespace

void BuildCompanyPricesReport(TReportContent& content, const TDatePrices& table,
                              TCompanyPricesChoices& choices, int nameChars) {
  const int record = FindChosenName(choices, table);
  const TPriceLayout layout = LayoutOf(table, record);
  if (!choices.DatesOnly)
    AddHeading(content, record > 0 ? table.Names[record].Name : std::string(), nameChars);
  AddTitles(content, choices.DatesOnly);
  AddMeasuringLine(content, layout, choices.DatesOnly);
  const int lines = (table.DateCount + 4) / kColumns;
  for (int line = 1; line <= lines; ++line) {
    for (int column = 1; column <= kColumns; ++column)
      AddCell(content, table, layout, choices.DatesOnly, line + (column - 1) * lines, column);
    content.EndBodyLine();
  }
  content.LeadingColumns = 0;
}

}  // namespace tw
