#pragma once
// The date-named price files already in a source's folder, as the Update
// list and Update list/files dialogs offer them: newest first, with the
// file that follows a download list's date found by its name.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The files of the folder with the extension (in any case) whose names,
// without the extension, read as dates in the date style, newest first;
// names of one date in name order. Date style 0 keeps every such file, in
// name order; so does datedOnly false, listing the files whose names are
// no date after the others.
std::vector<std::string> ListDatedFiles(const std::filesystem::path& folder,
                                        std::string_view extension, int dateStyle,
                                        bool datedOnly = true);

// The position (from 0) in a newest-first list of the file after the date
// that referenceName (ExpectedFileName of the list's date) names: walking
// from the newest while a name's leading characters sort above
// referenceName, one back where the walk met one that does not. 0 for an
// empty list.
std::size_t NextDateIndex(const std::vector<std::string>& newestFirst,
                          std::string_view referenceName);

// The n files from position last (from 1) of a newest-first list and older,
// oldest first; fewer where the list ends, none for n below 1.
std::vector<std::string> ListFiles(const std::vector<std::string>& newestFirst, int last, int n);

}  // namespace tw
