#pragma once
// The twdump command: prints data files of the program as readable text.
#include <ostream>
#include <string>
#include <vector>

namespace tw::dump {

// Runs twdump with its arguments (without the program's name), printing to
// out and err. Each file that cannot be read gives one line on err naming
// the file and the reason. Returns the exit status: 0 when every file was
// printed, 1 when one could not be, 2 for a wrong command line.
int RunTwdump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tw::dump
