#pragma once
// The name a chart screen file is plotted for: the first name it stores,
// read from the beginning of the file alone.
#include <filesystem>
#include <optional>
#include <string>

namespace tw {

// Empty when the file stores no name; nothing when it cannot be read or its
// beginning is not a screen file's. Damage further on is for the load to
// find.
std::optional<std::string> ScreenFileStoredName(const std::filesystem::path& file);

}  // namespace tw
