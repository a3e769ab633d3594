#pragma once
// File names that a data file names (a Portfolio's totals Companies file,
// the Bank files its entries are posted to, its associated files, the next
// and previous file, the Companies files of the names index) are looked up
// in a data folder, so only a plain base name may come from the file. Such
// a name is Windows-1252 text; the disc spells it in its own encoding.
#include <filesystem>
#include <string_view>

namespace tw {

// A character no name that is joined to a folder may hold: "/", "\" or a
// control character.
bool IsFolderBreakingChar(char c);

// A name without folder: no "/" or "\", no "..", no control character.
// The empty name and "-" (no file) are plain.
bool IsPlainBaseName(std::string_view name);

// The file that a data file names: fileName and the extension (without its
// point) in the folder, found there without regard to case, else as the
// disc spells the name. Empty for no file ("" or "-") and for a name that
// is not a plain base name.
std::filesystem::path NamedFileInFolder(const std::filesystem::path& folder,
                                        std::string_view fileName, std::string_view extension);

}  // namespace tw
