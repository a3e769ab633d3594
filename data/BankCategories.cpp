#include "data/BankCategories.h"

#include <algorithm>

#include "base/GeneralSort.h"
#include "base/TextCompare.h"
#include "base/TextHelpers.h"

namespace tw {

namespace {

struct BuiltIn {
  std::string_view code;
  std::string_view name;
};

constexpr std::array<BuiltIn, TBankCategories::kBuiltIn + 1> kBuiltInCategories = {{
    {"-?-", "Unclassified"},
    {"Buy", "Security bought"},
    {"Sell", "Security sold"},
    {"Rgts", "Rights issue"},
    {"PPay", "Part payment"},
    {"Divi", "Dividend"},
    {"Cap", "Capital repaymt"},
    {"Wdwl", "Cash withdrawal"},
    {"Dep", "Cash deposit"},
    {"Int", "Interest payment"},
    {"Trnf", "Transfer"},
}};

std::string Cut(std::string_view text, std::size_t length) {
  return std::string(text.substr(0, length));
}

}  // namespace

TBankCategories::TBankCategories() { Reset(); }

void TBankCategories::Reset() {
  for (auto& record : records_) record = TBankCategoryRec{};
  for (int n = 0; n <= kBuiltIn; ++n)
    records_[n] = {std::string(kBuiltInCategories[n].code),
                   std::string(kBuiltInCategories[n].name)};
  count_ = kBuiltIn;
  for (int pos = 0; pos <= kCapacity + 1; ++pos) order_[pos] = pos;
  Sort = TBankSortState{};
}

TBankCategoryRec& TBankCategories::Rec(int n) {
  return n >= 0 && n <= kCapacity ? records_[n] : records_[0];
}

const TBankCategoryRec& TBankCategories::Rec(int n) const {
  return n >= 0 && n <= kCapacity ? records_[n] : records_[0];
}

int TBankCategories::OrderAt(int pos) const { return pos >= 1 && pos <= count_ ? order_[pos] : 0; }

bool TBankCategories::AppendCategory(std::string_view code, std::string_view name) {
  if (count_ >= kCapacity) return false;
  ++count_;
  records_[count_] = {Cut(code, TBankCategoryRec::kCodeChars),
                      Cut(name, TBankCategoryRec::kNameChars)};
  order_[count_] = count_;
  order_[count_ + 1] = count_ + 1;
  return true;
}

std::vector<int> CompleteOrder(const std::vector<int>& numbers, int count) {
  std::vector<bool> listed(static_cast<std::size_t>(std::max(count, 0)) + 1, false);
  std::vector<int> order;
  for (int number : numbers) {
    if (number < 1 || number > count || listed[number]) continue;
    listed[number] = true;
    order.push_back(number);
  }
  for (int number = 1; number <= count; ++number)
    if (!listed[number]) order.push_back(number);
  return order;
}

void TBankCategories::SetOrder(const std::vector<int>& numbers) {
  const std::vector<int> order = CompleteOrder(numbers, count_);
  std::copy(order.begin(), order.end(), order_.begin() + 1);
  order_[count_ + 1] = count_ + 1;
}

bool TBankCategories::CodeUsedElsewhere(std::string_view newCode, std::string_view oldCode) const {
  constexpr int width = TBankCategoryRec::kCodeChars;
  const std::string wanted = PadToWidth(newCode, width);
  const std::string old = PadToWidth(oldCode, width);
  for (int n = 1; n <= count_; ++n) {
    const std::string code = PadToWidth(records_[n].Code, width);
    if (SameText(code, wanted) && !SameText(code, old)) return true;
  }
  return false;
}

bool TBankCategories::NameUsedElsewhere(std::string_view newName, std::string_view oldName) const {
  for (int n = 1; n <= count_; ++n) {
    const std::string& name = records_[n].Name;
    if (SameText(name, newName) && !SameText(name, oldName)) return true;
  }
  return false;
}

void TBankCategories::InsertCategory(int pos) {
  if (count_ >= kCapacity) return;
  pos = std::clamp(pos, 1, count_ + 1);
  ++count_;
  records_[count_] = TBankCategoryRec{};
  std::move_backward(order_.begin() + pos, order_.begin() + count_, order_.begin() + count_ + 1);
  order_[pos] = count_;
  order_[count_ + 1] = count_ + 1;
}

void TBankCategories::DeleteCategory(int n) {
  if (n < 1 || n > count_) return;
  std::move(records_.begin() + n + 1, records_.begin() + count_ + 1, records_.begin() + n);
  records_[count_] = TBankCategoryRec{};
  auto end = std::remove(order_.begin() + 1, order_.begin() + count_ + 1, n);
  std::for_each(order_.begin() + 1, end, [n](int& number) {
    if (number > n) --number;
  });
  --count_;
  order_[count_ + 1] = count_ + 1;
}

void TBankCategories::ExchangeCategoryOrder(int& i, int j) {
  if (i < 1 || i > count_ || j < 1 || j > count_) return;
  std::swap(order_[i], order_[j]);
  i = j;
}

void TBankCategories::SortCategories(int& position) {
  Sort.BeginSort();
  if (Sort.SortLetter == 'M') return;
  const int kept = OrderAt(position);
  TGeneralSort& sorter = GeneralSort();
  for (int n = 1; n <= count_; ++n) sorter.Names[n] = records_[n].Code;
  for (int pos = 1; pos <= count_; ++pos) sorter.Index[pos] = order_[pos];
  sorter.SortNames(1, count_, false);
  for (int pos = 1; pos <= count_; ++pos) {
    order_[pos] = sorter.Index[pos];
    if (order_[pos] == kept) position = pos;
  }
}

}  // namespace tw
