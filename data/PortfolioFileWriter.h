#pragma once
// Writing a Portfolio file, always in the current version ("AC7",
// revision "D"). The bytes are built in memory and written through the
// safe file writer, so a failed save never leaves half a file.
#include <filesystem>
#include <string>

#include "core/TextWriter.h"

namespace tw {

class TPortfolio;

// The file's bytes: the pending sorts run and the value totals are
// computed first; the header comes from the current Portfolio file's state
// (description, lock, next and previous file). Refused (see TTextWriter)
// when the Portfolio holds what the file cannot.
TFileBytes PortfolioFileBytes(TPortfolio& p);

// Writes p to path and returns a WriteResult: 0 written (the Portfolio is
// then marked saved), 1 the file could not be created or written (also for
// an empty path), 2 the disc is full. The previous file stays as it was
// unless 0 is returned; nothing is written when the bytes are refused.
int SavePortfolioFile(TPortfolio& p, const std::filesystem::path& path);
// The same for the current Portfolio, Portfolio().
int SavePortfolioFile(const std::filesystem::path& path);

}  // namespace tw
