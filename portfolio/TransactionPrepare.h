#pragma once
// What the Transaction dialog works out about a record as it prepares and
// lays itself out: the Bank file it proposes and the old holding that a
// consolidation shows in place of a price.
#include <string>
#include <string_view>

#include "data/Portfolio.h"

namespace tw {

// The Bank file a transaction posts to unless the user chooses another,
// as a name without extension of at most 16 characters, "-" for none.
// Editing (mode 1) or deleting (2) keeps the record's own; adding (0)
// proposes the loaded Bank file (`loadedBank`, empty when none is loaded),
// else the Portfolio's first associated Bank file.
std::string ProposedBankFile(int mode, std::string_view linkedFile, std::string_view loadedBank,
                             const TAssocFiles& bankFiles);

// The holding a consolidation replaces: 0 without a security; with a date,
// the number held before the transaction in date order (leaving out the
// transaction itself as it was stored, `prepared`); without a date, the
// security's current holding.
double ConsolidationOldHolding(const TPortfolio& portfolio, const TTransactionRec& prepared,
                               const TTransactionRec& record, bool byTime);

}  // namespace tw
