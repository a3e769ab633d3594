#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/BankCategories.h"

namespace tw {
namespace {

std::vector<std::string> CodesInOrder(const TBankCategories& c) {
  std::vector<std::string> codes;
  for (int pos = 1; pos <= c.Count(); ++pos) codes.push_back(c.Rec(c.OrderAt(pos)).Code);
  return codes;
}

TEST(BankCategoriesTest, StartsWithTheBuiltInCategories) {
  TBankCategories c;
  EXPECT_EQ(c.Count(), 10);
  EXPECT_EQ(c.Rec(0).Code, "-?-");
  EXPECT_EQ(c.Rec(6).Name, "Capital repaymt");
  EXPECT_EQ(c.Rec(10).Code, "Trnf");
  EXPECT_EQ(c.Sort.SortLetter, 'M');
  for (int pos = 1; pos <= 10; ++pos) EXPECT_EQ(c.OrderAt(pos), pos);
}

TEST(BankCategoriesTest, CodeUsedElsewhereIgnoresCaseAndPadding) {
  TBankCategories c;
  struct Case {
    const char* newCode;
    const char* oldCode;
    bool used;
  };
  for (const Case& k : {Case{"buy ", "", true}, Case{"BUY", "", true}, Case{"buy", "Buy", false},
                        Case{"Buy", "bUY  ", false}, Case{"Buys", "", false},
                        Case{"Sell", "Buy", true}, Case{"-?-", "", false}}) {
    EXPECT_EQ(c.CodeUsedElsewhere(k.newCode, k.oldCode), k.used)
        << "'" << k.newCode << "' old '" << k.oldCode << "'";
  }
  EXPECT_TRUE(c.NameUsedElsewhere("dividend", ""));
  EXPECT_FALSE(c.NameUsedElsewhere("dividend ", ""));
  EXPECT_FALSE(c.NameUsedElsewhere("Dividend", "DIVIDEND"));
}

TEST(BankCategoriesTest, InsertDeleteAndExchangeKeepTheOrderConsistent) {
  TBankCategories c;
  c.InsertCategory(1);
  c.Rec(11).Code = "Car";
  c.InsertCategory(3);
  c.Rec(12).Code = "Food";
  EXPECT_EQ(CodesInOrder(c),
            (std::vector<std::string>{"Car", "Buy", "Food", "Sell", "Rgts", "PPay", "Divi", "Cap",
                                      "Wdwl", "Dep", "Int", "Trnf"}));
  c.DeleteCategory(11);
  EXPECT_EQ(c.Count(), 11);
  EXPECT_EQ(c.Rec(11).Code, "Food");
  EXPECT_EQ(c.OrderAt(2), 11);
  int pos = 1;
  c.ExchangeCategoryOrder(pos, 2);
  EXPECT_EQ(pos, 2);
  EXPECT_EQ(c.Rec(c.OrderAt(1)).Code, "Food");
  while (c.Count() < TBankCategories::kCapacity) c.InsertCategory(c.Count() + 1);
  c.InsertCategory(1);
  EXPECT_EQ(c.Count(), 50);
  EXPECT_FALSE(c.AppendCategory("X", "x"));
}

TEST(BankCategoriesTest, SortByCodeTracksThePositionAndManualLeavesTheOrder) {
  TBankCategories c;
  ASSERT_TRUE(c.AppendCategory("Aaa", "First by code"));
  int position = 11;
  c.Sort.SortLetter = 'M';
  c.SortCategories(position);
  EXPECT_EQ(c.OrderAt(11), 11);
  c.Sort.SortLetter = 'A';
  c.SortCategories(position);
  EXPECT_EQ(CodesInOrder(c), (std::vector<std::string>{"Aaa", "Buy", "Cap", "Dep", "Divi", "Int",
                                                       "PPay", "Rgts", "Sell", "Trnf", "Wdwl"}));
  EXPECT_EQ(position, 1);
}

TEST(BankCategoriesTest, CompleteOrderListsEveryCategoryOnce) {
  EXPECT_EQ(CompleteOrder({3, 3, 0, 99, -1, 1}, 4), (std::vector<int>{3, 1, 2, 4}));
  EXPECT_EQ(CompleteOrder({}, 3), (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace tw
