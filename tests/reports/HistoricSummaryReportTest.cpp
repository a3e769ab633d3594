// The historic summary's effect on the Portfolio and its gain percentages;
// its layouts are golden cases under tests/data/reports.
#include <gtest/gtest.h>

#include <sstream>

#include "base/ReportChoices.h"
#include "controls/ReportTextWriter.h"
#include "data/PortfolioFileWriter.h"
#include "data/PortfolioTestSupport.h"
#include "reports/HistoricSummaryReport.h"
#include "reports/ReportFixtures.h"

namespace tw {
namespace {

THistoricSummaryChoices TaxYear(const char* from, const char* to) {
  THistoricSummaryChoices choices;
  choices.Period.DateMode = PeriodTaxYear;
  choices.Period.DateFromText = from;
  choices.Period.DateToText = to;
  ComputePeriodSerials(choices.Period);
  return choices;
}

std::string Build(TPortfolio& p, const THistoricSummaryChoices& choices) {
  TReportContent content;
  content.ShowDateToday = content.ShowIdentifier = false;
  BuildHistoricSummary(content, p, choices, TPortReportOptions{6, 16, "20Oct14"});
  return WriteReportText(content, TTextLayout::FixedWidth, "");
}

class HistoricSummaryTest : public test::PortfolioTestBase {
 protected:
  test::TempDir banks_;
  TPortfolio p_;
};

// A tax year ending before Alder's second purchase and sale: computed for
// the year, its holding would be 1,000 at a cost of 2,012.50.
TEST_F(HistoricSummaryTest, LeavesHoldingsCostsAndTheSavedFileAsItFoundThem) {
  test::MakeSharedPortfolio(p_, banks_.path());
  const std::string saved = PortfolioFileBytes(p_, {}).Bytes;
  const TSecurityRec alder = p_.Securities.Rec(1);
  const TTransactionRec firstLot = p_.Transactions.Rec(1);

  Build(p_, TaxYear("06Apr13", "05Apr14"));

  const TSecurityRec& after = p_.Securities.Rec(1);
  EXPECT_EQ(after.Holding, alder.Holding);
  EXPECT_EQ(after.BookCost, alder.BookCost);
  EXPECT_EQ(after.SoldCost, alder.SoldCost);
  EXPECT_EQ(after.LastSold, alder.LastSold);
  EXPECT_EQ(p_.Transactions.Rec(1).RemainingNumber, firstLot.RemainingNumber);
  EXPECT_EQ(p_.Transactions.Rec(1).RemainingTotal, firstLot.RemainingTotal);
  EXPECT_EQ(PortfolioFileBytes(p_, {}).Bytes, saved);
}

// A line whose cost is 0.005 or less shows no percentage; the total shows
// one for any cost but exactly 0.
TEST_F(HistoricSummaryTest, GainPercentageOfATinyCost) {
  const int n = test::AddSecurity(p_, "Tiny", "", 100);
  test::AddTransaction(p_, {n, 'B', "01May14", 1, 0.4, 0.004});
  test::AddTransaction(p_, {n, 'S', "01Jun14", -1, 50, -0.05});
  p_.RebuildDateOrder();
  const std::string text = Build(p_, TaxYear("06Apr14", "05Apr15"));
  // The last cell of the security's line and of the total line after it.
  const auto lastCell = [&](std::size_t line) {
    std::istringstream cells(text.substr(line, text.find('\n', line) - line));
    std::string cell, last;
    while (cells >> cell) last = cell;
    return last;
  };
  const std::size_t line = text.find("\nTiny ") + 1;
  const std::size_t total = text.find('\n', text.find('\n', line) + 1) + 1;
  EXPECT_EQ(lastCell(line), "0.0") << text;
  EXPECT_EQ(lastCell(total), "1150.0") << text;
}

}  // namespace
}  // namespace tw
