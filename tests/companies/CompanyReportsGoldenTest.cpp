// The company prices and names reports as data: each folder under
// tests/data/companyreports holds one case: fixture.txt (the Companies
// file: a "dates=" line and "name=Name;Code;Exponent;price,price,..."
// lines, an empty price for none), choices.txt ("key=value" lines: Report
// prices or names, Choose, then Delete or Rename=old>new applied after the
// choice, DatesOnly, NameChars, Commas) and the expected text and CSV exports
// (support/GoldenCases.h runs every folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "base/ScriptedUiPort.h"
#include "companies/CompanyNamesReport.h"
#include "companies/CompanyPricesChoices.h"
#include "companies/CompanyPricesReport.h"
#include "data/DatePrices.h"
#include "support/GoldenCases.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// The list of cases and the path to each folder both use this name, so they must stay the same.
constexpr char kCases[] = "companyreports";

// getline gives no part after a final separator, so one is added: "5,," becomes "5", "" and "".
// Empty parts matter because a price's position picks its date. Empty text gives no parts at all.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

// For "Alpha;AL;2;5,,7" the prices 5 and 7 go to slots 1 and 3. The fourth field may be missing. A
// line with fewer than three fields fails the test but returns only from here, so the caller goes
// on to the next name.
void AddName(TDatePrices& table, const std::string& line) {
  const std::vector<std::string> fields = Split(line, ';');
  ASSERT_GE(fields.size(), 3u) << line;
  table.InsertNameRecord(table.NameCount + 1);
  const int n = table.NameCount;
  TDatePricesName& record = table.Names[n];
  record.Name = fields[0];
  record.Code = fields[1];
  record.PriceExponent = std::stoi(fields[2]);
  // Set before the first SetValue, so that prices go in at the name's own scale; exponent 2 gives
  // 100.
  record.PriceScale = ScaleOfExponent(record.PriceExponent);
  const std::vector<std::string> prices =
      fields.size() > 3 ? Split(fields[3], ',') : std::vector<std::string>{};
  for (std::size_t s = 0; s < prices.size(); ++s) {
    // Skipped before stod, which throws on empty text; the index still moves on, so later prices
    // keep their dates.
    if (prices[s].empty()) continue;
    double price = std::stod(prices[s]);
    table.SetValue(kSeriesClose, n, price, static_cast<int>(s) + 1);
  }
}

void ReadFixture(TDatePrices& table, const fs::path& file) {
  table.Clear();
  const test::TGoldenCase fixture(file);
  // Dates go in before names, because AddName stores prices by slot number.
  if (const std::string dates = fixture.Text("dates"); !dates.empty())
    for (const std::string& date : Split(dates, ',')) {
      int slot = 0;
      table.DateFindOrAdd(date, slot);
    }
  for (const std::string& name : fixture.All("name")) AddName(table, name);
  int position = 0;
  table.SortNameOrder(1, position);
}

// The match is exact, case included, and the first of two equal names wins. The search starts at 1
// to pass over the scratch record; 0 means not found, which ChooseCompanyName takes as no choice.
int RecordNamed(const TDatePrices& table, const std::string& name) {
  for (int n = 1; n <= table.NameCount; ++n)
    if (table.Names[n].Name == name) return n;
  return 0;
}

// The choice made, then the edits of the file that follow it.
void ApplyChoices(TDatePrices& table, TCompanyPricesChoices& choices, const test::TGoldenCase& c) {
  if (c.Has("Choose")) ChooseCompanyName(choices, table, RecordNamed(table, c.Text("Choose")));
  choices.DatesOnly = c.Flag("DatesOnly", false);
  // Each name is looked up just before its own edit, since a deletion moves the later records
  // down. All deletions run before the first renaming, whatever their order in the file.
  for (const std::string& name : c.All("Delete")) table.DeleteNameRecord(RecordNamed(table, name));
  for (const std::string& rename : c.All("Rename")) {
    const std::vector<std::string> names = Split(rename, '>');
    table.Names[RecordNamed(table, names.at(0))].Name = names.at(1);
  }
}

class CompanyReportsGolden : public ::testing::TestWithParam<std::string> {
 protected:
  // Declared first, so it is destroyed last and outlives the scripted port.
  test::ProgramStateGuard state_;
  ScriptedUiPort ui_;
};

TEST_P(CompanyReportsGolden, TextAndCsvExportsMatch) {
  const fs::path folder = test::FixturePath(kCases) / GetParam();
  const test::TGoldenCase c(folder / "choices.txt");
  auto table = std::make_unique<TDatePrices>();
  ReadFixture(*table, folder / "fixture.txt");
  TCompanyPricesChoices choices;
  ApplyChoices(*table, choices, c);
  const int nameChars = c.Number("NameChars", 16);

  TReportContent content;
  content.ShowDateToday = content.ShowIdentifier = false;
  content.ShowCommas = c.Flag("Commas", false);
  // Without a Report line the prices report is built. The names report takes no choices, so Choose
  // cannot affect it, but Delete and Rename do, as they change the table itself.
  if (c.Text("Report", "prices") == "names") {
    content.Title = kCompanyNamesTitle;
    BuildCompanyNamesReport(content, *table, nameChars);
  } else {
    content.Title = kCompanyPricesTitle;
    BuildCompanyPricesReport(content, *table, choices, nameChars);
  }
  test::CompareReportExports(folder, content);
  EXPECT_TRUE(ui_.messages.empty());
}

// Each value comes back through GetParam as the folder to read.
INSTANTIATE_TEST_SUITE_P(Cases, CompanyReportsGolden,
                         ::testing::ValuesIn(test::GoldenCaseNames(kCases)), test::GoldenTestName);

}  // namespace
}  // namespace tw
