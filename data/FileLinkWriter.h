#pragma once
// Writing the next or previous file that a Portfolio or Companies file on
// disc names in its header, beside the readers of those links
// (TCompanies::ReadNextPrevFiles, TPortfolio::ReadNextPrevOfFile). Only
// that header line changes: every other byte of the file stays as it was,
// so a file of an older version is not converted and nothing the program
// holds in memory is touched. The loaded file of a kind is not written
// here: its links live in its current-file record until it is saved.
#include <filesystem>
#include <string_view>

#include "base/Status.h"

namespace tw {

enum class TFileLink { Next, Previous };

// Sets the link of the file of kind (fkPortfolio or fkCompanies) at path to
// name (a plain base name without extension, at most 16 characters; empty
// for none) through the safe writer. Refused, with the file as it was, for
// a name that is not plain, a locked file, a file of another kind or of a
// version without links; a failure to read or write says why.
TStatus WriteFileLink(int kind, const std::filesystem::path& path, TFileLink link,
                      std::string_view name);

}  // namespace tw
