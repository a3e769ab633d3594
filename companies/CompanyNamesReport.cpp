/*
 * Lays out the names of a Companies table in three columns read downwards, adding cells line by
 * line: titles first, then a hidden measuring line, then the names through the sort order.
 */
#include "companies/CompanyNamesReport.h"

#include <algorithm>

#include "data/DatePrices.h"

namespace tw {

namespace {
constexpr int kColumns = 3;
constexpr int kColumnGap = 3;
}  // namespace

void BuildCompanyNamesReport(TReportContent& content, const TDatePrices& table, int nameChars) {
  const int width = nameChars + kColumnGap;
  for (int column = 1; column <= kColumns; ++column) content.AddTitleLeft("Name");
  content.EndTitleLine();
  // A hidden line fixes the three column widths, whatever the first line
  // holds.
  for (int column = 1; column <= kColumns; ++column) content.AddBodyText("", width);
  content.EndBodyLineHidden();

  const int count = table.NameCount;
  const int lines = (count + kColumns - 1) / kColumns;
  for (int line = 1; line <= lines; ++line) {
    for (int column = 1; column <= kColumns; ++column) {
      const int position = lines * (column - 1) + line;
      if (position > count) {
        content.AddBodyText("", 0);
      } else {
        const std::string& name = table.Names[table.Order[1][position]].Name;
        content.AddBodyText(std::string_view(name).substr(0, std::max(nameChars, 0)), width);
      }
    }
    content.EndBodyLine();
  }
}

}  // namespace tw
