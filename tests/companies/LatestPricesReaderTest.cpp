// The quick reader of a file's prices at one date gives what the full
// reader gives, on whole files and on every truncation of one.
#include <gtest/gtest.h>

#include <fstream>

#include "base/DateArithmetic.h"
#include "base/DateSerial.h"
#include "companies/LatestPricesReader.h"
#include "data/BinaryPriceTestWriter.h"
#include "data/CompaniesTestTable.h"
#include "data/CompaniesTextFile.h"

namespace tw::test {
namespace {

std::string Describe(const TLatestPrices& prices) {
  std::string text = prices.DateText + " kind " + std::to_string(prices.PeriodKind) + ":";
  for (const TLatestPriceEntry& entry : prices.Entries)
    text += " " + entry.Name + "/" + entry.Code + "=" + std::to_string(entry.Price) + "e" +
            std::to_string(entry.PriceExponent);
  return text;
}

class LatestPricesReaderTest : public CompaniesTestBase {
 protected:
  LatestPricesReaderTest() {
    // Another file is loaded, so every file here is read from disc.
    companies->Prices->Clear();
  }

  // Both readers at the limit; false when the quick one left the file to
  // the full one.
  bool Same(const std::filesystem::path& path, double limit) {
    const std::optional<TLatestPrices> quick = ReadLatestPricesQuickly(path, limit);
    const TLatestPrices full = companies->ReadLatestPrices(path, 99999, kMaxNames, limit);
    if (quick) EXPECT_EQ(Describe(*quick), Describe(full)) << path << " at " << limit;
    return quick.has_value();
  }

  // Sixty dates, so the prices fill two rows; prices in both.
  std::filesystem::path Sample(const std::string& file, const TDataFileHeader& header = {}) {
    std::vector<std::string> dates;
    for (int d = 0; d < 60; ++d) dates.push_back(AddDaysText("01Mar21", d));
    std::vector<TTestName> names = {{"Alpha", "AL", {}}, {"Beta", "", {}}, {"Total:  X", "", {}}};
    for (int d = 0; d < 60; ++d) {
      names[0].prices.push_back(d % 7 ? 10 + d : 0);
      names[1].prices.push_back(200.5 + d);
      names[2].prices.push_back(d == 59 ? 1234567 : 0);
    }
    TDatePrices table;
    FillTable(table, dates, names);
    const auto path = temp_ / file;
    WriteBytes(path, CompaniesTextBytes(header, false, table).Bytes);
    return path;
  }
};

TEST_F(LatestPricesReaderTest, WholeFilesReadAlikeAtEveryKindOfLimit) {
  TDataFileHeader locked;
  locked.Locked = true;
  TDatePrices noDates;
  FillTable(noDates, {}, {{"Undated", "UN", {}}});
  TDatePrices noNames;
  FillTable(noNames, {"02Jan20"}, {});
  const std::vector<std::filesystem::path> files = {
      Sample("sample.pr7"), Sample("locked.pr7", locked),
      WriteCompaniesFile("nodates.pr7", noDates), WriteCompaniesFile("nonames.pr7", noNames)};
  const double first = DateTextToSerial("01Mar21");
  for (const auto& path : files)
    for (double limit :
         {99999.0, first - 1, first, first + 51, first + 52, first + 59, first + 400})
      EXPECT_TRUE(Same(path, limit)) << path;
}

TEST_F(LatestPricesReaderTest, FilesOfOtherLayoutsAreLeftToTheFullReader) {
  WriteBytes(temp_ / "old.pr7", ReadBytes(FixturePath("companies/prices-v5.pr5")));
  TBinaryTestFile binary;
  binary.dates = {DateTextToSerial("02Jan20")};
  binary.names = {{"BN", "Binary", 1, -2, 10, 0.01, {15}}};
  WriteBytes(temp_ / "prices.oc1", BinaryPriceBytes(binary));
  TDatePrices full;
  FillTable(full, {"02Jan20"}, NumberedNames(1, kMaxNames));
  WriteBytes(temp_ / "full.pr7", CompaniesTextBytes({}, false, full).Bytes);
  for (const auto& [path, quick] :
       std::vector<std::pair<std::filesystem::path, bool>>{{temp_ / "old.pr7", false},
                                                           {temp_ / "prices.oc1", false},
                                                           {temp_ / "full.pr7", true},
                                                           {Sample("new.pr7"), true}})
    EXPECT_EQ(Same(path, 99999), quick) << path;
}

TEST_F(LatestPricesReaderTest, EveryTruncationReadsAlike) {
  const std::string whole = ReadBytes(Sample("whole.pr7"));
  const double middle = DateTextToSerial("15Mar21");
  for (std::size_t size = 0; size <= whole.size(); ++size) {
    // A new file each time: cutting one file down again and again waits on
    // the disc.
    const auto path = temp_ / ("cut" + std::to_string(size) + ".pr7");
    std::ofstream(path, std::ios::binary).write(whole.data(), static_cast<std::streamsize>(size));
    Same(path, size % 2 ? 99999 : middle);
    std::filesystem::remove(path);
    if (HasFailure()) FAIL() << "cut at " << size << " of " << whole.size();
  }
}

TEST_F(LatestPricesReaderTest, RowsBrokenAnywhereReadAlike) {
  // Rows of full length are taken a name at a time: a row cut short, one
  // with a CR inside or a bare LF, wherever it stands, reads as the full
  // reader reads it.
  const std::string whole = ReadBytes(Sample("rows.pr7"));
  const double middle = DateTextToSerial("15Mar21");
  const std::size_t rowLength = kRowChars;
  const std::vector<std::pair<const char*, void (*)(std::string&, std::size_t)>> breaks = {
      {"CR first", [](std::string& b, std::size_t at) { b[at] = '\r'; }},
      {"CR inside", [](std::string& b, std::size_t at) { b[at + 51] = '\r'; }},
      {"LF inside", [](std::string& b, std::size_t at) { b[at + 51] = '\n'; }},
      {"CR LF inside", [](std::string& b, std::size_t at) { b.replace(at + 51, 2, "\r\n"); }},
      {"a byte short", [](std::string& b, std::size_t at) { b.erase(at + 51, 1); }},
      {"a byte long", [](std::string& b, std::size_t at) { b.insert(at + 51, 1, 'x'); }},
  };
  int rows = 0;
  for (std::size_t at = 0; at < whole.size();) {
    const std::size_t end = whole.find("\r\n", at);
    if (end == std::string::npos) break;
    if (end - at == rowLength) {
      ++rows;
      for (const auto& [what, breakRow] : breaks) {
        std::string bytes = whole;
        breakRow(bytes, at);
        const auto path = temp_ / "broken.pr7";
        WriteBytes(path, bytes);
        for (double limit : {99999.0, middle}) Same(path, limit);
        if (HasFailure()) FAIL() << what << " in the row at " << at;
      }
    }
    at = end + 2;
  }
  EXPECT_GT(rows, 6);
}

}  // namespace
}  // namespace tw::test
