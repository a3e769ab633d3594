#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/DateArithmetic.h"
#include "base/DateSerial.h"
#include "data/PriceImport.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using test::FixturePath;
using test::TempDir;
using test::WriteBytes;

std::string DateOfRow(const TPriceImport& import, int row) {
  return SerialToDateText(import.Rows[row].DaySerial);
}

TEST(PriceImport, EachLayoutIsDetectedFromItsFixture) {
  struct Case {
    const char* file;
    int layout;
    int rows;
    const char* firstDate;
    double firstClose;
  };
  const Case cases[] = {
      {"import-layout1.csv", 1, 3, "05Apr13", 123.5},
      {"import-layout2.csv", 2, 2, "05Apr13", 1.6},
      // Layout 7 reads these lines as well (as 13Mar25...): the lower layout wins.
      {"import-layout3.csv", 3, 3, "25Mar13", 10.5},
      // Layouts 6 and 8 read these too, as other dates.
      {"import-layout4.txt", 4, 2, "05Apr13", 1.25},
      {"import-layout5.txt", 5, 2, "25Apr13", 56.5},
      {"import-layout6.csv", 6, 2, "25Apr13", 7.5},
      {"import-layout7.csv", 7, 2, "25Apr00", 3.5},
      {"import-layout8.txt", 8, 3, "25Apr00", 3.5},
      {"import-layout9.csv", 9, 2, "05Apr13", 2},
  };
  auto import = std::make_unique<TPriceImport>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto path = FixturePath(std::string("companies/") + c.file);
    int rows = -1;
    EXPECT_EQ(import->DetectLayout(path, rows), c.layout);
    EXPECT_EQ(rows, c.rows);
    ASSERT_EQ(import->RowCount, c.rows);
    EXPECT_EQ(DateOfRow(*import, 1), c.firstDate);
    EXPECT_DOUBLE_EQ(import->Rows[1].Values[2], c.firstClose);
    EXPECT_EQ(DetectImportLayout(path), c.layout);
  }
}

TEST(PriceImport, TheThreeDigitLayoutsReadTheSameLineAsDifferentDates) {
  struct Case {
    int layout;
    const char* date;
  };
  const Case cases[] = {{4, "05Apr13"}, {6, "04May13"}, {8, "13Apr05"}};
  for (const Case& c : cases) {
    double serial = 0;
    std::array<double, 6> values{};
    ASSERT_TRUE(TPriceImport::ParseLine("050413 1.25", c.layout, serial, values)) << c.layout;
    EXPECT_EQ(SerialToDateText(serial), c.date);
    EXPECT_DOUBLE_EQ(values[2], 1.25);
  }
  for (int layout : {1, 2, 3, 5, 7, 9}) {
    double serial = 0;
    std::array<double, 6> values{};
    EXPECT_FALSE(TPriceImport::ParseLine("050413 1.25", layout, serial, values)) << layout;
  }
}

TEST(PriceImport, LinesAreAcceptedOrSkipped) {
  struct Case {
    const char* line;
    int layout;
    bool accepted;
    std::array<double, 6> values;  // by series number; checked when accepted
  };
  const Case cases[] = {
      {"05Apr13,123.5", 1, true, {0, 0, 123.5, 0, 0, 0}},
      {"05Apr13,123.5", 9, false, {}},
      {"5/4/2013,1,2,3,4,5", 9, true, {0, 1, 2, 3, 4, 5}},
      {"5/4/13,1,2,3,4,5", 9, true, {0, 1, 2, 3, 4, 5}},
      {"5/4/2013,1,2,3,4,5", 3, false, {}},
      {"\"05Apr13\",\"1.5\"", 1, false, {}},
      {"\"05Apr13\",1.5", 1, true, {0, 0, 1.5, 0, 0, 0}},
      {"   05Apr13 1.5 200", 1, true, {0, 0, 1.5, 0, 0, 200}},
      {"05Apr13 1.5   200  ", 1, true, {0, 0, 1.5, 0, 0, 200}},
      {"05Apr13,1,2,3", 1, true, {0, 1, 2, 3, 0, 0}},
      {"05Apr13,1,2,3,4", 1, true, {0, 1, 2, 3, 4, 0}},
      {"05Apr13,1,2,3,4,5,6", 1, true, {0, 1, 2, 3, 4, 5}},
      {"05Apr13, 1.5 ,  ,3", 1, true, {0, 1.5, 0, 3, 0, 0}},
      {"05Apr13,abc", 1, false, {}},
      {"05Apr13,", 1, false, {}},
      {"05Apr13", 1, false, {}},
      {"", 1, false, {}},
      {"05APR13,1", 1, false, {}},  // month letters are case-sensitive
      {"05/13/13,1", 3, false, {}},
      {"05/00/13,1", 3, false, {}},
      {"00/04/13,1", 3, false, {}},
      {"05Apr13,1", 0, false, {}},
      {"05Apr13,1", 10, false, {}},
  };
  for (const Case& c : cases) {
    double serial = 0;
    std::array<double, 6> values{};
    const bool accepted = TPriceImport::ParseLine(c.line, c.layout, serial, values);
    EXPECT_EQ(accepted, c.accepted) << c.line << " layout " << c.layout;
    if (accepted && c.accepted) {
      EXPECT_EQ(SerialToDateText(serial), "05Apr13") << c.line;
      for (int k = 1; k <= 5; ++k) EXPECT_DOUBLE_EQ(values[k], c.values[k]) << c.line << " " << k;
    }
  }
}

// A day its month lacks, or a year of the wrong length, is no date: the
// line is skipped rather than filed under a date the file never named.
TEST(PriceImport, DatesThatDoNotExistAreSkipped) {
  struct Case {
    const char* line;
    int layout;
    const char* date;  // empty when the line must give no row
  };
  const Case cases[] = {
      {"31Feb24,1", 1, ""},          {"29Feb23,1", 1, ""},   {"29Feb24,1", 1, "29Feb24"},
      {"31-Apr-13,1", 2, ""},        {"31/04/13,1", 3, ""},  {"310413,1", 4, ""},
      {"04/31/13,1", 5, ""},         {"043113,1", 6, ""},    {"13/04/31,1", 7, ""},
      {"130431,1", 8, ""},           {"31/4/2013,1", 9, ""}, {"32/1/2013,1", 9, ""},
      {"30/4/2013,1", 9, "30Apr13"}, {"1/1/99999,1", 9, ""}, {"1/1/201,1", 9, ""},
      {"31Dec13,1", 1, "31Dec13"},
  };
  for (const Case& c : cases) {
    double serial = 0;
    std::array<double, 6> values{};
    const bool accepted = TPriceImport::ParseLine(c.line, c.layout, serial, values);
    EXPECT_EQ(accepted, *c.date != 0) << c.line;
    if (accepted) EXPECT_EQ(SerialToDateText(serial), c.date) << c.line;
  }
}

// A history is read with whichever layout reads most of it; a year of four
// digits is read whole in any of them, and a line whose date does not
// read is counted and kept for the message, never filed under another date.
TEST(PriceImport, HistoriesOfEachDateFormGoToTheirOwnYears) {
  struct Case {
    const char* form;
    const char* text;
    std::vector<std::string> dates;
    int leftOut;
    const char* firstLeftOut;
  };
  const Case cases[] = {
      {"d/m/yy", "1/4/25,245.81\n9/1/26,2805.50\n", {"01Apr25", "09Jan26"}, 0, ""},
      {"dd/mm/yy", "01/04/25,245.81\n09/01/26,2805.50\n", {"01Apr25", "09Jan26"}, 0, ""},
      {"dd/mm/yyyy", "01/04/2025,245.81\r\n09/01/2026,2805.50\r\n", {"01Apr25", "09Jan26"}, 0, ""},
      {"d/m/yyyy", "1/4/2025,245.81\n9/1/2026,2805.50\n", {"01Apr25", "09Jan26"}, 0, ""},
      {"dd-Mmm-yyyy", "01-Apr-2025,245.81\n09-Jan-2026,2805.50\n", {"01Apr25", "09Jan26"}, 0, ""},
      {"yyyy-mm-dd", "2025-04-01,245.81\n2026-01-09,2805.50\n", {"01Apr25", "09Jan26"}, 0, ""},
      {"yyyymmdd", "20250401 245.81\n20260109 2805.50\n", {"01Apr25", "09Jan26"}, 0, ""},
      {"the window's ends", "01/01/1950,1\n31/12/2049,2\n", {"01Jan50", "31Dec49"}, 0, ""},
      {"years out of the window",
       "01/04/2025,245.81\n01/04/2050,300\n01/04/1949,2\n",
       {"01Apr25"},
       2,
       "01/04/2050,300"},
      {"a three-digit year", "01/04/2025,245.81\n01/04/202,300\n", {"01Apr25"}, 1, "01/04/202,300"},
      // A first line without a digit names the columns: nothing to mend.
      {"garbage and a heading",
       "Date,Close\n01/04/2025,245.81\n\n  \n#!x,,\n",
       {"01Apr25"},
       1,
       "#!x,,"},
      {"a heading further down", "01/04/2025,245.81\nDate,Close\n", {"01Apr25"}, 1, "Date,Close"},
      {"a first line with a date that does not read",
       "31/13/2025,1\n01/04/2025,245.81\n",
       {"01Apr25"},
       1,
       "31/13/2025,1"},
  };
  TempDir dir;
  auto import = std::make_unique<TPriceImport>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    WriteBytes(dir / "ALD.csv", c.text);
    int rows = 0;
    EXPECT_NE(import->DetectLayout(dir / "ALD.csv", rows), 0);
    std::vector<std::string> dates;
    for (int i = 1; i <= import->RowCount; ++i) dates.push_back(DateOfRow(*import, i));
    EXPECT_EQ(dates, c.dates);
    EXPECT_EQ(import->LinesLeftOut, c.leftOut);
    EXPECT_EQ(import->FirstLineLeftOut, c.firstLeftOut);
  }
}

TEST(PriceImport, RowsStaySortedAndTheLaterLineOfADateWins) {
  TempDir dir;
  WriteBytes(dir / "p.csv",
             "09Apr13,3\r\n05Apr13,1\r\nnot a line\r\n08Apr13,2\r\n05Apr13,1.5\r\n\r\n");
  auto import = std::make_unique<TPriceImport>();
  ASSERT_TRUE(import->ParseFile(dir / "p.csv", 1).ok());
  EXPECT_EQ(import->LinesRead, 6);
  ASSERT_EQ(import->RowCount, 3);
  EXPECT_EQ(DateOfRow(*import, 1), "05Apr13");
  EXPECT_DOUBLE_EQ(import->Rows[1].Values[2], 1.5);
  EXPECT_EQ(DateOfRow(*import, 2), "08Apr13");
  EXPECT_EQ(DateOfRow(*import, 3), "09Apr13");
}

TEST(PriceImport, AFullTableKeepsTheNewest780Dates) {
  TempDir dir;
  std::string lines;
  const std::string first = "01Jan10";
  for (int day = 0; day < 1000; ++day)
    lines += AddDaysText(first, day) + "," + std::to_string(day) + "\r\n";
  // An older date arriving last is not stored, a newer one pushes out the oldest.
  const std::string older = AddDaysText(first, 100) + ",1\r\n";
  WriteBytes(dir / "long.csv", lines);
  WriteBytes(dir / "older.csv", lines + older);
  WriteBytes(dir / "newer.csv", lines + AddDaysText(first, 2000) + ",7\r\n");

  auto import = std::make_unique<TPriceImport>();
  ASSERT_TRUE(import->ParseFile(dir / "long.csv", 1).ok());
  ASSERT_EQ(import->RowCount, 780);
  EXPECT_EQ(DateOfRow(*import, 1), AddDaysText(first, 220));
  EXPECT_EQ(DateOfRow(*import, 780), AddDaysText(first, 999));

  ASSERT_TRUE(import->ParseFile(dir / "older.csv", 1).ok());
  EXPECT_EQ(DateOfRow(*import, 1), AddDaysText(first, 220));

  ASSERT_TRUE(import->ParseFile(dir / "newer.csv", 1).ok());
  ASSERT_EQ(import->RowCount, 780);
  EXPECT_EQ(DateOfRow(*import, 1), AddDaysText(first, 221));
  EXPECT_EQ(DateOfRow(*import, 780), AddDaysText(first, 2000));
  EXPECT_DOUBLE_EQ(import->Rows[780].Values[2], 7);
}

TEST(PriceImport, AMissingFileGivesNoRows) {
  TempDir dir;
  auto import = std::make_unique<TPriceImport>();
  ASSERT_TRUE(import->ParseFile(FixturePath("companies/import-layout1.csv"), 1).ok());
  int rows = -1;
  EXPECT_EQ(import->DetectLayout(dir / "absent.csv", rows), 0);
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(import->RowCount, 0);
  EXPECT_EQ(import->LinesRead, 0);
}

TEST(PriceImport, AHistorysPricesKeepEveryDecimalItsLargestPriceLeavesRoomFor) {
  struct Case {
    const char* what;
    std::vector<double> closes;
    int exponent;
  };
  const Case cases[] = {
      {"whole pounds get pence", {55, 56}, 2},
      {"one decimal", {55.1, 54}, 2},
      {"pence", {55.13, 118.68}, 2},
      {"three decimals", {55.125, 60}, 3},
      {"four decimals: as many as a name holds", {5.1234, 5.5}, 3},
      {"below ten", {9.5}, 3},
      // The largest price limits every other one's decimals.
      {"a range that leaves room for tenths only", {650.5, 55.13}, 1},
      {"four figures", {1234.56, 10.25}, 1},
      {"five figures", {9000, 12345.6}, 0},
      {"tens of thousands", {64001}, -1},
      {"hundreds of millions", {64000001}, -4},
      // Rows without a close are no prices.
      {"no close at all", {0}, 1},
  };
  auto import = std::make_unique<TPriceImport>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    import->Clear();
    for (const double close : c.closes) import->Rows[++import->RowCount].Values[2] = close;
    EXPECT_EQ(import->ExponentFor(2), c.exponent);
  }
}

TEST(PriceImport, VolumesTakeTheExponentThatGivesTheLargestRoom) {
  struct Case {
    double largest;
    int exponent;
  };
  const Case cases[] = {{0, 3},      {9.5, 3},    {10, 3},      {500, 1},      {6400, 1},
                        {6400.5, 0}, {64001, -1}, {640001, -2}, {6400001, -3}, {64000001, -4}};
  TempDir dir;
  auto import = std::make_unique<TPriceImport>();
  for (const Case& c : cases) {
    WriteBytes(dir / "e.csv",
               "05Apr13,1,1,1,1,9\r\n08Apr13,0,1,0,0," + std::to_string(c.largest) + "\r\n");
    ASSERT_TRUE(import->ParseFile(dir / "e.csv", 1).ok());
    EXPECT_EQ(import->ExponentFor(5), c.exponent) << c.largest;
  }
}

}  // namespace
}  // namespace tw
