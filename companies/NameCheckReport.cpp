/*
 * Lays out the shown entries of a name-check page as a report: title, filter line, column titles
 * and one line for each entry. EntryLine writes hidden and visible lines alike, so its fields must
 * keep the order and number of the column titles.
 */
#include "companies/NameCheckReport.h"

#include "companies/NameCheckPage.h"

namespace tw {

namespace {

constexpr int kNameWidth = 24;
constexpr int kCodeWidth = 10;
constexpr int kPriceWidth = 11;
constexpr int kGapWidth = 4;
constexpr int kListWidth = 5;

void EntryLine(bool companies, const TAllDataRec& entry, TReportContent& content) {
  // The file column and the sixth column share their width differently, 12 + 10 for Companies and
  // 11 + 11 for Portfolio, so both lines are 76 wide.
  content.AddBodyText(entry.File, companies ? 12 : 11);
  content.AddBodyText(entry.Name, kNameWidth);
  content.AddBodyText(entry.Codes[0].empty() ? "-" : entry.Codes[0], kCodeWidth);
  content.AddBodyNumber(kPriceWidth, 3, entry.Values[0]);
  content.AddBodyText("", kGapWidth);
  if (companies) {
    content.AddBodyText(entry.Date, 10);
  } else {
    content.AddBodyText(entry.Codes[1].empty() ? "-" : entry.Codes[1], 11);
  }
  content.AddBodyText(entry.Values[2] != 0 ? "Yes" : "-", kListWidth);
}

}  // namespace

void BuildNameCheckReport(TNameCheckPage& page, TReportContent& content) {
  content.Clear();
  const std::string title = page.Title();
  // Drops the closing colon: "Companies Files:" becomes "Companies Files".
  content.Title = title.substr(0, title.size() - 1);
  content.AddUpperLabel("Filter", 8);
  content.AddUpperLabel(":", 2);
  content.AddUpperText(page.ReportFilterText(), 26);
  content.EndUpperLine();
  content.EndUpperLine();
  content.EndUpperLine();
  content.AddTitleLeft(page.ColumnTitle(0));
  content.AddTitleLeft("Name");
  content.AddTitleLeft("Code");
  content.AddTitleRight("Price");
  // The empty title belongs to the gap that EntryLine puts between price and the next column.
  content.AddTitleLeft("");
  content.AddTitleLeft(page.ColumnTitle(4));
  content.AddTitleLeft("List");
  content.EndTitleLine();
  // The widths come from a hidden line, so the titles stand in their
  // columns even when nothing is shown.
  const bool companies = page.IsCompanies();
  // With nothing shown, an empty record supplies the fields.
  EntryLine(companies, page.ShownCount() > 0 ? page.Entry(0) : TAllDataRec{}, content);
  content.EndBodyLineHidden();
  for (int i = 0; i < page.ShownCount(); ++i) {
    EntryLine(companies, page.Entry(i), content);
    content.EndBodyLine();
  }
}

}  // namespace tw
