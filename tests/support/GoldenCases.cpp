/*
 * Finds the case folders of golden tests, reads their settings and compares produced text with the
 * files stored there. GoldenCaseNames supplies the test parameters and GoldenTestName turns them
 * into printable names; a TGoldenCase then loads its lines into a multimap once and answers
 * lookups from it. CompareGolden works on whole bytes, while CsvRows and ExpectTableRowsAlike
 * parse the text to check its shape.
 */
#include "support/GoldenCases.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "support/TestFiles.h"

namespace tw::test {

namespace fs = std::filesystem;

std::vector<std::string> GoldenCaseNames(const std::string& root) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(FixturePath(root)))
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  // A directory is walked in no promised order, so sorting keeps the order of the tests stable.
  std::sort(names.begin(), names.end());
  return names;
}

std::string GoldenTestName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  // GoogleTest allows no '-' in a test name. Folders "a-b" and "a_b" would both become "a_b", so a
  // root must not hold such a pair.
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

TGoldenCase::TGoldenCase(const fs::path& file) {
  std::istringstream in(ReadBytes(file));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The first "=" splits the line, so "a=b=c" gives the key "a" and the value "b=c"; spaces are
    // kept.
    if (const auto eq = line.find('='); eq != std::string::npos)
      values_.emplace(line.substr(0, eq), line.substr(eq + 1));
  }
}

std::string TGoldenCase::Text(const std::string& key, const std::string& preset) const {
  const auto found = values_.find(key);
  return found == values_.end() ? preset : found->second;
}

// Only a missing key yields the preset: std::stoi throws on a value that is empty or does not
// start with a number.
int TGoldenCase::Number(const std::string& key, int preset) const {
  const auto found = values_.find(key);
  return found == values_.end() ? preset : std::stoi(found->second);
}

bool TGoldenCase::Flag(const std::string& key, bool preset) const {
  return Number(key, preset) != 0;
}

std::vector<std::string> TGoldenCase::All(const std::string& key) const {
  std::vector<std::string> all;
  for (auto [it, end] = values_.equal_range(key); it != end; ++it) all.push_back(it->second);
  return all;
}

void CompareGolden(const fs::path& expectedFile, const std::string& actual) {
  // Rewriting comes before the comparison, which then reads back the new bytes.
  if (const char* write = std::getenv("TW_WRITE_GOLDEN"); write && std::string(write) == "1")
    WriteBytes(expectedFile, actual);
  ASSERT_TRUE(fs::exists(expectedFile)) << expectedFile;
  EXPECT_EQ(ReadBytes(expectedFile), actual) << expectedFile;
}

std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(csv);
  for (std::string line; std::getline(lines, line, '\n');) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> row(1);
    bool quoted = false;
    for (char c : line) {
      // Quote marks only switch the state and are dropped: "a,b",c gives the fields a,b and c.
      if (c == '"')
        quoted = !quoted;
      else if (c == ',' && !quoted)
        row.emplace_back();
      else
        row.back() += c;
    }
    rows.push_back(row);
  }
  return rows;
}

void ExpectTableRowsAlike(const std::string& csv, std::size_t tableRows) {
  const std::vector<std::vector<std::string>> rows = CsvRows(csv);
  // Without this check the unsigned subtraction below would wrap round.
  ASSERT_LE(tableRows, rows.size());
  std::size_t heading = 0;
  for (std::size_t r = rows.size() - tableRows; r < rows.size(); ++r) {
    if (rows[r] == std::vector<std::string>{""}) continue;  // a blank line
    if (heading == 0) heading = rows[r].size();
    EXPECT_EQ(rows[r].size(), heading) << "row " << r + 1 << " of\n" << csv;
  }
}

}  // namespace tw::test
