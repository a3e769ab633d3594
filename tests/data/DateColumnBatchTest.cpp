// Dates added to and taken from a price table within a batch leave every
// name's prices where the same steps one by one leave them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/DateArithmetic.h"
#include "data/CompaniesTestTable.h"
#include "data/DateColumnBatch.h"

namespace tw::test {
namespace {

constexpr int kNames = 4;

// Dates every other day from 04Jan10, so that there is room between them;
// each name with a price of its own at every date but a few.
std::unique_ptr<TDatePrices> Table(int dates) {
  std::vector<std::string> texts;
  for (int d = 0; d < dates; ++d) texts.push_back(AddDaysText("04Jan10", 2 * d));
  std::vector<TTestName> names;
  for (int n = 1; n <= kNames; ++n) {
    TTestName name{"Name " + std::to_string(n), "", {}};
    for (int d = 0; d < dates; ++d) name.prices.push_back(d % 97 == 5 ? 0 : n + d / 100.0);
    names.push_back(name);
  }
  auto table = std::make_unique<TDatePrices>();
  FillTable(*table, texts, names);
  EXPECT_EQ(table->ValueAt(kSeriesClose, kNames, dates), kNames + (dates - 1) / 100.0);
  return table;
}

std::string Describe(const TDatePrices& table) {
  std::string text = std::to_string(table.DateCount) + " dates";
  for (int s = 1; s <= kMaxDates; ++s) text += std::string(table.DateRow.CodeAt(s));
  for (int n = 1; n <= table.NameCount; ++n)
    for (int s = 1; s <= kMaxDates; ++s) text += std::string(table.Names[n].Close.CodeAt(s));
  return text;
}

struct StepsCase {
  const char* what;
  int dates;                                                   // of the table before the steps
  std::function<void(TDatePrices&, std::vector<int>&)> steps;  // notes the slots given
};

void Add(TDatePrices& table, const std::string& date, std::vector<int>& slots) {
  int slot = 0;
  table.DateFindOrAdd(date, slot);
  slots.push_back(slot);
}

TEST(DateColumnBatch, LeavesEveryNamesPricesWhereStepsOneByOneLeaveThem) {
  const StepsCase cases[] = {
      {"780 new dates after a full table's last, each pushing its oldest out", kMaxDates,
       [](TDatePrices& t, std::vector<int>& slots) {
         for (int d = 1; d <= kMaxDates; ++d) Add(t, AddDaysText("04Jan10", 2 * 779 + d), slots);
       }},
      {"dates between a full table's own, one older than all, one it holds", kMaxDates,
       [](TDatePrices& t, std::vector<int>& slots) {
         for (int d : {3, 301, 1001, 1557}) Add(t, AddDaysText("04Jan10", d), slots);
         Add(t, "01Jan10", slots);
         Add(t, AddDaysText("04Jan10", 40), slots);
       }},
      {"dates added to a table with room, some deleted and one moved", 100,
       [](TDatePrices& t, std::vector<int>& slots) {
         for (int d : {1, 7, 500, -3}) Add(t, AddDaysText("04Jan10", d), slots);
         t.DeleteDate(1);
         t.DeleteDate(50);
         t.DeleteDate(t.DateCount);
         int slot = 10;
         t.ChangeSlotDate(AddDaysText("04Jan10", 151), slot);
         slots.push_back(slot);
       }},
  };
  for (const StepsCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto plain = Table(c.dates), batched = Table(c.dates);
    std::vector<int> plainSlots, batchedSlots;
    c.steps(*plain, plainSlots);
    {
      const TDateColumnBatch batch(*batched, 2);
      c.steps(*batched, batchedSlots);
      // The batch's own name follows at once.
      for (int s = 1; s <= kMaxDates; ++s)
        ASSERT_EQ(batched->Names[2].Close.CodeAt(s), plain->Names[2].Close.CodeAt(s)) << s;
    }
    EXPECT_EQ(batchedSlots, plainSlots);
    EXPECT_EQ(Describe(*batched), Describe(*plain));
  }
}

}  // namespace
}  // namespace tw::test
