// The current summary's cells where a figure could divide by nothing or a
// Bank file's name could reach outside the Banks folder.
#include <gtest/gtest.h>

#include "controls/ReportTextWriter.h"
#include "data/PortfolioTestSupport.h"
#include "reports/CurrentSummaryReport.h"
#include "reports/ReportFixtures.h"

namespace tw {
namespace {

class CurrentSummaryCellsTest : public test::PortfolioTestBase {
 protected:
  CurrentSummaryCellsTest() { DataPaths[fkBank] = (folder / "Banks").string(); }

  std::string Csv(int style) {
    TCurrentSummaryChoices choices;
    choices.SummaryStyle = style;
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
  test::AddTransaction(p, {free, 'B', "01Jan14", 100, 0, 0.004});
  test::Finish(p);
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
  EXPECT_NE(normal.find(",,,,      0,,     50,     50 ,   0.0"), std::string::npos) << normal;
}

TEST_F(CurrentSummaryCellsTest, ASecurityInACurrencyWithoutARateIsValuedAtNothing) {
  p.Clear();
  // The Portfolio keeps no currency beyond its base one, so currency 1 has
  // no rate.
  const int dollar = test::AddPricedSecurity(p, "Dollar Shares", test::kShareType, 100, 400);
  p.Securities.Rec(dollar).Currency = 1;
  test::AddTransaction(p, {dollar, 'B', "01Jan14", 1000, 400, 4000.00});
  test::Finish(p);
  const std::string csv = Csv(kStyleDetailed);
  EXPECT_NE(csv.find("Dollar Shares,   1000.000,,01Jan14,    400.000,   4000.00,   400.000,      "
                     "0.00, 100.0-"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find(",,,,,   4000.00,,      0.00, 100.0-"), std::string::npos) << csv;
}

TEST_F(CurrentSummaryCellsTest, ABankFileNameThatIsNoPlainNameIsNeverLookedFor) {
  std::filesystem::create_directories(folder / "Banks");
  test::WriteBankFile(folder.path(), "outside", "Outside the folder", "$", 900);
  p.Clear();
  test::AddBankLink(p, "../outside", 1);
  test::AddBankLink(p, "zero", 0);  // a rate of 0 values the balance at 0
  test::WriteBankFile(folder / "Banks", "zero", "No rate", "$", 50);
  test::Finish(p);
  const std::string csv = Csv(kStyleNormal);
  EXPECT_NE(csv.find("../outside,: [File not found]"), std::string::npos) << csv;
  EXPECT_EQ(csv.find("900"), std::string::npos) << csv;
  EXPECT_NE(csv.find("zero,: No rate"), std::string::npos) << csv;
  EXPECT_EQ(csv.find("inf"), std::string::npos) << csv;
}

}  // namespace
}  // namespace tw
