#pragma once
// The report that the export goldens and the printing and drawing tests are
// made from: a title, two heading blocks (the lower one with sub-titles
// laid out by the data line after them), column titles, a hidden measuring
// line, numbers with commas and trailing minus signs, an italic line, rules,
// a dash for a zero, and a right-aligned last cell. Names carry the
// characters that each file format must escape.
#include "controls/ReportContent.h"
#include "controls/ReportExportSettings.h"

namespace tw::test {

inline void BuildFixtureReport(TReportContent& r) {
  r.Clear();
  r.Title = "Current Summary";
  r.TitleColor = kColorBlue;
  r.TitleSize = 14;
  r.TitleUnderline = true;
  r.HeadingColor = 0x0000FF;  // red
  r.NormalFont = {"Tahoma", kColorBlack, 10};
  r.ShowCommas = true;
  r.Identifier = "Smith: Family {shares}";

  r.AddUpperLabel("Type of security", 18);
  r.AddUpperText(":", 2);
  r.AddUpperText("<All entries>", 0);
  r.EndUpperLine();
  r.AddUpperLabel("Valued at", 0);
  r.AddUpperText(":", 0);
  r.AddUpperNumber(10, 2, 1234567.891);
  r.EndUpperLine();

  r.AddLowerLabel("Bank", 0);
  r.AddLowerTitleRight("Balance", 0);
  r.AddLowerTitleM("Change", 0);
  r.EndLowerLine();
  r.ResetLowerWidths();
  r.AddLowerText("Bank & Co <main>", 20);
  r.AddLowerNumber(10, 2, 25000);
  r.AddLowerNumberTrailMinus(8, 2, -12.345);
  r.EndLowerLine();

  r.AddTitleLeft("Security");
  r.AddTitleLeft("Date");
  r.AddTitleRight("Shares");
  r.AddTitleRight("Value");
  r.AddTitleCellM("Gain");
  r.EndTitleLine();

  r.AddBodyText("", 20);
  r.AddBodyDate("", 0);
  r.AddBodyNumber(8, 0, 0);
  r.AddBodyNumber(10, 2, 0);
  r.AddBodyNumberTrailMinus(10, 2, 0);
  r.EndBodyLineHidden();

  r.AddBodyText("Alpha \"Plc\", A|B", 0);
  r.AddBodyDate("05Apr13", 0);
  r.AddBodyNumber(8, 0, 1500);
  r.AddBodyNumber(10, 2, 1234.5);
  r.AddBodyNumberTrailMinus(10, 2, -250.755);
  r.EndBodyLine();
  r.SetItalicsLine(true);
  r.AddBodyText("Beta {Holdings} \\ Ltd", 0);
  r.AddBodyDate("17Oct08", 0);
  r.AddBodyNumber(8, 0, 20000);
  r.AddBodyNumber(10, 2, 98765.4);
  r.AddBodyNumberTrailMinus(10, 2, 99.5);
  r.EndBodyLine();
  r.AddBodyText("Gamma\ttab", 0);
  r.AddBodyDate("01Jan01", 0);
  r.AddBodyNumber(8, 0, 10);
  r.AddBodyNumber(10, 2, 12.3);
  r.AddBodyNumberOrDash(10, 2, 0.00004);
  r.EndBodyLine();
  r.EndBodyLine();
  r.AddBodyText("", 0);
  r.AddBodyText("", 0);
  r.AddBodyText("", 0);
  r.AddBodyRule(1);
  r.AddBodyRuleMark(2);
  r.EndBodyLine();
  r.AddBodySpan3("Total", 0);
  r.AddBodyNumber(10, 2, 99999.9);
  r.AddBodyRight("(est.)", 0);
  r.EndBodyLine();
  r.LeadingColumns = 2;
}

// A Bank report of one category, 97 characters wide: ten entries whose
// last column, the reference, is empty on every line but the fourth,
// which holds `reference`.
inline void BuildBankCategoryReport(TReportContent& r, const std::string& reference) {
  r.Clear();
  r.Title = "List of Bank Transactions";
  for (int width : {9, 5, 25, 13, 13, 13, 3, 16}) r.AddBodyText("", width);
  r.EndBodyLineHidden();
  for (int line = 0; line < 10; ++line) {
    r.AddBodyDate("05Mar13", 0);
    r.AddBodyText("Food", 0);
    r.AddBodyText("Tesco", 0);
    r.AddBodyNumber(13, 2, 62.4);
    r.AddBodyText("", 0);
    r.AddBodyNumberTrailMinus(13, 2, -62.4 * (line + 1));
    r.AddBodyText("", 0);
    r.AddBodyText(line == 3 ? reference : "", 0);
    r.EndBodyLine();
  }
}

inline TReportExportSettings FixtureExportSettings() {
  TReportExportSettings settings;
  settings.todayText = "05Apr13";
  settings.created = {2013, 4, 5, 14, 7};
  settings.screenCharWidth = 7;
  settings.ruleChars = {8, 4, 8};
  return settings;
}

}  // namespace tw::test
