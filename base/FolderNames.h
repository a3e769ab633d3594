#pragma once
// The names a folder holds, read straight from the system's listing: a
// sweep that looks at every name of a folder on each open needs no more
// than the names, and no description of each entry.
#include <filesystem>
#include <functional>
#include <string_view>

namespace tw {

// Calls each(name) for every name in the folder except "." and "..", in
// the listing's order, files and folders alike. 0, or the errno value of
// why the folder could not be listed to its end; the names read before a
// failure have been handed on.
int ForEachName(const std::filesystem::path& folder,
                const std::function<void(std::string_view name)>& each);

}  // namespace tw
