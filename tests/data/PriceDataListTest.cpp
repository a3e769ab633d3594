#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "base/TextCompare.h"
#include "data/PriceDataList.h"
#include "settings/OptDownload.h"
#include "support/ProgramState.h"

namespace tw {
namespace {

TPriceDataRec Entry(std::string file, std::string name, std::string code, double price,
                    std::string date = "05Apr13") {
  TPriceDataRec record;
  record.File = std::move(file);
  record.Name = std::move(name);
  record.Code = std::move(code);
  record.Price = price;
  record.Date = std::move(date);
  return record;
}

TPriceDataList ThreeCompanies() {
  TPriceDataList list;
  list.AddRecord(Entry("Alpha", "Zeta Holdings", "ZET", 10));
  list.AddRecord(Entry("Beta", "Acme plc", "acm", 20));
  list.AddRecord(Entry("alpha", "Mid_Co^", "MID_^", 30));
  return list;
}

TEST(PriceDataListTest, SortsIgnoringCaseAndFindsWhatItSorted) {
  TPriceDataList list = ThreeCompanies();
  list.SortByCode();
  EXPECT_EQ(list.CodeAt(0), "acm");
  EXPECT_EQ(list.CodeAt(2), "ZET");
  // "_" and "^" sit between the letters after case folding; the binary
  // search must find them where the sort put them.
  for (const char* code : {"ACM", "mid_^", "zet"}) {
    int i = -1;
    EXPECT_TRUE(list.FindByCode(code, i)) << code;
    EXPECT_TRUE(list.IsSortedBy(pdsCode));
    EXPECT_EQ(list.IndexOfCode(code), i) << code;
  }
  list.SortByName();
  EXPECT_EQ(list.NameAt(0), "Acme plc");
  EXPECT_EQ(list.IndexOfName("mid_co^"), 1);
  EXPECT_FALSE(list.IsSortedBy(pdsCode));
}

TEST(PriceDataListTest, SortsAsAStableSortOfTheRecordsWould) {
  // Keys from a few letters in both cases, so that many compare equal: the
  // records of equal keys keep the order they were added in, by every key.
  // Short keys, then keys that share their first one to eight letters (in
  // either case), so that each of the first eight letters, and what follows
  // them, decides somewhere. Letters above 127 (é, É, š, Š) sort as bytes
  // without sign.
  std::mt19937_64 random(35);
  const std::string letters = "aAbB_^\xE9\xC9\x9A\x8A";
  std::size_t shared = 0;
  const auto key = [&] {
    std::string text(random() % 4, ' ');
    for (char& c : text) c = letters[random() % letters.size()];
    return std::string(random() % 2 ? "StemText" : "sTEMtEXT").substr(0, shared) + text;
  };
  for (int list = 0; list < 400; ++list) {
    shared = list < 200 ? 0 : 1 + list % 8;
    std::vector<TPriceDataRec> records;
    for (int n = static_cast<int>(random() % 60); n > 0; --n)
      records.push_back(Entry(key(), key(), key(), static_cast<double>(records.size())));
    const std::pair<TPriceDataSort, void (TPriceDataList::*)()> sorts[] = {
        {pdsFile, &TPriceDataList::SortByFile},
        {pdsName, &TPriceDataList::SortByName},
        {pdsCode, &TPriceDataList::SortByCode}};
    for (const auto& [sort, sortBy] : sorts) {
      TPriceDataList sorted;
      for (const TPriceDataRec& record : records) sorted.AddRecord(record);
      (sorted.*sortBy)();
      std::vector<TPriceDataRec> expected = records;
      std::stable_sort(expected.begin(), expected.end(), [sort](const auto& a, const auto& b) {
        const auto keyOf = [sort](const TPriceDataRec& r) {
          return sort == pdsFile ? r.File : sort == pdsName ? r.Name : r.Code;
        };
        return CompareText(keyOf(a), keyOf(b)) < 0;
      });
      ASSERT_EQ(sorted.Count(), static_cast<int>(expected.size()));
      for (int i = 0; i < sorted.Count(); ++i)
        ASSERT_EQ(sorted.PriceAt(i), expected[static_cast<size_t>(i)].Price) << list << " " << i;
    }
  }
}

TEST(PriceDataListTest, BinarySearchGivesInsertionPlaceWhenAbsent) {
  TPriceDataList list = ThreeCompanies();
  list.SortByCode();
  int i = -1;
  EXPECT_FALSE(list.FindByCode("B", i));
  EXPECT_EQ(i, 1);
  EXPECT_FALSE(list.FindByCode("ZZZ", i));
  EXPECT_EQ(i, 3);
  EXPECT_EQ(list.IndexOfCode("ZZZ"), -1);
}

TEST(PriceDataListTest, AddingEntriesScansLinearlyUntilResort) {
  TPriceDataList list = ThreeCompanies();
  list.SortByCode();
  list.AddRecord(Entry("Gamma", "Bravo", "AAA", 5));
  list.AddRecord(Entry("Gamma", "Charlie", "BBB", 6));
  EXPECT_FALSE(list.IsSortedBy(pdsCode));
  // Out of order at the end, yet found: the look-up is a scan now.
  EXPECT_EQ(list.IndexOfCode("aaa"), 3);
  list.Resort();
  EXPECT_TRUE(list.IsSortedBy(pdsCode));
  EXPECT_EQ(list.IndexOfCode("aaa"), 0);
  EXPECT_EQ(list.IndexOfCode("bbb"), 2);
}

TEST(PriceDataListTest, DuplicateKeysAgreeBetweenScanAndSearch) {
  TPriceDataList list;
  for (const char* file : {"F1", "F2", "F3"}) list.AddRecord(Entry(file, "Same Name", "S", 1));
  list.AddRecord(Entry("F0", "Other", "A", 1));
  const int scanned = list.IndexOfName("same name");
  list.SortByName();
  EXPECT_EQ(list.FileAt(list.IndexOfName("SAME NAME")), "F1");
  EXPECT_EQ(scanned, 0);
}

TEST(PriceDataListTest, LookupsByOtherFields) {
  TPriceDataList list = ThreeCompanies();
  EXPECT_EQ(list.CodeOfName("zeta holdings"), "ZET");
  EXPECT_EQ(list.NameOfCode("ACM"), "Acme plc");
  EXPECT_EQ(list.FileOfName("Acme plc"), "Beta");
  EXPECT_EQ(list.FileOfCode("zet"), "Alpha");
  EXPECT_DOUBLE_EQ(list.PriceOfCode("mid_^"), 30);
  EXPECT_DOUBLE_EQ(list.PriceOfName("Nobody"), -1.0);
  // The two "no name" texts never match, even an entry that holds them.
  list.AddRecord(Entry("-", "-", "-", 1));
  list.AddRecord(Entry("", "", "", 2));
  for (const char* none : {"-", ""}) {
    EXPECT_EQ(list.IndexOfName(none), -1);
    EXPECT_EQ(list.IndexOfCode(none), -1);
    EXPECT_EQ(list.CodeOfName(none), "");
    EXPECT_EQ(list.IndexOfFileAndName(none, "Acme plc"), -1);
  }
}

TEST(PriceDataListTest, CodeOrNameLooksUpByCodeFirstOnlyWhenPricesMatchByCode) {
  test::ProgramStateGuard state;
  TPriceDataList list = ThreeCompanies();
  struct Case {
    bool byCode;
    const char* name;
    const char* code;
    double price;
    const char* file;
  };
  // "Acme plc" is entry 2 (price 20); code "ZET" belongs to entry 1 (10).
  for (const Case& c :
       {Case{true, "Acme plc", "zet", 10, "Alpha"}, Case{false, "Acme plc", "zet", 20, "Beta"},
        Case{true, "Acme plc", "NONE", 20, "Beta"}, Case{true, "Acme plc", "", 20, "Beta"},
        Case{true, "Nobody", "NONE", -1, ""}}) {
    MiscDown.UpdateByCode = c.byCode;
    EXPECT_DOUBLE_EQ(list.PriceOfCodeOrName(c.name, c.code), c.price) << c.code;
    EXPECT_EQ(list.FileOfCodeOrName(c.name, c.code), c.file) << c.code;
    TPriceLookup values;
    values.Volume = 99;
    EXPECT_EQ(list.GetPriceOfCodeOrName(c.name, c.code, values), c.price > 0);
    EXPECT_DOUBLE_EQ(values.Volume, 0);
  }
}

TEST(PriceDataListTest, FileAndNameMatchExactly) {
  TPriceDataList list = ThreeCompanies();
  list.AddRecord(Entry("ABC", "Acme plc", "X", 1));
  EXPECT_EQ(list.IndexOfFileAndName("ABC", "Acme plc"), 3);
  EXPECT_EQ(list.IndexOfFileAndName("abc", "Acme plc"), -1);
  EXPECT_EQ(list.IndexOfFileAndName("Beta", "ACME PLC"), -1);
}

TEST(PriceDataListTest, OutOfRangeClearsTheCurrentRecord) {
  TPriceDataList list = ThreeCompanies();
  EXPECT_EQ(list.NameAt(1), "Acme plc");
  EXPECT_EQ(list.CurrentRecord().Code, "acm");
  EXPECT_EQ(list.NameAt(-1), "");
  EXPECT_EQ(list.CurrentRecord().Code, "");
  EXPECT_EQ(list.KindAt(3), 1);
  EXPECT_DOUBLE_EQ(list.PriceAt(99), 0);
  list.SetPriceAt(7, 1.0);  // ignored
  list.SetPriceAt(1, 21.5);
  EXPECT_DOUBLE_EQ(list.PriceAt(1), 21.5);
}

TEST(PriceDataListTest, TextsAreCutToTheirFields) {
  TPriceDataList list;
  list.AddRecord(
      Entry(std::string(20, 'f'), std::string(30, 'n'), std::string(20, 'c'), 1, "05Apr2013"));
  EXPECT_EQ(list.FileAt(0).size(), 16u);
  EXPECT_EQ(list.NameAt(0).size(), 24u);
  EXPECT_EQ(list.CodeAt(0).size(), 16u);
  EXPECT_EQ(list.DateAt(0), "05Apr20");
}

TEST(PriceDataListTest, AssignCopiesEntriesAndSortState) {
  TPriceDataList list = ThreeCompanies();
  list.SortByName();
  TPriceDataList copy;
  copy.Assign(list);
  EXPECT_TRUE(copy.IsSortedBy(pdsName));
  EXPECT_EQ(copy.Count(), 3);
  EXPECT_EQ(copy.NameAt(2), "Zeta Holdings");
}

}  // namespace
}  // namespace tw
