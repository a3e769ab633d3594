#include "download/UpdaterFileUpdates.h"

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/FlagScope.h"
#include "base/TextHelpers.h"

namespace tw {

namespace {

void AddSkipped(TFilesOutcome& outcome, const std::vector<std::string>& files,
                const std::string& why) {
  for (const std::string& file : files) outcome.Skipped.push_back(file + " (" + why + ")");
}

std::string Parted(const std::string& a, const std::string& b) {
  return a.empty() || b.empty() ? a + b : a + "; " + b;
}

}  // namespace

TFilesOutcome TUpdaterFileUpdates::UpdateCompanies(TRunContext& run, const std::string& folder,
                                                   const std::string& fileName, bool allFiles) {
  TCompFilesResult result;
  {
    // The caller asked the save question already.
    TFlagScope once(companies_.AsksSave, false);
    TFlagScope tells(companies_.TellsSummary, TellsSummary);
    result = companies_.UpdateFiles(run, folder, allFiles, fileName);
  }
  if (!Current(fkCompanies).Loaded) gen_.Windows.ReleaseWindowsOfKind(fkCompanies);
  TFilesOutcome outcome;
  outcome.Ran = result.Stopped.empty();
  outcome.Stopped = result.Stopped;
  outcome.Failed = result.NotSaved.Count() + static_cast<int>(result.NotLoaded.size());
  outcome.FailedWhy =
      Parted(result.NotSaved.Line(),
             result.NotLoaded.empty() ? "" : "Not loaded: " + JoinNames(result.NotLoaded));
  outcome.Cancelled = result.Cancelled;
  outcome.Updated = result.Updated;
  outcome.NotKept = result.NotKept;
  AddSkipped(outcome, result.Locked, "locked");
  AddSkipped(outcome, result.NoRoom, "the date is older than every date held");
  return outcome;
}

TFilesOutcome TUpdaterFileUpdates::UpdatePortfolios(TRunContext& run, const std::string& folder,
                                                    const std::string& fileName, bool allFiles) {
  TUpdateFilesResult result;
  {
    TFlagScope once(portfolios_.AsksSave, false);
    TFlagScope tells(portfolios_.TellsSummary, TellsSummary);
    result = portfolios_.UpdatePortfolioFiles(run, {}, allFiles, fileName, folder);
  }
  if (!Current(fkPortfolio).Loaded) gen_.Windows.ReleaseWindowsOfKind(fkPortfolio);
  TFilesOutcome outcome;
  outcome.Ran = result.Stopped.empty();
  outcome.Stopped = result.Stopped;
  outcome.Failed = result.NotSaved.Count() + static_cast<int>(result.NotLoaded.size());
  outcome.FailedWhy =
      Parted(result.NotSaved.Line(),
             result.NotLoaded.empty() ? "" : "Not loaded: " + JoinNames(result.NotLoaded));
  outcome.Cancelled = result.Cancelled;
  outcome.Updated = result.Updated;
  AddSkipped(outcome, result.Locked, "locked");
  AddSkipped(outcome, result.Skipped, "older than version 5");
  return outcome;
}

}  // namespace tw
