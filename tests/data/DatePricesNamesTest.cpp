#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/DatePrices.h"

namespace tw {
namespace {

std::unique_ptr<TDatePrices> MakeNames(
    const std::vector<std::pair<const char*, const char*>>& names) {
  auto table = std::make_unique<TDatePrices>();
  for (const auto& [name, code] : names) {
    table->InsertNameRecord(table->NameCount + 1);
    table->Names[table->NameCount].Name = name;
    table->Names[table->NameCount].Code = code;
  }
  return table;
}

std::vector<int32_t> OrderOf(const TDatePrices& table, int t) {
  return {table.Order[t].begin() + 1, table.Order[t].begin() + table.NameCount + 2};
}

TEST(DatePricesNames, InsertingListsTheNewRecordAtItsPosition) {
  auto table = MakeNames({{"A", ""}, {"B", ""}, {"C", ""}});
  table->InsertNameRecord(2);
  EXPECT_EQ(table->NameCount, 4);
  EXPECT_EQ(OrderOf(*table, 1), (std::vector<int32_t>{1, 4, 2, 3, 5}));
  EXPECT_EQ(OrderOf(*table, 2), (std::vector<int32_t>{1, 4, 2, 3, 5}));
  EXPECT_EQ(table->Names[4].Name, "");
  EXPECT_EQ(table->Names[4].PriceExponent, 1);
  table->InsertNameRecord(99);  // beyond the end: listed last
  EXPECT_EQ(OrderOf(*table, 1), (std::vector<int32_t>{1, 4, 2, 3, 5, 6}));
  table->InsertNameRecord(0);
  EXPECT_EQ(table->NameCount, 5);
}

TEST(DatePricesNames, AFullTableTakesNoMoreNames) {
  auto table = std::make_unique<TDatePrices>();
  for (int n = 1; n <= kMaxNames + 1; ++n) table->InsertNameRecord(n);
  EXPECT_EQ(table->NameCount, kMaxNames);
  EXPECT_EQ(table->Order[1][kMaxNames + 1], kMaxNames + 1);
}

TEST(DatePricesNames, DeletingARecordRenumbersBothOrders) {
  auto table = MakeNames({{"A", ""}, {"B", ""}, {"C", ""}, {"D", ""}, {"E", ""}});
  const int32_t order[] = {5, 3, 1, 4, 2};
  std::copy(std::begin(order), std::end(order), table->Order[2].begin() + 1);
  table->Names[5].Close.PutCode(1, "\x02\x03");
  table->DeleteNameRecord(3);
  EXPECT_EQ(table->NameCount, 4);
  EXPECT_EQ(OrderOf(*table, 2), (std::vector<int32_t>{4, 1, 3, 2, 5}));
  EXPECT_EQ(OrderOf(*table, 1), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(table->Names[3].Name, "D");
  EXPECT_EQ(table->Names[4].Close.CodeAt(1), "\x02\x03");
  EXPECT_EQ(table->Names[5], TDatePricesName());
  table->DeleteNameRecord(0);
  table->DeleteNameRecord(5);
  EXPECT_EQ(table->NameCount, 4);
}

TEST(DatePricesNames, SortsAreAscendingAndRepeatable) {
  auto table = MakeNames({{"delta", "Z1"}, {"Alpha", "b2"}, {"charlie", "A3"}, {"Bravo", "c4"}});
  table->SortLetter = 'A';
  int position = 1;  // record 1, "delta"
  table->SortNameOrder(2, position);
  EXPECT_EQ(OrderOf(*table, 2), (std::vector<int32_t>{2, 4, 3, 1, 5}));
  EXPECT_EQ(position, 4);
  EXPECT_EQ(table->LastSortLetter, 'A');
  table->SortNameOrder(2, position);
  EXPECT_EQ(OrderOf(*table, 2), (std::vector<int32_t>{2, 4, 3, 1, 5}));
  EXPECT_FALSE(table->Reversed);

  table->SortLetter = 'C';
  int none = 0;
  table->SortNameOrder(2, none);
  EXPECT_EQ(OrderOf(*table, 2), (std::vector<int32_t>{3, 2, 4, 1, 5}));
  EXPECT_EQ(table->PrevSortLetter, 'A');
  EXPECT_EQ(table->LastSortLetter, 'C');

  table->SortNameOrder(1, none);  // table 1 is always by name
  EXPECT_EQ(OrderOf(*table, 1), (std::vector<int32_t>{2, 4, 3, 1, 5}));

  table->SortLetter = 'M';
  table->SortNameOrder(2, none);
  EXPECT_EQ(OrderOf(*table, 2), (std::vector<int32_t>{3, 2, 4, 1, 5})) << "manual order stays";
}

TEST(DatePricesNames, ExchangeSwapsOnlyListedEntries) {
  auto table = MakeNames({{"A", ""}, {"B", ""}, {"C", ""}});
  int i = 1;
  table->ExchangeOrder(2, i, 3);
  EXPECT_EQ(i, 3);
  EXPECT_EQ(OrderOf(*table, 2), (std::vector<int32_t>{3, 2, 1, 4}));
  table->ExchangeOrder(2, i, 4);
  EXPECT_EQ(OrderOf(*table, 2), (std::vector<int32_t>{3, 2, 1, 4}));
}

TEST(DatePricesNames, StoredOrdersAreTakenAsPermutations) {
  struct Case {
    std::vector<long long> stored;
    std::vector<int32_t> order;
    bool whole;
  };
  const Case cases[] = {
      {{4, 2, 1, 3}, {4, 2, 1, 3, 5}, true},          {{3, 3, 0, 9}, {3, 1, 2, 4, 5}, false},
      {{2, 4294967297LL, 1}, {2, 1, 3, 4, 5}, false}, {{4, 3}, {4, 3, 1, 2, 5}, false},
      {{6, 4, 3, 2, 1, 5}, {4, 3, 2, 1, 5}, false},  // an entry of a dropped name
  };
  auto table = MakeNames({{"A", ""}, {"B", ""}, {"C", ""}, {"D", ""}});
  for (const Case& c : cases) {
    EXPECT_EQ(table->TakeOrder(1, c.stored), c.whole) << c.stored.size();
    EXPECT_EQ(OrderOf(*table, 1), c.order) << c.stored.size();
  }
}

TEST(DatePricesNames, ClearingEmptiesEverything) {
  auto table = MakeNames({{"A", "X"}, {"B", "Y"}});
  int slot = 0;
  table->DateFindOrAdd("05Apr13", slot);
  table->SortLetter = 'A';
  table->SortNameOrder(2, slot);
  table->Clear();
  EXPECT_EQ(table->NameCount, 0);
  EXPECT_EQ(table->DateCount, 0);
  EXPECT_EQ(table->DateRow, TDatePricesRows());
  EXPECT_EQ(table->Names[1], TDatePricesName());
  EXPECT_EQ(table->SortLetter, 'M');
  EXPECT_EQ(table->LastSortLetter, 0);
  EXPECT_EQ(table->Order[2][1], 1);
}

}  // namespace
}  // namespace tw
