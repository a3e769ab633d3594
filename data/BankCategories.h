#pragma once
// The categories of a Bank account: records 0..Count (at most 50) and one
// order table giving the display order. Records 0..10 are built in and
// never stored: 0 is the category of an unclassified entry and 1..10 are
// the ones the Portfolio posts with ("Buy", "Sell", "Divi" ...).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/BankSortState.h"

namespace tw {

struct TBankCategoryRec {
  static constexpr std::size_t kCodeChars = 4;
  static constexpr std::size_t kNameChars = 16;

  std::string Code;
  std::string Name;
};

// A display order of the numbers 1..count made from one read from a file:
// entries outside that range and repeats are dropped, and the missing
// numbers follow in record order, so every category is listed exactly once.
std::vector<int> CompleteOrder(const std::vector<int>& numbers, int count);

class TBankCategories {
 public:
  static constexpr int kCapacity = 50;
  static constexpr int kBuiltIn = 10;

  TBankCategories();

  // 'M' keeps the user's order; any other letter sorts by code.
  TBankSortState Sort;

  int Count() const { return count_; }
  // Record n, 0..50; record 0 stands in for any number outside that range.
  TBankCategoryRec& Rec(int n);
  const TBankCategoryRec& Rec(int n) const;
  // The record number at display position pos (1..Count), 0 outside.
  int OrderAt(int pos) const;

  // The built-in categories only, in record order, sort letter 'M'.
  void Reset();
  // Appends a category as number Count + 1 at the end of the display order;
  // false at 50. Codes and names are cut to their fields.
  bool AppendCategory(std::string_view code, std::string_view name);
  // Installs a display order read from a file (see CompleteOrder).
  void SetOrder(const std::vector<int>& numbers);

  // Whether a listed category's code, padded or cut to 4 characters, is new
  // (likewise padded) but not old; without regard to case.
  bool CodeUsedElsewhere(std::string_view newCode, std::string_view oldCode) const;
  // The same for names, unpadded.
  bool NameUsedElsewhere(std::string_view newName, std::string_view oldName) const;

  // Nothing at 50: a cleared category, number Count + 1, listed at
  // display position pos (1..Count + 1); later positions move down.
  void InsertCategory(int pos);
  // Removes category n (1..Count): later records move down one number, its
  // entry leaves the order and higher numbers in it drop by one. The caller
  // renumbers the transactions.
  void DeleteCategory(int n);
  // Swaps display positions i and j (both 1..Count); i := j.
  void ExchangeCategoryOrder(int& i, int j);
  // Any letter but 'M' sorts the display order by code, ascending; position
  // follows its category.
  void SortCategories(int& position);

 private:
  std::array<TBankCategoryRec, kCapacity + 1> records_;
  // order_[pos] for pos 1..Count; order_[Count + 1] holds Count + 1.
  std::array<int, kCapacity + 2> order_{};
  int count_ = 0;
};

}  // namespace tw
