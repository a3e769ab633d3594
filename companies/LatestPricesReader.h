#pragma once
// The prices of every name of a Companies file at one date, as
// TCompanies::ReadLatestPrices reads them, taking from each name only the
// price row that holds the chosen date slot. Files whose layout does not
// allow that (a binary price file, a version other than the current one, a
// file with more names than a table holds) are left to the full reader.
#include <filesystem>
#include <optional>

#include "data/CompaniesFileReading.h"

namespace tw {

// Nothing when the file is to be read in full, also when it cannot be read
// (so that the full reader tells why); otherwise what the full reader
// would give for a file on disc (not the loaded one) with this date limit
// and a maximum age of 99,999 days. It touches nothing but the file and
// its result, so several threads may read files with it at once.
std::optional<TLatestPrices> ReadLatestPricesQuickly(const std::filesystem::path& path,
                                                     double dateLimit);

}  // namespace tw
