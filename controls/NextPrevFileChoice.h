#pragma once
// The rules of the next and previous file chooser: the kinds it takes, its
// title and the names it offers.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Capacity of the chosen and current file names with their extension: a
// file name of the full 16 characters and its ".pr7" are kept whole.
constexpr std::size_t kChosenFileNameLength = 16 + 4;

// Kinds 1 to 4 are taken; any other gives Companies (2).
int NextPrevKind(int kind);

// "Select Next Companies File", "Select Previous Bank File".
std::string NextPrevTitle(bool next, int kind);

// "*.pr7" for Companies.
std::string KindFileMask(int kind);

// The folder's files of the mask, without the current file (compared
// exactly) and without names a data file cannot spell, sorted as the Open
// File dialog sorts them.
std::vector<std::string> NextPrevChoices(const std::filesystem::path& folder, std::string_view mask,
                                         std::string_view currentFile);

}  // namespace tw
