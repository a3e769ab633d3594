/*
 * Both functions only read what they are given, and answer with a fallback ("-" or 0) where there
 * is nothing to propose or show.
 */
#include "portfolio/TransactionPrepare.h"

namespace tw {

std::string ProposedBankFile(int mode, std::string_view linkedFile, std::string_view loadedBank,
                             const TAssocFiles& bankFiles) {
  std::string_view name = linkedFile;
  if (mode == 0) {
    name = !loadedBank.empty()     ? loadedBank
           : bankFiles.Count() > 0 ? std::string_view(bankFiles.Rec(1).FileName)
                                   : std::string_view();
  }
  // Reached with an empty name when adding finds no Bank file, or when the record itself links
  // none.
  if (name.empty()) return "-";
  return std::string(name.substr(0, TTransactionRec::kFileChars));
}

double ConsolidationOldHolding(const TPortfolio& portfolio, const TTransactionRec& prepared,
                               const TTransactionRec& record, bool byTime) {
  const int security = record.Security;
  // Securities count from 1, so 0 means none chosen.
  if (security < 1 || security > portfolio.Securities.Count()) return 0;
  if (record.DateText.empty()) return portfolio.Securities.Rec(security).Holding;
  return portfolio.Transactions.NumberHeldBefore(prepared, record, byTime);
}

}  // namespace tw
