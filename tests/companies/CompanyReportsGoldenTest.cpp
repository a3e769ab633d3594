// The company prices and names reports as data: each folder under
// tests/data/companyreports holds one case: fixture.txt (the Companies
// file: a "dates=" line and "name=Name;Code;Exponent;price,price,..."
// lines, an empty price for none), choices.txt ("key=value" lines: Report
// prices or names, Choose, then Delete or Rename=old>new applied after the
// choice, DatesOnly, NameChars, Commas) and the expected text and CSV exports.
// Every folder is a case, so none can silently stop being checked.
// TW_WRITE_GOLDEN=1 writes the expected files afresh, to be read before
// they are committed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "companies/CompanyNamesReport.h"
#include "companies/CompanyPricesChoices.h"
#include "companies/CompanyPricesReport.h"
#include "controls/ReportTextWriter.h"
#include "core/ScriptedUiPort.h"
#include "data/DatePrices.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

fs::path Root() { return test::FixturePath("companyreports"); }

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

std::multimap<std::string, std::string> ReadKeys(const fs::path& file) {
  std::multimap<std::string, std::string> values;
  std::istringstream in(test::ReadBytes(file));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (const auto eq = line.find('='); eq != std::string::npos)
      values.emplace(line.substr(0, eq), line.substr(eq + 1));
  }
  return values;
}

void AddName(TDatePrices& table, const std::string& line) {
  const std::vector<std::string> fields = Split(line, ';');
  ASSERT_GE(fields.size(), 3u) << line;
  table.InsertNameRecord(table.NameCount + 1);
  const int n = table.NameCount;
  TDatePricesName& record = table.Names[n];
  record.Name = fields[0];
  record.Code = fields[1];
  record.PriceExponent = std::stoi(fields[2]);
  record.PriceScale = ScaleOfExponent(record.PriceExponent);
  const std::vector<std::string> prices =
      fields.size() > 3 ? Split(fields[3], ',') : std::vector<std::string>{};
  for (std::size_t s = 0; s < prices.size(); ++s) {
    if (prices[s].empty()) continue;
    double price = std::stod(prices[s]);
    table.SetValue(kSeriesClose, n, price, static_cast<int>(s) + 1);
  }
}

void ReadFixture(TDatePrices& table, const fs::path& file) {
  table.Clear();
  const auto keys = ReadKeys(file);
  if (auto dates = keys.find("dates"); dates != keys.end() && !dates->second.empty())
    for (const std::string& date : Split(dates->second, ',')) {
      int slot = 0;
      table.DateFindOrAdd(date, slot);
    }
  for (auto [it, end] = keys.equal_range("name"); it != end; ++it) AddName(table, it->second);
  int position = 0;
  table.SortNameOrder(1, position);
}

int RecordNamed(const TDatePrices& table, const std::string& name) {
  for (int n = 1; n <= table.NameCount; ++n)
    if (table.Names[n].Name == name) return n;
  return 0;
}

std::string Value(const std::multimap<std::string, std::string>& keys, const std::string& key,
                  const std::string& preset) {
  const auto it = keys.find(key);
  return it == keys.end() ? preset : it->second;
}

// The choice made, then the edits of the file that follow it.
void ApplyChoices(TDatePrices& table, TCompanyPricesChoices& choices,
                  const std::multimap<std::string, std::string>& keys) {
  if (keys.contains("Choose"))
    ChooseCompanyName(choices, table, RecordNamed(table, Value(keys, "Choose", "")));
  choices.DatesOnly = Value(keys, "DatesOnly", "0") == "1";
  for (auto [it, end] = keys.equal_range("Delete"); it != end; ++it)
    table.DeleteNameRecord(RecordNamed(table, it->second));
  for (auto [it, end] = keys.equal_range("Rename"); it != end; ++it) {
    const std::vector<std::string> names = Split(it->second, '>');
    table.Names[RecordNamed(table, names.at(0))].Name = names.at(1);
  }
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Root()))
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void Compare(const fs::path& expectedFile, const std::string& actual) {
  if (const char* write = std::getenv("TW_WRITE_GOLDEN"); write && std::string(write) == "1")
    test::WriteBytes(expectedFile, actual);
  ASSERT_TRUE(fs::exists(expectedFile)) << expectedFile;
  EXPECT_EQ(test::ReadBytes(expectedFile), actual) << expectedFile;
}

class CompanyReportsGolden : public ::testing::TestWithParam<std::string> {
 protected:
  test::ProgramStateGuard state_;
  ScriptedUiPort ui_;
};

TEST_P(CompanyReportsGolden, TextAndCsvExportsMatch) {
  const fs::path folder = Root() / GetParam();
  const auto keys = ReadKeys(folder / "choices.txt");
  auto table = std::make_unique<TDatePrices>();
  ReadFixture(*table, folder / "fixture.txt");
  TCompanyPricesChoices choices;
  ApplyChoices(*table, choices, keys);
  const int nameChars = std::stoi(Value(keys, "NameChars", "16"));

  TReportContent content;
  content.ShowDateToday = content.ShowIdentifier = false;
  content.ShowCommas = Value(keys, "Commas", "0") == "1";
  if (Value(keys, "Report", "prices") == "names") {
    content.Title = kCompanyNamesTitle;
    BuildCompanyNamesReport(content, *table, nameChars);
  } else {
    content.Title = kCompanyPricesTitle;
    BuildCompanyPricesReport(content, *table, choices, nameChars);
  }
  Compare(folder / "expected.txt", WriteReportText(content, TTextLayout::FixedWidth, ""));
  Compare(folder / "expected.csv", WriteReportText(content, TTextLayout::CommaSeparated, ""));
  EXPECT_TRUE(ui_.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CompanyReportsGolden, ::testing::ValuesIn(CaseNames()),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace tw
