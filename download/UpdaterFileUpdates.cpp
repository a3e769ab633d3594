/*
 * Runs the Companies or Portfolio updater for one day and translates its result into the common
 * outcome that the list's run reads. OutcomeOf maps the fields both results share, and each method
 * then adds the reasons for skipping that only its own updater reports.
 */
#include "download/UpdaterFileUpdates.h"

#include <utility>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/TextHelpers.h"

namespace tw {

namespace {

// The reason becomes part of the entry, as in "name (locked)", and the run's summary compares
// whole entries when it drops repeats.
void AddSkipped(TFilesOutcome& outcome, const std::vector<std::string>& files,
                const std::string& why) {
  for (const std::string& file : files) outcome.Skipped.push_back(file + " (" + why + ")");
}

// The separator appears only between two texts that both say something.
std::string Parted(const std::string& a, const std::string& b) {
  return a.empty() || b.empty() ? a + b : a + "; " + b;
}

// What either updater's run over files did, as the list's run reads it;
// the locked files are skipped.
template <typename Result>
TFilesOutcome OutcomeOf(const Result& result) {
  TFilesOutcome outcome;
  // Only a stop reason makes Ran false; a cancelled run without one still counts as run, and its
  // updated files are counted.
  outcome.Ran = result.Stopped.empty();
  outcome.Stopped = result.Stopped;
  // Files not saved and files not loaded count together: two of the first and one of the second
  // give 3.
  outcome.Failed = result.NotSaved.Count() + static_cast<int>(result.NotLoaded.size());
  outcome.FailedWhy =
      Parted(result.NotSaved.Line(),
             result.NotLoaded.empty() ? "" : "Not loaded: " + JoinNames(result.NotLoaded));
  outcome.Cancelled = result.Cancelled;
  outcome.Updated = result.Updated;
  AddSkipped(outcome, result.Locked, "locked");
  return outcome;
}

}  // namespace

TFilesOutcome TUpdaterFileUpdates::UpdateCompanies(TRunContext& run, const TListDay& day,
                                                   const std::string& folder,
                                                   const std::string& fileName, bool allFiles,
                                                   TFilesRunOptions options) {
  TCompFilesResult result = companies_.UpdateFiles(run, day, folder, allFiles, fileName, options);
  // Checked once the updater has returned, so it goes by the state the run left: windows of this
  // kind are released when no current Companies file is loaded any more.
  if (!Current(fkCompanies).Loaded) gen_.Windows.ReleaseWindowsOfKind(fkCompanies);
  TFilesOutcome outcome = OutcomeOf(result);
  // Moved out only after OutcomeOf has read the result, and the reason why result is not const
  // here. The Portfolio update leaves this field at its default.
  outcome.NotKept = std::move(result.NotKept);
  AddSkipped(outcome, result.NoRoom, "the date is older than every date held");
  return outcome;
}

TFilesOutcome TUpdaterFileUpdates::UpdatePortfolios(TRunContext& run, const TListDay& day,
                                                    const std::string& folder,
                                                    const std::string& fileName, bool allFiles,
                                                    TFilesRunOptions options) {
  const TUpdateFilesResult result =
      portfolios_.UpdatePortfolioFiles(run, day, allFiles, fileName, folder, options);
  if (!Current(fkPortfolio).Loaded) gen_.Windows.ReleaseWindowsOfKind(fkPortfolio);
  TFilesOutcome outcome = OutcomeOf(result);
  AddSkipped(outcome, result.Skipped, "older than version 5");
  // These entries go in as the updater gave them, with no reason added here.
  outcome.Skipped.insert(outcome.Skipped.end(), result.LaterDated.begin(), result.LaterDated.end());
  return outcome;
}

}  // namespace tw
