#include "data/BankAccount.h"

#include "base/FileKinds.h"
#include "settings/OptOperation.h"

namespace tw {

TBankAccount& BankAccount() {
  static TBankAccount account;
  return account;
}

TBankAccount::TBankAccount() { Reset(); }

void TBankAccount::SetCurrencyName(std::string_view name) {
  currencyName_ = std::string(name.substr(0, TBankTransactions::kCurrencyNameChars));
  Transactions.CurrencyName = currencyName_;
}

void TBankAccount::SetCurrencySymbol(std::string_view symbol) {
  currencySymbol_ = std::string(symbol.substr(0, TBankTransactions::kCurrencySymbolChars));
  Transactions.CurrencySymbol = currencySymbol_;
}

void TBankAccount::Reset() {
  SetCurrencyName(kDefaultBankCurrencyName);
  SetCurrencySymbol(kDefaultBankCurrencySymbol);
  Transactions.Clear();
  Transactions.Balance = 0;
  Transactions.Sort = TBankSortState{};
  Transactions.Sort.SortLetter = 'D';
  Transactions.SetDeleteBeforeDate(DeletionDates.BankDate);
  Categories.Reset();
  NameList.clear();
}

void TBankAccount::FillList(int type) {
  NameList.clear();
  for (int pos = 1; pos <= Categories.Count(); ++pos) {
    const TBankCategoryRec& category = Categories.Rec(Categories.OrderAt(pos));
    NameList.push_back(type == 2 ? category.Code : category.Name);
  }
}

void TBankAccount::FillListWithAll(int type) {
  FillList(type);
  NameList.insert(NameList.begin(), std::string(kAllEntries));
}

TBankEntryDelay TBankAccount::EntryDelay(std::string_view) const { return {}; }

void TBankAccount::ReadPostingSettings(std::string_view, int& number, bool& flag) const {
  number = 0;
  flag = false;
}

}  // namespace tw
