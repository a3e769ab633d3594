#pragma once
// What a Companies file on disc, text or binary, says of itself in its
// header, read without loading the file.
#include <filesystem>

#include "base/Status.h"
#include "data/DataFileHeader.h"

namespace tw {

// Reads the header of a Companies text file or of a binary price file
// (binary tells which). For a binary file Tag (lower-cased), Description,
// Locked, NextFile and PreviousFile are filled. A text file of another
// kind gives StatusCode::WrongKind with what was read of its header; a
// file that cannot be read, the system's reason.
TStatus ReadCompaniesFileHeader(const std::filesystem::path& path, TDataFileHeader& header,
                                bool& binary);

}  // namespace tw
