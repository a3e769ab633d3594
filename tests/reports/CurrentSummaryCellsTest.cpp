// The current summary's cells where a figure could divide by nothing or a
// Bank file's name could reach outside the Banks folder, and the columns
// its comma-separated export puts them in.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "base/TextHelpers.h"
#include "controls/ReportTextWriter.h"
#include "data/PortfolioTestSupport.h"
#include "reports/CurrentSummaryReport.h"
#include "reports/ReportFixtures.h"
#include "support/GoldenCases.h"

namespace tw {
namespace {

// The Banks path is set but the folder is not created; tests that write bank files into it create
// it first.
class CurrentSummaryCellsTest : public test::PortfolioTestBase {
 protected:
  CurrentSummaryCellsTest() { DataPaths[fkBank] = (folder / "Banks").string(); }

  // The date and the identifier are left out and the report date is fixed, so the expected rows do
  // not change from day to day.
  std::string Csv(int style, int subdivide = 0) {
    TCurrentSummaryChoices choices;
    choices.SummaryStyle = style;
    choices.SubdivideIndex = subdivide;
    TReportContent content;
    content.ShowDateToday = content.ShowIdentifier = false;
    BuildCurrentSummary(content, p, choices, {6, 16, "20Oct14"}, BankAccount());
    return WriteReportText(content, TTextLayout::CommaSeparated, "");
  }

  test::TempDir folder;
  TPortfolio p;
};

TEST_F(CurrentSummaryCellsTest, NoCellDividesByNothing) {
  p.Clear();
  // Bought for nothing: a cost within 0.005 of 0 gives 0 %; no P/E ratio
  // and no yield anywhere give averages of 0.
  const int free = test::AddPricedSecurity(p, "Gift Shares", test::kShareType, 100, 50);
  // The cost of 0.004 is not quite zero: dividing the gain of about 50 by it would print a
  // percentage above a million, where the report is to show 0.0.
  test::AddTransaction(p, {free, 'B', "01Jan14", 100, 0, 0.004});
  test::Finish(p);
  // Both styles are searched because the averages of P/E ratio and yield have nothing to divide by
  // when no security supplies either.
  for (int style : {kStyleNormal, kStylePE}) {
    const std::string csv = Csv(style);
    EXPECT_EQ(csv.find("nan"), std::string::npos) << csv;
    EXPECT_EQ(csv.find("inf"), std::string::npos) << csv;
  }
  const std::string normal = Csv(kStyleNormal);
  EXPECT_NE(
      normal.find("Gift Shares,     100,01Jan14,      0,      0,    50,     50,     50 ,   0.0"),
      std::string::npos)
      << normal;
  // The total row has the same near-zero cost as its single holding, so its percentage must be 0.0
  // as well.
  EXPECT_NE(normal.find(",,,,      0,,     50,     50 ,   0.0"), std::string::npos) << normal;
}

TEST_F(CurrentSummaryCellsTest, ASecurityInACurrencyWithoutARateIsValuedAtNothing) {
  p.Clear();
  // The Portfolio keeps no currency beyond its base one, so currency 1 has
  // no rate.
  const int dollar = test::AddPricedSecurity(p, "Dollar Shares", test::kShareType, 100, 400);
  // Set directly on the record, since the helper above takes no currency.
  p.Securities.Rec(dollar).Currency = 1;
  test::AddTransaction(p, {dollar, 'B', "01Jan14", 1000, 400, 4000.00});
  test::Finish(p);
  const std::string csv = Csv(kStyleDetailed);
  // With a value of 0.00 against a cost of 4000.00 the whole cost is lost, which gives 100 % with
  // the trailing minus of the report's negative figures.
  EXPECT_NE(csv.find("Dollar Shares,   1000.000,,01Jan14,    400.000,   4000.00,   400.000,      "
                     "0.00, 100.0-"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find(",,,,,   4000.00,,      0.00, 100.0-"), std::string::npos) << csv;
}

TEST_F(CurrentSummaryCellsTest, ABankFileNameThatIsNoPlainNameIsNeverLookedFor) {
  std::filesystem::create_directories(folder / "Banks");
  // Written one level above Banks, exactly where "../outside" would lead, so a lookup that
  // followed the name would bring the figure 900 into the report.
  test::WriteBankFile(folder.path(), "outside", "Outside the folder", "$", 900);
  p.Clear();
  test::AddBankLink(p, "../outside", 1);
  test::AddBankLink(p, "zero", 0);  // a rate of 0 values the balance at 0
  test::WriteBankFile(folder / "Banks", "zero", "No rate", "$", 50);
  test::Finish(p);
  const std::string csv = Csv(kStyleNormal);
  // The link still gets its row, with the name as stored, so the user can see which entry was not
  // found.
  EXPECT_NE(csv.find("../outside,: [File not found]"), std::string::npos) << csv;
  EXPECT_EQ(csv.find("900"), std::string::npos) << csv;
  // The description shows that this file was really opened, so the missing "inf" below comes from
  // the handling of the zero rate and not from a skipped file: 50 / 0 would be infinite.
  EXPECT_NE(csv.find("zero,: No rate"), std::string::npos) << csv;
  EXPECT_EQ(csv.find("inf"), std::string::npos) << csv;
}

// Fields are padded to the column widths of the printed report, so they are trimmed before being
// compared.
std::string Trimmed(const std::string& text) { return std::string(TrimSpaces(text)); }

// A Bank file's balance, the Bank files' total and the holdings' totals sit
// in the field titled "Value" as they sit under it on the screen, and
// every row, a total's rules included, has the fields of the titles.
TEST_F(CurrentSummaryCellsTest, EveryExportedRowHasTheScreensColumnsInTheirPlaces) {
  std::filesystem::create_directories(folder / "Banks");
  p.Clear();
  p.PriceDate = "30Sep14";
  const int alder = test::AddPricedSecurity(p, "Alder Mills", test::kShareType, 100, 250);
  test::AddTransaction(p, {alder, 'B', "10Jan13", 1000, 200, 2000.00});
  test::AddBankLink(p, "current", 1);
  test::AddBankLink(p, "dollars", 1.25);
  test::WriteBankFile(folder / "Banks", "current", "Current account", "\xa3", 1234.56);
  test::WriteBankFile(folder / "Banks", "dollars", "Dollar account", "$", 500);
  test::Finish(p);
  const struct {
    int style, subdivide;
    const char* current;
    const char* dollars;
    const char* total;
  } cases[] = {
      {kStyleNormal, 0, "1235", "400", "4135"},
      {kStyleNormal, 1, "1235", "400", "4135"},
      {kStyleDetailed, 0, "1234.56", "400.00", "4134.56"},
      {kStyleDetailed, 1, "1234.56", "400.00", "4134.56"},
      {kStylePE, 0, "1235", "400", "4135"},
  };
  for (const auto& c : cases) {
    const std::string csv = Csv(c.style, c.subdivide);
    SCOPED_TRACE(csv);
    const auto rows = test::CsvRows(csv);
    // The title row is recognised by a field that is exactly "Number"; lines above it, such as
    // headings, may have other field counts and are not measured against it.
    const auto titles = std::find_if(rows.begin(), rows.end(), [](const auto& row) {
      return std::find(row.begin(), row.end(), "Number") != row.end();
    });
    ASSERT_NE(titles, rows.end());
    const auto valueAt = std::find(titles->begin(), titles->end(), "Value");
    // Checked before the subtraction below, which would otherwise give a column one past the last
    // title.
    ASSERT_NE(valueAt, titles->end());
    const std::size_t value = valueAt - titles->begin();
    std::map<std::string, std::string> valueOf;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const std::vector<std::string>& row = rows[r];
      // The subdivide setting doubles as the column of the name: 0 without subdivision, 1 with it,
      // where the names move one field to the right. The size check makes both indexes valid.
      const std::string first = row.size() > 1 ? Trimmed(row[c.subdivide]) : "";
      if (first == "current" || first == "dollars" || first == "Total") {
        // An assertion that stops the test, because the next line reads the row at the Value
        // column and a shorter row would be read past its end.
        ASSERT_EQ(row.size(), titles->size()) << first;
        valueOf[first] = Trimmed(row[value]);
      }
      const bool rule = std::any_of(
          row.begin(), row.end(), [](const std::string& field) { return field.starts_with("--"); });
      // A rule is taken together with the two rows after it, the total and the line below that;
      // the bound keeps both inside the list.
      if (rule && r + 2 < rows.size()) {
        const std::vector<std::string>& total = rows[r + 1];
        // Just the first such total, that of the holdings, is kept, so the totals further down
        // cannot replace it. A row too short for the column makes at() throw instead of reading
        // past the end.
        if (!valueOf.contains("holdings")) valueOf["holdings"] = Trimmed(total.at(value));
        EXPECT_EQ(row.size(), titles->size()) << "row " << r;
        EXPECT_EQ(total.size(), titles->size()) << "row " << r + 1;
        EXPECT_EQ(rows[r + 2].size(), titles->size()) << "row " << r + 2;
      }
    }
    // Looking up a key that was never filled yields an empty string, so a row missing from the
    // export fails here too.
    EXPECT_EQ(valueOf["holdings"], c.style == kStyleDetailed ? "2500.00" : "2500");
    EXPECT_EQ(valueOf["current"], c.current);
    EXPECT_EQ(valueOf["dollars"], c.dollars);
    EXPECT_EQ(valueOf["Total"], c.total);
  }
}

}  // namespace
}  // namespace tw
