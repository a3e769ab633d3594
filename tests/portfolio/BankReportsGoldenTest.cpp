// The bank transactions report as data: each folder under
// tests/data/bank-reports holds the choices of one case ("key=value"
// lines; the Bank file is account.ba3 unless Account names another) and
// the report's expected text and CSV exports (support/GoldenCases.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "base/DateSerial.h"
#include "base/ScriptedUiPort.h"
#include "controls/ReportTextWriter.h"
#include "data/BankAccount.h"
#include "data/BankFile.h"
#include "portfolio/BankCategoriesReport.h"
#include "portfolio/BankTransactionsReport.h"
#include "support/GoldenCases.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

fs::path Root() { return test::FixturePath("bank-reports"); }

// Splits each line at its first '=', so a value may itself contain that sign. Lines without one
// are skipped, a repeated key keeps its last value, and nothing is trimmed.
std::map<std::string, std::string> ReadChoices(const fs::path& file) {
  std::map<std::string, std::string> values;
  std::istringstream in(test::ReadBytes(file));
  for (std::string line; std::getline(in, line);)
    if (const auto eq = line.find('='); eq != std::string::npos)
      values[line.substr(0, eq)] = line.substr(eq + 1);
  return values;
}

// The choices as the Specify dialog leaves them; without Confirmed the
// serials keep their preset, as before the dialog's first OK.
TBankTransactionsChoices ChoicesOf(std::map<std::string, std::string> v) {
  TBankTransactionsChoices c;
  // A missing key gives the preset. Text that is not a number makes std::stoi throw, which fails
  // the case rather than running it with a wrong choice.
  auto number = [&](const std::string& key, int preset) {
    return v.contains(key) ? std::stoi(v[key]) : preset;
  };
  c.BankCategoryNo = number("Category", 0);
  if (v.contains("CategoryName")) c.ChoiceNames[0] = v["CategoryName"];
  c.Period.DateMode = number("DateMode", 1);
  if (v.contains("From")) c.Period.DateFromText = v["From"];
  if (v.contains("To")) c.Period.DateToText = v["To"];
  // The serials are computed from the period's mode and texts, so this has to follow the lines
  // that set them.
  if (number("Confirmed", 0)) ComputePeriodSerials(c.Period);
  c.ShowColumnTotals = number("Totals", 1) != 0;
  c.ShowReference = number("Reference", 1) != 0;
  return c;
}

// The test parameter is the name of one case folder. The guard and the scripted port are rebuilt
// for each case, so messages from one do not count against the next.
class BankReportsGolden : public ::testing::TestWithParam<std::string> {
 protected:
  test::ProgramStateGuard state_;
  ScriptedUiPort ui_;
};

TEST_P(BankReportsGolden, TextAndCsvExportsMatch) {
  const fs::path folder = Root() / GetParam();
  auto values = ReadChoices(folder / "choices.txt");
  const std::string accountFile = values.contains("Account") ? values["Account"] : "account.ba3";
  TBankAccount account;
  // An assertion, because a report built from an account that failed to load would only add
  // misleading differences.
  ASSERT_TRUE(LoadBankFile(account, Root() / accountFile).Status.ok());
  TBankTransactionsChoices choices = ChoicesOf(values);
  const int valueDigits = values.contains("ValueDigits") ? std::stoi(values["ValueDigits"]) : 6;

  TReportContent content;
  content.Title = kBankTransactionsTitle;
  // Today's date would make the output differ from the stored files from one day to the next.
  content.ShowDateToday = content.ShowIdentifier = false;
  content.ShowCommas = true;
  BuildBankTransactionsReport(content, account, choices, valueDigits);
  test::CompareReportExports(folder, content);
  EXPECT_TRUE(ui_.messages.empty());
}

// The folder names supply the parameters, so a new case folder becomes a new test without a change
// here.
INSTANTIATE_TEST_SUITE_P(Cases, BankReportsGolden,
                         ::testing::ValuesIn(test::GoldenCaseNames("bank-reports")),
                         test::GoldenTestName);

// Checks the categories report directly on its comma-separated text instead of through a case
// folder, because the display order is changed in memory after loading.
TEST(BankCategoriesReport, ListsCodeAndDescriptionInDisplayOrder) {
  test::ProgramStateGuard state;
  TBankAccount account;
  ASSERT_TRUE(LoadBankFile(account, Root() / "account.ba3").Status.ok());
  // Record 12 is moved to position 1, so a report that went by record number would list "Buy"
  // before "Sal" and fail.
  int pos = 12;
  account.Categories.ExchangeCategoryOrder(pos, 1);  // "Sal" first
  TReportContent content;
  content.ShowDateToday = content.ShowIdentifier = false;
  content.Title = kBankCategoriesTitle;
  BuildBankCategoriesReport(content, account.Categories);
  const std::string text = WriteReportText(content, TTextLayout::CommaSeparated, "");
  EXPECT_NE(text.find("Name,Description\r\n"), std::string::npos) << text;
  const auto sal = text.find("Sal,Salary"), buy = text.find("Buy,Security bought");
  ASSERT_NE(sal, std::string::npos) << text;
  EXPECT_LT(sal, buy) << text;
  // One body line for each of the twelve categories; the column heading is not among them.
  EXPECT_EQ(content.BodyLines().size(), 12u);
}

}  // namespace
}  // namespace tw
