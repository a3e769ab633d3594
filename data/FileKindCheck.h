#pragma once
// Telling a file of another kind by its header alone, before a load reads
// the file whole: a large file of another kind is then refused at once.
#include <filesystem>
#include <string>

#include "base/FileOps.h"
#include "base/Status.h"

namespace tw {

// WrongKind when the file's first bytes show that it is no
// Portfolio, Companies (text or binary) or Bank file of the kind: in the
// kind's own words ("this is not a Portfolio file"), or saying that its
// lines end in LF alone when it is a file of the kind written that way. Ok
// otherwise, also when the header cannot be read: the load that follows
// tells why.
TStatus CheckFileKindByHeader(int kind, const std::filesystem::path& path);

// Reads the whole file for a load of the kind, from one opening of it:
// a file whose first bytes show that it is not of the kind is refused
// as CheckFileKindByHeader refuses it, before the rest is read. Otherwise
// as ReadWholeFile, opened too.
TStatus ReadFileOfKind(int kind, const std::filesystem::path& path, std::string& bytes,
                       FileInfo* opened = nullptr);

}  // namespace tw
