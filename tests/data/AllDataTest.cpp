#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
}  // namespace tw
