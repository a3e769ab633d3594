#pragma once
// The first four command-line parameters. Parameter 1 is a file to open or
// "/a"; with "/a", parameter 2 names a data source and parameter 3 a number
// of days. The single-instance hand-over refills it with the parameters of
// a second start.
#include <array>
#include <string>
#include <vector>

namespace tw {

class TCmdParams {
 public:
  // Params[1..4]; element 0 is spare. Missing parameters are empty.
  std::array<std::string, 5> Params;

  // Copies parameters 1 to 4 of the process (argv[0] is the program).
  void ReadParams(int argc, const char* const* argv);
  // The same from a list of parameters without the program.
  void ReadParams(const std::vector<std::string>& params);
};

// The program's command line.
TCmdParams& CmdParams();

}  // namespace tw
