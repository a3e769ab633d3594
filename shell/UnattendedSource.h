#pragma once
// The unattended run "/a <source>": the named data source's download list
// is updated with nobody there to answer, and the program then closes.
// The run's outcome becomes the program's exit status.
#include <string>

namespace tw {

class TDownController;

// Exit statuses of the program.
enum TExitCode : int {
  kExitDone = 0,
  kExitNotPutTogether = 1,  // a hook or port the program needs is bound to nothing
  kExitNoDisplay = 2,       // no graphical display answered
  kExitNoSuchSource = 3,    // "/a": no data source has that name
  kExitNoDownloads = 4,     // "/a": no download controller is bound (a run without one)
  kExitUpdateFailed = 5,    // "/a": the update did not complete
  kExitDaysSkipped = 6,     // "/a": done, but days the server does not have were skipped
};

struct TUnattendedResult {
  int exitCode = kExitDone;
  std::string problem;  // one line for standard error; empty when done
  std::string summary;  // one line for standard output: what the update did
};

// True when parameter 1 asks for an unattended run ("/a" in any case).
bool IsUnattendedRun();

// The run, for CmdParams' parameter 2 (matched on its first 16 characters
// without regard to case; parameter 3 stays in CmdParams for the download
// list). Sets BatchMode. The source's window runs its "&Complete update..."
// command when that is enabled, else "&Update list and files...". A file
// the run changed and could not save fails it, named; the close asks
// nothing about it.
TUnattendedResult RunUnattendedSource(TDownController* down);

}  // namespace tw
