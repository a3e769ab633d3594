#pragma once
// Files named inside documents (a linked Bank file, a transfer's other
// account, a totals Companies file): where they are on disc, and the one
// decision whether such a file is the open file of its kind. Postings,
// transfers, copies and summaries all ask here, so an entry never goes
// into the disc copy of a file that is open with changes not yet saved.
#include <filesystem>
#include <string_view>

namespace tw {

// The file that a name stored in a document names: the name with the
// kind's extension in the kind's normal folder (NamedFileInFolder). Empty
// when the name is empty, "-" or not a plain base name.
std::filesystem::path NamedFilePath(int kind, std::string_view name);

// Whether path is the kind's open file: the same file once both paths are
// resolved (links followed, "." and ".." gone). False when no file of the
// kind is loaded.
bool IsOpenFilePath(int kind, const std::filesystem::path& path);

// Whether the file a document names (see NamedFilePath) is the kind's open
// file. A name with no file behind it yet matches an open file of that
// name in the normal folder (a new file not saved yet).
bool IsOpenFile(int kind, std::string_view name);

}  // namespace tw
