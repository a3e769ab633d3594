#pragma once
// How a download ended, as the run that made it hands it back.
#include <string>
#include <vector>

namespace tw {

struct TDownloadOutcome {
  bool Failed = false;
  // A stored login changed: the Download settings must be saved.
  bool CredentialsChanged = false;
  std::string Reason;  // why it failed, in words
  // When the only files that failed were answered "not found": those
  // files; the others arrived.
  std::vector<std::string> NotFound;
};

}  // namespace tw
