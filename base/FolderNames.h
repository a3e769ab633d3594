#pragma once
// The names a folder holds, read straight from the system's listing: a
// sweep that looks at every name of a folder on each open needs no more
// than the names and what the listing says of each.
#include <filesystem>
#include <functional>
#include <string_view>

namespace tw {

// What the listing says an entry is. Some file systems do not say
// (Unknown); the entry itself tells then.
enum class TListedAs { File, Link, Other, Unknown };

// Calls each(name, as) for every name in the folder except "." and "..",
// in the listing's order. 0, or the errno value of why the folder could
// not be listed to its end; the names read before a failure have been
// handed on.
int ForEachName(const std::filesystem::path& folder,
                const std::function<void(std::string_view name, TListedAs as)>& each);

}  // namespace tw
