#pragma once
// The case of the long names in code/name files, which suppliers send in
// capitals.
#include <string>
#include <string_view>

namespace tw {

// The name with a capital at the start of each word and the usual
// exceptions ("BRITISH AMERICAN TOBACCO PLC" is "British American Tobacco
// plc", "O'NEILL'S" is "O'Neill's", "UK" and "TV" stay capitals).
std::string CapitaliseLongName(std::string_view name);

}  // namespace tw
