#pragma once
// The Bank document: one bank account with its categorised transactions,
// categories, balance and currency, held in memory for the one open Bank
// file (BankAccount()). It also reads other Bank files on disc: their
// summary, one transaction, and their transactions or categories to copy.
#include <string>
#include <string_view>
#include <vector>

#include "data/BankCategories.h"
#include "data/BankTransactions.h"

namespace tw {

struct TBankFileImage;

inline constexpr std::string_view kDefaultBankCurrencyName = "Sterling";
inline constexpr std::string_view kDefaultBankCurrencySymbol = "\xA3";  // the pound sign
inline constexpr std::string_view kAllEntries = "All Entries";

// What the Open File dialog and the Portfolio windows show of a Bank file.
struct TBankFileSummary {
  std::string Description;
  std::string CurrencyName;
  double Balance = 0;
  std::string CurrencySymbol;
  bool Locked = false;
};

// How many days after a transaction its bank entry is dated.
struct TBankEntryDelay {
  int Days = 0;
  bool CalendarDays = false;  // else working days
};

class TBankAccount {
 public:
  TBankAccount();

  const std::string& CurrencyName() const { return currencyName_; }
  const std::string& CurrencySymbol() const { return currencySymbol_; }
  // Set in the account and in its transactions, cut to 16 and 2 characters.
  void SetCurrencyName(std::string_view name);
  void SetCurrencySymbol(std::string_view symbol);

  TBankTransactions Transactions;
  TBankCategories Categories;
  // Hands category lists to pickers.
  std::vector<std::string> NameList;

  // An empty account: currency "Sterling" and the pound sign, balance 0, no
  // transactions (sort letter 'D'), the Bank deletion date of the options,
  // the built-in categories in order (letter 'M') and nothing pending.
  void Reset();

  // NameList := the category names (type 1) or codes (type 2) in display
  // order; FillListWithAll puts "All Entries" first.
  void FillList(int type);
  void FillListWithAll(int type);

  // Every Bank file is entered without delay here.
  TBankEntryDelay EntryDelay(std::string_view fileName) const;
  void ReadPostingSettings(std::string_view fileName, int& number, bool& flag) const;

  // The summary of the Bank file of that name: from memory when it is the
  // loaded file (locked is left as it is), else from the file in the Banks
  // folder; "  [File not found]", "?" and 0 when it cannot be read.
  void ReadSummaryOfFile(std::string_view fileName, TBankFileSummary& summary) const;
  // The number of the first transaction equal to record in the Bank file
  // of that name on disc; 0 when none, when the file cannot be read or when
  // the Banks folder cannot be written.
  int FindTransactionInFile(std::string_view fileName, const TBankTransactionRec& record) const;

  // Type 0: transactions, type 1: categories (NameList gets them as
  // code + ": " + name). ListFromBankFile only lists; CopyFromBankFile also
  // copies the category named (or every one for "All Entries"), or every
  // transaction. False, after telling the user, when the file is no Bank
  // file or cannot be read, when a single category's code is in use, or
  // when the transactions do not fit.
  void ListFromBankFile(const std::string& path, int type);
  bool CopyFromBankFile(const std::string& path, int type, std::string_view name);

 private:
  bool ReadFromBankFile(const std::string& path, int type, bool copy, std::string_view name);
  bool CopyTransactions(const TBankFileImage& image, bool copy);
  bool CopyCategories(const TBankFileImage& image, bool copy, std::string_view name);

  std::string currencyName_;
  std::string currencySymbol_;
};

// The account of the open Bank file.
TBankAccount& BankAccount();

}  // namespace tw
