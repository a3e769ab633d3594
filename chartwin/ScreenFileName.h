#pragma once
// The name a chart screen file is plotted for: the first name it stores.
#include <filesystem>
#include <string>

namespace tw {

// Empty when the file stores no name, cannot be read or is damaged.
std::string ScreenFileFixedName(const std::filesystem::path& file);

}  // namespace tw
