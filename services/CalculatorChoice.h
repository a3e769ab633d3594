#pragma once
// Which calculator the program starts: the program named by the
// environment variable TW6_CALCULATOR when it is set, else the first of the
// desktop calculators found on the PATH.
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// configured: TW6_CALCULATOR's value, or nullptr when it is not set. A set
// value is the only candidate (a program name or path, used whole: it is
// no command line).
std::vector<std::string> CalculatorCandidates(const char* configured);

// The executable file that name stands for: a name holding "/" as it is,
// else the first match in the folders of pathList (separated by ":"). An
// empty entry is skipped rather than read as the current folder, so a
// program lying in whatever folder the user stands in is never started.
// Empty when there is none.
std::string FindProgram(const std::string& name, std::string_view pathList);

}  // namespace tw
