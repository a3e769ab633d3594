#pragma once
// Golden tests as data: every folder directly under a tests/data folder is
// one case, described by small "key=value" files and checked against the
// expected files beside them. A parameterised test over GoldenCaseNames
// runs every folder, so none can silently stop being checked. Under
// TW_WRITE_GOLDEN=1 the expected files are written afresh, to be read by
// hand before they are committed.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "controls/ReportTextWriter.h"

namespace tw::test {

// The case folders under tests/data/<root>, sorted by name.
std::vector<std::string> GoldenCaseNames(const std::string& root);
// A case folder's name as a test name: '-' becomes '_'.
std::string GoldenTestName(const testing::TestParamInfo<std::string>& info);

// The "key=value" lines of a case file, with LF or CR LF line ends; a line
// without "=" is passed over, and a key may stand on several lines.
class TGoldenCase {
 public:
  explicit TGoldenCase(const std::filesystem::path& file);

  bool Has(const std::string& key) const { return values_.contains(key); }
  // The key's first value; preset when the key is missing.
  std::string Text(const std::string& key, const std::string& preset = {}) const;
  int Number(const std::string& key, int preset) const;
  // A number, true when not 0.
  bool Flag(const std::string& key, bool preset) const;
  // Every value of the key, in the file's order.
  std::vector<std::string> All(const std::string& key) const;

 private:
  std::multimap<std::string, std::string> values_;
};

// Expects the file to hold exactly these bytes.
void CompareGolden(const std::filesystem::path& expectedFile, const std::string& actual);
// The fields of each line of a comma-separated text; a quoted field keeps
// its commas.
std::vector<std::vector<std::string>> CsvRows(const std::string& csv);
// Expects the last tableRows lines of a comma-separated text (the column
// titles and the body) to have one number of fields, the first one's;
// blank lines are left out.
void ExpectTableRowsAlike(const std::string& csv, std::size_t tableRows);

// Expects the case folder's expected.txt and expected.csv to be the
// report's fixed-width and comma-separated exports, and every row of the
// comma-separated table to have the fields of its heading. Inline, so that
// only the tests of reports need the report writer.
inline void CompareReportExports(const std::filesystem::path& folder,
                                 const TReportContent& content) {
  CompareGolden(folder / "expected.txt", WriteReportText(content, TTextLayout::FixedWidth, ""));
  const std::string csv = WriteReportText(content, TTextLayout::CommaSeparated, "");
  CompareGolden(folder / "expected.csv", csv);
  ExpectTableRowsAlike(csv, content.TitleLines().size() + content.BodyLines().size());
}

}  // namespace tw::test
