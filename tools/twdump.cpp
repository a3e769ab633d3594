// twdump: prints data files of the program as readable text (see
// tools/dump/Twdump.h; "twdump --help" tells how).
#include "tools/dump/Twdump.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  return tw::dump::RunTwdump(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
