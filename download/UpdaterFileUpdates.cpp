#include "download/UpdaterFileUpdates.h"

#include "base/CurrentFile.h"
#include "base/FileKinds.h"

namespace tw {

namespace {

// Clears a flag for a call and puts it back after.
class TAskNotAgain {
 public:
  explicit TAskNotAgain(bool& asks) : asks_(asks) { asks_ = false; }
  ~TAskNotAgain() { asks_ = true; }
  TAskNotAgain(const TAskNotAgain&) = delete;
  TAskNotAgain& operator=(const TAskNotAgain&) = delete;

 private:
  bool& asks_;
};

}  // namespace

TFilesOutcome TUpdaterFileUpdates::UpdateCompanies(int source, const std::string& folder,
                                                   const std::string& fileName, bool allFiles) {
  TCompFilesResult result;
  {
    TAskNotAgain once(companies_.AsksSave);
    result = companies_.UpdateFiles(source, folder, allFiles, fileName);
  }
  if (!Current(fkCompanies).Loaded) gen_.Windows.ReleaseWindowsOfKind(fkCompanies);
  const int failed = result.NotSaved.Count() + static_cast<int>(result.NotLoaded.size());
  return {result.Stopped.empty(), result.Stopped, failed, result.Cancelled};
}

TFilesOutcome TUpdaterFileUpdates::UpdatePortfolios(int source, const std::string& folder,
                                                    const std::string& fileName, bool allFiles) {
  TUpdateFilesResult result;
  {
    TAskNotAgain once(portfolios_.AsksSave);
    result = portfolios_.UpdatePortfolioFiles(source, {}, allFiles, fileName, folder);
  }
  if (!Current(fkPortfolio).Loaded) gen_.Windows.ReleaseWindowsOfKind(fkPortfolio);
  return {result.Stopped.empty(), result.Stopped, result.NotSaved.Count(), result.Cancelled};
}

}  // namespace tw
