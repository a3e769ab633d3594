#pragma once
// What the tests of postings into Bank files share: a Bank controller that
// counts its refreshes, and the entries of an account or a file as lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/NumberFormat.h"
#include "data/BankAccount.h"
#include "data/BankFile.h"
#include "services/Controllers.h"

namespace tw::test {

class RefreshCountingBank : public TBankController {
 public:
  void Refresh() override { ++refreshes; }
  void RefreshCaptions() override {}
  void OpenTransactions() override {}
  void OpenTransactionsReport() override {}
  int refreshes = 0;
};

// The entries of a Bank account as "date category description amount",
// sorted, with its balance last.
inline std::vector<std::string> EntriesOf(const TBankTransactions& t) {
  std::vector<std::string> lines;
  for (int n = 1; n <= t.Count(); ++n) {
    const TBankTransactionRec& r = t.Rec(n);
    lines.push_back(r.Date + " " + std::to_string(r.Category) + " " + r.Description + " " +
                    FormatReal(0, 2, r.Amount));
  }
  std::sort(lines.begin(), lines.end());
  lines.push_back("balance " + FormatReal(0, 2, t.Balance));
  return lines;
}

inline std::vector<std::string> EntriesOfFile(const std::filesystem::path& path) {
  TBankAccount account;
  EXPECT_TRUE(LoadBankFile(account, path).Status.ok()) << path;
  return EntriesOf(account.Transactions);
}

inline bool Holds(const std::vector<std::string>& entries, const std::string& entry) {
  return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

}  // namespace tw::test
