#pragma once
// The price-history download as a chart window asks for it: the names of
// its screen, the one to start with and the Companies file that name came
// from go in; whether the download failed and whether the user changed the
// download settings come out. The download part of the program binds it.
#include <string>
#include <vector>

namespace tw {

struct TPriceHistoryRequest {
  std::vector<std::string> Names;
  std::string ActiveName;
  std::string CompaniesFile;  // without extension
};

struct TPriceHistoryResult {
  bool Failed = false;
  bool CredentialsChanged = false;
};

class TPriceHistoryPort {
 public:
  virtual ~TPriceHistoryPort() = default;
  virtual TPriceHistoryResult Download(const TPriceHistoryRequest& request) = 0;
};

}  // namespace tw
