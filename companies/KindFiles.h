#pragma once
// The data files of one kind in a folder.
#include <filesystem>
#include <string>
#include <vector>

namespace tw {

// The files of the folder with the kind's extension, matched without
// regard to case, in name order; none for an empty or missing folder.
std::vector<std::filesystem::path> FilesOfKindIn(const std::string& folder, int kind);

}  // namespace tw
