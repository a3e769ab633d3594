#include <gtest/gtest.h>

#include <vector>

#include "base/TextCompare.h"
#include "data/AllData.h"

namespace tw {
namespace {

TAllDataRec Row(std::string file, std::string name, std::string code, double price) {
  TAllDataRec record;
  record.File = std::move(file);
  record.Name = std::move(name);
  record.Codes[0] = std::move(code);
  record.Values[0] = price;
  return record;
}

std::vector<std::string> Files(TAllData& data) {
  std::vector<std::string> files;
  for (int i = 0; i < data.Count(); ++i) files.push_back(data.FileAt(i) + "/" + data.NameAt(i));
  return files;
}

TAllData Sample() {
  TAllData data;
  data.AddRecord(Row("b", "Acme", "X1", 5));
  data.AddRecord(Row("A", "Zeta", "x1", 9));
  data.AddRecord(Row("a", "Acme", "Y", 5));
  data.AddRecord(Row("C", "acme", "X1", 1));
  return data;
}

TEST(AllDataTest, TextColumnsSortWithSecondaryKey) {
  TAllData data = Sample();
  data.SortByFile();
  EXPECT_EQ(Files(data), (std::vector<std::string>{"a/Acme", "A/Zeta", "b/Acme", "C/acme"}));
  data.SortByName();
  EXPECT_EQ(Files(data), (std::vector<std::string>{"a/Acme", "b/Acme", "C/acme", "A/Zeta"}));
  data.SortByCodeColumn(1);
  EXPECT_EQ(Files(data), (std::vector<std::string>{"A/Zeta", "b/Acme", "C/acme", "a/Acme"}));
}

TEST(AllDataTest, ValueColumnAlternatesAndKeepsFilesInOrderWithinEqualValues) {
  TAllData data = Sample();
  data.SortByValueColumn(1);
  EXPECT_TRUE(data.IsSortedDescending(1));
  EXPECT_EQ(Files(data), (std::vector<std::string>{"A/Zeta", "a/Acme", "b/Acme", "C/acme"}));
  data.SortByValueColumn(1);
  EXPECT_FALSE(data.IsSortedDescending(1));
  EXPECT_EQ(Files(data), (std::vector<std::string>{"C/acme", "a/Acme", "b/Acme", "A/Zeta"}));
  data.SortByValueColumn(1);
  EXPECT_TRUE(data.IsSortedDescending(1));
  // Another sort in between starts the column afresh with descending.
  data.SortByName();
  data.SortByValueColumn(1);
  EXPECT_TRUE(data.IsSortedDescending(1));
}

TEST(AllDataTest, AddingClearsSortedStateAndOutOfRangeIsEmpty) {
  TAllData data = Sample();
  data.SortByName();
  data.AddRecord(Row("D", "Aardvark", "Q", 2));
  data.SortByName();  // not skipped: the new row must move to the front
  EXPECT_EQ(data.NameAt(0), "Aardvark");
  EXPECT_EQ(data.FileAt(-1), "");
  EXPECT_DOUBLE_EQ(data.Value3At(data.Count()), 0);
  data.SortByCodeColumn(4);  // ignored
  data.SortByValueColumn(0);
  EXPECT_FALSE(data.IsSortedDescending(0));
}

// Many rows with many ties, in no order: each sort keeps every row once and
// orders by its key, then the secondary key, then the order before it.
TEST(AllDataTest, ManyRowsSortWholeByBothKeysAndKeepTheirOrderWithinTies) {
  TAllData data;
  unsigned seed = 7;
  const auto next = [&seed](unsigned range) {
    seed = seed * 1103515245 + 12345;
    return (seed >> 8) % range;
  };
  const int rows = 2000;
  for (int k = 0; k < rows; ++k) {
    TAllDataRec row = Row(std::string(1, static_cast<char>('a' + next(4))),
                          std::string(1, static_cast<char>((next(2) ? 'A' : 'a') + next(3))),
                          "C" + std::to_string(next(5)), next(3));
    row.Values[4] = k;  // which row it is
    data.AddRecord(row);
  }
  std::vector<int> placeBefore(rows);
  for (int i = 0; i < rows; ++i) placeBefore[i] = i;
  const auto sortAndCheck = [&](const char* what, auto sort, auto mainKey, auto secondaryKey) {
    sort();
    std::vector<int> place(rows, -1);
    for (int i = 0; i < data.Count(); ++i) {
      data.FileAt(i);
      const TAllDataRec b = data.CurrentRecord();
      const int row = static_cast<int>(b.Values[4]);
      ASSERT_EQ(place[row], -1) << what;
      place[row] = i;
      if (i == 0) continue;
      data.FileAt(i - 1);
      const TAllDataRec a = data.CurrentRecord();
      const int main = mainKey(a, b), secondary = CompareText(secondaryKey(a), secondaryKey(b));
      const bool keptOrder = placeBefore[static_cast<int>(a.Values[4])] < placeBefore[row];
      ASSERT_TRUE(main < 0 || (main == 0 && (secondary < 0 || (secondary == 0 && keptOrder))))
          << what << " at " << i;
    }
    placeBefore = place;
  };
  const auto file = [](const TAllDataRec& r) { return r.File; };
  const auto name = [](const TAllDataRec& r) { return r.Name; };
  sortAndCheck(
      "by name", [&] { data.SortByName(); },
      [](auto& a, auto& b) { return CompareText(a.Name, b.Name); }, file);
  sortAndCheck(
      "by code", [&] { data.SortByCodeColumn(1); },
      [](auto& a, auto& b) { return CompareText(a.Codes[0], b.Codes[0]); }, file);
  sortAndCheck(
      "by file", [&] { data.SortByFile(); },
      [](auto& a, auto& b) { return CompareText(a.File, b.File); }, name);
  sortAndCheck(
      "by price, descending", [&] { data.SortByValueColumn(1); },
      [](auto& a, auto& b) { return a.Values[0] > b.Values[0] ? -1 : a.Values[0] < b.Values[0]; },
      file);
}

}  // namespace
}  // namespace tw
