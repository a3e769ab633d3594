#pragma once
// The bank accounts that version 4 Portfolio files carry inside them. The
// reader keeps them here until they are converted into Bank files of their
// own.
#include <string>
#include <vector>

namespace tw {

struct TEmbeddedBankEntry {
  static constexpr int kTextChars = 24;

  int Account = 0;
  std::string Date;  // date text
  std::string Text;
  double Amount = 0;
};

struct TEmbeddedBankAccount {
  static constexpr int kNameChars = 20;

  std::string Name;
  double OpeningBalance = 0;
};

struct TPortfolioEmbeddedBank {
  static constexpr int kEntryCapacity = 2500;
  static constexpr int kAccountCapacity = 20;

  std::vector<TEmbeddedBankEntry> Entries;
  std::vector<TEmbeddedBankAccount> Accounts;

  bool Empty() const { return Entries.empty() && Accounts.empty(); }
};

}  // namespace tw
