// What becomes of the Portfolio entries in the loaded Bank document when
// the Portfolio is saved, or that document is dropped unsaved: they are
// carried into its file.
#include <algorithm>
#include <iterator>
#include <utility>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/TextCompare.h"
#include "portfolio/BankPostingHelpers.h"
#include "portfolio/BankPostingJournal.h"

namespace tw {
namespace {

// Wording for the warning lists. Callers ask only after Carried has said no, so NotFound here
// belongs to a step with an After; a removal that found nothing never gets this far.
std::string WhyNotCarried(const TBankPostOutcome& outcome) {
  switch (outcome.Result) {
    case TBankPostResult::NotFound:
      return "The entry it replaces is no longer in that file, so it has been left out.";
    case TBankPostResult::FileFull:
      return "There is no room for it: the Bank file is full.";
    default:
      return "It could not be written. " + outcome.Status.Sentence();
  }
}

// A removal whose entry is gone already leaves the file as it should be.
bool Carried(const TPostingStep& step, TBankPostResult result) {
  return result == TBankPostResult::Posted || (!step.After && result == TBankPostResult::NotFound);
}

}  // namespace

// Sums up the pending steps, one element for each combination of Portfolio name (case ignored),
// saved or unsaved, and put in or taken out. Two saved additions and one unsaved removal of the
// same Portfolio give two elements, with Entries 2 and 1. Standing steps count whatever their
// InDocument says, while steps of the record count only when they are in the document.
std::vector<TPostingsInBank> TBankPostingJournal::CarriedOnDrop() const {
  std::vector<TPostingsInBank> carried;
  const auto count = [&carried](const std::string& portfolio, bool saved, const TStep& step) {
    const TPostingsInBank kind{portfolio, 0, saved, !step.After};
    auto found = std::find_if(carried.begin(), carried.end(), [&](const TPostingsInBank& c) {
      return SameText(c.Portfolio, kind.Portfolio) && c.Saved == kind.Saved &&
             c.TakenOut == kind.TakenOut;
    });
    // The new element starts with Entries 0, and the insert hands back an iterator that is still
    // valid if the vector had to grow, so the increment below serves both cases.
    if (found == carried.end()) found = carried.insert(carried.end(), kind);
    ++found->Entries;
  };
  for (const TStanding& standing : standing_)
    for (const TStep& step : standing.Steps) count(standing.Portfolio, true, step);
  for (const TStep& step : record_.Steps)
    if (step.InDocument) count(CurrentFileName(fkPortfolio), false, step);
  return carried;
}

// Writes the steps that so far exist only in the open document into the Bank file on disc. Written
// ones move to carried_, where KeepStanding picks them up; the others return to the record with
// InDocument still set.
void TBankPostingJournal::CarryIntoFiles() {
  std::vector<TStep> inDocument;
  std::copy_if(record_.Steps.begin(), record_.Steps.end(), std::back_inserter(inDocument),
               [](const TStep& step) { return step.InDocument; });
  // These must leave the record before the loop, because Join puts the unwritten ones back into
  // the same list.
  std::erase_if(record_.Steps, [](const TStep& step) { return step.InDocument; });

  std::vector<TLeft> left;
  for (const TStep& step : inDocument) {
    const TBankTransactionRec none;
    // DiscCopy aims the posting at the file on disc even though that same file is open here. A
    // step without a Before or an After passes a blank record in its place.
    const TBankPostOutcome outcome =
        PostOnDisc(PostKindOf(step), step.File, step.After.value_or(none),
                   step.Before.value_or(none), TOpenBankFile::DiscCopy);
    if (outcome.Result == TBankPostResult::Posted) {
      // The false is InDocument: the entry is in the file now, so CarryStanding will skip it if
      // the document is dropped later.
      carried_.push_back({step.File, step.Before, step.After, false});
      continue;
    }
    // A removal that found nothing on disc is joined back too, since the open document still
    // differs by it, but it raises no warning.
    Join(record_.Steps, step);
    if (!Carried(step, outcome.Result))
      left.push_back({step.File, EntryOf(step), WhyNotCarried(outcome)});
  }
  WarnLeft("Bank Entries Not Written",
           "These Bank entries of the Portfolio file [" + CurrentFileName(fkPortfolio) +
               "] could not be written into their Bank file on disc as it was saved:",
           left, "The open Bank file still holds them: save it to keep them.");
}

// Files this save's steps under the Portfolio's name: the written ones from carried_, then those
// still only in the document. Exchanging carried_ for an empty list keeps a second call from
// filing them twice.
void TBankPostingJournal::KeepStanding() {
  for (const TStep& step : std::exchange(carried_, {})) StandIn(CurrentFileName(fkPortfolio), step);
  for (const TStep& step : record_.Steps)
    if (step.InDocument) StandIn(CurrentFileName(fkPortfolio), step);
}

// Merges a step into the list kept for its Portfolio, making that list on first use. If the Join
// leaves no steps, the Portfolio's element goes as well, so standing_ holds no empty lists.
void TBankPostingJournal::StandIn(const std::string& portfolio, const TStep& step) {
  auto standing = std::find_if(standing_.begin(), standing_.end(), [&](const TStanding& s) {
    return SameText(s.Portfolio, portfolio);
  });
  if (standing == standing_.end())
    standing = standing_.insert(standing_.end(), TStanding{portfolio, {}});
  Join(standing->Steps, step);
  if (standing->Steps.empty()) standing_.erase(standing);
}

// Finds a new home for each step the dropped document held. Both sources are emptied first,
// because CarryStanding refills standing_ through StandIn and CarryUnsaved may refill the record
// through Note while the loops run.
void TBankPostingJournal::CarryOutOfDocument() {
  const std::vector<TStanding> standing = std::exchange(standing_, {});
  std::vector<TStep> unsaved;
  std::copy_if(record_.Steps.begin(), record_.Steps.end(), std::back_inserter(unsaved),
               [](const TStep& step) { return step.InDocument; });
  std::erase_if(record_.Steps, [](const TStep& step) { return step.InDocument; });

  std::vector<TLeft> left;
  // The saved Portfolio's entries came first: its unsaved changes build on them.
  for (const TStanding& saved : standing)
    for (const TStep& step : saved.Steps) CarryStanding(saved.Portfolio, step, left);
  for (const TStep& step : unsaved) CarryUnsaved(step, left);
  WarnLeft("Bank Entries Not Kept",
           "These Bank entries of Portfolio files have not been kept in the Bank file whose "
           "changes were not saved:",
           left, "Please check those Bank files against the Portfolio files.");
}

// Puts one saved Portfolio's step into the Bank file again: into the open document if that file is
// now the open one, otherwise into the file on disc. A step that fails is listed in left and no
// longer tracked.
void TBankPostingJournal::CarryStanding(const std::string& portfolio, const TStep& step,
                                        std::vector<TLeft>& left) {
  // Written into the file as the Portfolio was saved.
  if (!step.InDocument) return;
  TStep carried = step;
  // Worked out afresh, because the step's old flag speaks of the dropped document and not of the
  // one open now.
  carried.InDocument = InOpenBankFile(step.File);
  const TBankPostOutcome outcome =
      carried.InDocument ? TBankPostOutcome(ApplyInDocument(carried)) : PostStepToFile(carried);
  if (!Carried(carried, outcome.Result)) {
    left.push_back({step.File, EntryOf(step), WhyNotCarried(outcome)});
    return;
  }
  if (!carried.InDocument || outcome.Result != TBankPostResult::Posted) return;
  // The same file loaded again holds them unsaved, as the one dropped did.
  MarkBankPosted(account_);
  StandIn(portfolio, carried);
}

// Makes the same choice for a change the Portfolio has not saved yet. Only a posting into the open
// document is noted in the record again; one that went to disc needs no further carrying.
void TBankPostingJournal::CarryUnsaved(const TStep& step, std::vector<TLeft>& left) {
  const TBankTransactionRec none;
  TBankPostOutcome outcome;
  if (InOpenBankFile(step.File)) {
    outcome = ApplyInDocument(step);
    if (outcome.Result == TBankPostResult::Posted) {
      MarkBankPosted(account_);
      Note(step.File, step.Before, step.After, true);
    }
  } else {
    outcome = PostToFile(PostKindOf(step), step.File, step.After.value_or(none),
                         step.Before.value_or(none));
  }
  if (!Carried(step, outcome.Result))
    left.push_back({step.File, EntryOf(step), WhyNotCarried(outcome)});
}

}  // namespace tw
