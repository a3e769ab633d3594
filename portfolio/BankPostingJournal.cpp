/*
 * Keeps Bank postings as before/after steps that can be run backwards. PostToFile goes through
 * PostOnDisc, whose callback adds the step and the file's trail to record_ and writes the record
 * ahead of the Bank file. Saved and Dropped settle the steps: after a Portfolio save they are
 * forgotten, after a drop they are undone and then forgotten. The methods share record_ and
 * recordPath_, and a change of the steps reaches the record on disc only through Keep.
 */
#include "portfolio/BankPostingJournal.h"

#include <algorithm>
#include <iterator>

#include "base/CurrentFile.h"
#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/FileOps.h"
#include "base/MessageBox.h"
#include "base/SafeFile.h"
#include "base/TextCompare.h"
#include "data/BankFileImage.h"
#include "portfolio/BankPostingHelpers.h"

namespace tw {
namespace {

std::string WhyLeft(const TBankPostOutcome& outcome) {
  switch (outcome.Result) {
    case TBankPostResult::NotFound:
      return "It was changed or removed in that file since it was posted, so it has been left as "
             "it is.";
    case TBankPostResult::FileFull:
      return "It could not be put back: the Bank file is full.";
    // UndoInDocument passes an empty Status, but ApplyInDocument fails only with the two results
    // above, so that Status is not read here.
    default:
      return "It could not be undone. " + outcome.Status.Sentence();
  }
}

// The open Portfolio's file, or where a new one will be saved.
std::filesystem::path OpenPortfolioPath(const std::string& portfoliosFolder) {
  const TCurrentFile& portfolio = Current(fkPortfolio);
  if (!portfolio.Path.empty()) return portfolio.Path;
  return std::filesystem::path(portfoliosFolder) /
         (DiscNameOf(portfolio.Name) + DottedExtension(fkPortfolio));
}

TStatus RecordNotWritten(const TStatus& why) {
  return TStatus::Of(
      why.code(),
      "the record of the Portfolio's Bank postings could not be written: " + why.Describe());
}

// Whether bytes kept as the file's earlier contents read as a Bank file;
// the user is told when they do not, since they are then not written back.
bool IsBankFile(const std::string& file, const std::string& bytes) {
  // The parsed image is thrown away; only whether the bytes parse counts.
  TBankFileImage image;
  const TStatus read = ReadBankFileImage(bytes, image);
  if (read.ok()) return true;
  TaskMsgDlg("Bank File Not Written Back",
             "What " + BankFileText(file) + " held before the postings, as the record keeps it, " +
                 "does not read as a Bank file. " + read.Sentence() +
                 "\r\rIt has not been written back; the entries posted into that file are taken "
                 "out one by one instead.",
             false, MsgKind::Warning, mbOK);
  return false;
}

std::optional<TBankTransactionRec> EntryIf(bool present, const TBankTransactionRec& entry) {
  return present ? std::optional<TBankTransactionRec>(entry) : std::nullopt;
}

}  // namespace

bool TBankPostingJournal::ComesToNothing(const TStep& step) {
  // Past this line both sides are present or both are absent, so testing Before alone is enough to
  // dereference the two.
  if (step.Before.has_value() != step.After.has_value()) return false;
  return !step.Before || RecordsEqual(*step.Before, *step.After);
}

// Needs a step with at least one side set; Join drops steps that have neither.
const TBankTransactionRec& TBankPostingJournal::EntryOf(const TStep& step) {
  return step.After ? *step.After : *step.Before;
}

// Swapping the sides turns an add into a removal and a removal into an add, while a change stays a
// change. PostKindOf and ApplyInDocument therefore need no separate undo case.
TBankPostingJournal::TStep TBankPostingJournal::Reversed(const TStep& step) {
  return {step.File, step.After, step.Before, step.InDocument};
}

int TBankPostingJournal::PostKindOf(const TStep& step) {
  return !step.Before ? bpAdd : step.After ? bpReplace : bpDelete;
}

// No note callback is passed, so this post leaves steps, trails and record alone; an undo must not
// be noted as a new posting. The side that the step lacks goes in as a blank entry.
TBankPostOutcome TBankPostingJournal::PostStepToFile(const TStep& step, TOpenBankFile openFile) {
  const TBankTransactionRec none;
  return KnownAsPosted(step.File,
                       PostToBankFile(PostKindOf(step), step.File, step.After.value_or(none),
                                      step.Before.value_or(none), {}, openFile));
}

// Searches from the newest step back for one that ended exactly where this one begins. With none
// to A noted, A to B makes it none to B, and B to none then leaves nothing, so the step is erased.
// An add has no Before and never joins.
void TBankPostingJournal::Join(std::vector<TStep>& steps, TStep step) {
  if (step.Before) {
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
      if (it->InDocument != step.InDocument || !SameText(it->File, step.File) || !it->After ||
          !RecordsEqual(*it->After, *step.Before))
        continue;
      it->After = std::move(step.After);
      // A reverse iterator's base() is one element further on, so next(it).base() is the forward
      // iterator to *it. Erasing invalidates the iterators, hence the return straight after.
      if (ComesToNothing(*it)) steps.erase(std::next(it).base());
      return;
    }
  }
  // Reached by adds and by steps whose Before no noted step left, such as a change to an entry
  // posted before the last save.
  if (!ComesToNothing(step)) steps.push_back(std::move(step));
}

// Changes only the list in memory; after noting a posting on disc the caller must call Keep, or
// the record lags behind.
void TBankPostingJournal::Note(const std::string& file,
                               const std::optional<TBankTransactionRec>& before,
                               const std::optional<TBankTransactionRec>& after, bool inDocument) {
  Join(record_.Steps, {file, before, after, inDocument});
}

TBankPostOutcome TBankPostingJournal::PostToFile(int kind, const std::string& file,
                                                 const TBankTransactionRec& newEntry,
                                                 const TBankTransactionRec& oldEntry) {
  return PostOnDisc(kind, file, newEntry, oldEntry, TOpenBankFile::Refused);
}

TBankPostOutcome TBankPostingJournal::PostOnDisc(int kind, const std::string& file,
                                                 const TBankTransactionRec& newEntry,
                                                 const TBankTransactionRec& oldEntry,
                                                 TOpenBankFile openFile) {
  // Whole copies are needed because Join may rewrite or erase an earlier step, which removing the
  // last step would not bring back.
  const std::vector<TStep> steps = record_.Steps;
  const std::vector<TTrail> trails = record_.Trails;
  // Tells a post that failed after the callback changed the record from one that failed before it,
  // when there is nothing to put back.
  bool noted = false;
  const auto note = [&](const std::string& bytesBefore, const std::string& bytesAfter) {
    Note(file, EntryIf(kind != bpAdd, oldEntry), EntryIf(kind != bpDelete, newEntry), false);
    NoteTrail(file, bytesBefore, bytesAfter);
    noted = true;
    // The status goes back to the posting code, so a record that cannot be written stops the post
    // before the Bank file is touched.
    const TStatus recorded = Keep();
    return recorded.ok() ? recorded : RecordNotWritten(recorded);
  };
  const TBankPostOutcome posted =
      KnownAsPosted(file, PostToBankFile(kind, file, newEntry, oldEntry, note, openFile));
  if (noted && posted.Result != TBankPostResult::Posted) {
    // The file is as it was: so is the record, as far as it can be.
    record_.Steps = steps;
    record_.Trails = trails;
    (void)Keep();
  }
  return posted;
}

// Original keeps the bytes from before the first noted post, while later versions are kept only as
// prints. Posts X to Y and Y to Z leave Original X, Previous Y and Last Z. A trail that has turned
// inexact stays so until the trails are replaced or cleared.
void TBankPostingJournal::NoteTrail(const std::string& file, const std::string& before,
                                    const std::string& after) {
  TTrail* trail = TrailOf(file);
  if (!trail) {
    record_.Trails.push_back({file, before, PrintOf(before), PrintOf(after), true});
  } else if (trail->Exact && trail->Last == PrintOf(before)) {
    trail->Previous = trail->Last;
    trail->Last = PrintOf(after);
  } else {
    // Something else wrote the file in between: it can no longer be put
    // back whole.
    *trail = {file, {}, {}, {}, false};
  }
}

// Steps held only in the document need no record, so the file is removed once no step on disc is
// left; otherwise the whole record is written anew. recordPath_ survives the removal, so a later
// post uses the same path.
TStatus TBankPostingJournal::Keep() {
  const bool onDisc = std::any_of(record_.Steps.begin(), record_.Steps.end(),
                                  [](const TStep& step) { return !step.InDocument; });
  if (!onDisc) {
    if (!recordPath_.empty() && Files().Exists(recordPath_))
      return TStatus::FromErrno(Files().Remove(recordPath_), "removing the record");
    return TStatus::Ok();
  }
  if (recordPath_.empty()) {
    // Postings come from an open Portfolio's entries; with none there is
    // nothing to name, nor any save or drop to settle them.
    if (!Current(fkPortfolio).Loaded) return TStatus::Ok();
    // Name, print and path are settled once and stay until Forget, even if the options move the
    // folder meanwhile. A failed read returns before recordPath_ is set, so the next Keep tries
    // again.
    const std::filesystem::path portfolio = OpenPortfolioPath(portfoliosFolder_);
    std::optional<TBytesPrint> print;
    if (TStatus read = PrintOfFile(portfolio, print); !read.ok())
      return std::move(read.AtStep("reading the Portfolio file"));
    record_.Portfolio = portfolio.string();
    record_.PortfolioPrint = print;
    recordPath_ = PostingRecordPath(portfoliosFolder_, portfolio);
  }
  return WriteFileSafely(recordPath_, PostingRecordBytes(record_));
}

// Replaces everything noted so far, so it belongs before any posting for the open Portfolio. With
// recordPath_ set, Keep goes on using the leftover record instead of naming a new one.
void TBankPostingJournal::TakeOver(TPostingRecord record, std::filesystem::path recordPath) {
  record_ = std::move(record);
  recordPath_ = std::move(recordPath);
}

// The pointer leads into record_.Trails and holds only until a trail is added or the list is
// replaced.
TBankPostingJournal::TTrail* TBankPostingJournal::TrailOf(const std::string& file) {
  std::vector<TTrail>& trails = record_.Trails;
  const auto found = std::find_if(trails.begin(), trails.end(),
                                  [&](const TTrail& trail) { return SameText(trail.File, file); });
  return found == trails.end() ? nullptr : &*found;
}

std::vector<std::string> TBankPostingJournal::FilesToChangeBack() const {
  std::vector<std::string> files;
  for (const TStep& step : record_.Steps) {
    const bool listed = std::any_of(files.begin(), files.end(),
                                    [&](const std::string& f) { return SameText(f, step.File); });
    if (!listed) files.push_back(step.File);
  }
  // Added after the comparisons above, since the steps hold names without extension; Undo cuts it
  // off again.
  for (std::string& file : files) file += DottedExtension(fkBank);
  return files;
}

TStatus TBankPostingJournal::Saving(int kind, const std::string& path) {
  if (kind != fkPortfolio) return {};
  // Must precede the recordPath_ test: carrying entries to disc can make the first step there, and
  // with it the record path.
  CarryIntoFiles();
  if (recordPath_.empty() || path == record_.Portfolio) return {};
  std::vector<TSaveTarget>& targets = record_.SaveTargets;
  // A save tried before keeps what the file held before any of them.
  if (std::any_of(targets.begin(), targets.end(),
                  [&](const TSaveTarget& target) { return target.Path == path; }))
    return {};
  std::optional<TBytesPrint> print;
  if (TStatus read = PrintOfFile(path, print); !read.ok())
    return RecordNotWritten(read.AtStep("reading the file to be replaced"));
  targets.push_back({path, print});
  TStatus kept = Keep();
  if (kept.ok()) return kept;
  // Taken out again because a target left in memory would make the next try return success above
  // without the record ever holding it.
  targets.pop_back();
  return RecordNotWritten(kept);
}

void TBankPostingJournal::Saved(int kind) {
  if (kind == fkPortfolio) {
    // KeepStanding needs the steps that Forget clears, so the order matters.
    KeepStanding();
    Forget();
  }
  if (kind == fkBank) {
    standing_.clear();
    carried_.clear();
  }
  const bool inDocument = std::any_of(record_.Steps.begin(), record_.Steps.end(),
                                      [](const TStep& step) { return step.InDocument; });
  if (kind != fkBank || !inDocument) return;
  // The document's entries are in its file now, and are undone there.
  std::vector<TStep> steps = std::move(record_.Steps);
  // A moved-from vector has unspecified contents, so it is emptied before Note fills it again.
  record_.Steps.clear();
  // Going through Note lets a step join one it was kept apart from by its place: none to A on disc
  // and A to B in the document become none to B.
  for (const TStep& step : steps) Note(step.File, step.Before, step.After, false);
  if (TStatus kept = Keep(); !kept.ok())
    TaskMsgDlg("Bank Postings Not Recorded",
               "The Bank entries of the Portfolio changes that are not saved yet could not be "
               "recorded. " +
                   kept.Sentence() +
                   "\r\rShould the program stop before the Portfolio is saved, they stay in the "
                   "Bank files.",
               false, MsgKind::Warning, mbOK);
}

// Dropping the Portfolio undoes its steps before they are forgotten. Dropping the Bank document
// undoes nothing; what it alone holds is carried out instead.
void TBankPostingJournal::Dropped(int kind) {
  if (kind == fkPortfolio) {
    Undo();
    Forget();
  }
  if (kind == fkBank) CarryOutOfDocument();
  carried_.clear();
}

void TBankPostingJournal::Forget() {
  // Without steps Keep removes the record, but it needs recordPath_ for that, so the path is
  // cleared last. The next Portfolio's first posting on disc then settles its own.
  record_ = {};
  // A record that stays would offer at the next start to take out entries
  // that stand.
  if (TStatus removed = Keep(); !removed.ok()) TellRecordNotRemoved(recordPath_, removed);
  recordPath_.clear();
}

void TBankPostingJournal::Undo() {
  std::vector<TLeft> left;
  for (std::string file : FilesToChangeBack()) {
    // Cuts the extension by its length to get back the name the steps use: "current.ba3" less four
    // characters is "current".
    file.resize(file.size() - DottedExtension(fkBank).size());
    UndoFile(file, left);
  }
  WarnLeft("Bank Entries Not Undone",
           "These Bank entries of the Portfolio changes that were not saved have not been undone:",
           left, "Please check those Bank files.");
}

void TBankPostingJournal::WarnLeft(const std::string& caption, const std::string& opening,
                                   const std::vector<TLeft>& left, const std::string& closing) {
  if (left.empty()) return;
  std::string text = opening;
  for (const TLeft& entry : left)
    text += "\r\r[" + entry.File + DottedExtension(fkBank) + "]   " + BankEntryText(entry.Entry) +
            "\r" + entry.Why;
  text += "\r\r" + closing;
  TaskMsgDlg(caption, text, false, MsgKind::Warning, mbOK);
}

// An entry may fail both in the document and on disc; the first reason given is the one kept.
void TBankPostingJournal::AddLeft(std::vector<TLeft>& left, TLeft entry) {
  const bool named = std::any_of(left.begin(), left.end(), [&](const TLeft& l) {
    return SameText(l.File, entry.File) && RecordsEqual(l.Entry, entry.Entry);
  });
  if (!named) left.push_back(std::move(entry));
}

void TBankPostingJournal::UndoFile(const std::string& file, std::vector<TLeft>& left) {
  std::vector<TStep> steps;
  std::copy_if(record_.Steps.begin(), record_.Steps.end(), std::back_inserter(steps),
               [&](const TStep& step) { return SameText(step.File, file); });
  // The loaded document holds the postings on disc as well: both go back,
  // so that a stop before the document is saved or dropped finds the file
  // without them too.
  const bool open = InOpenBankFile(file);
  if (open) UndoInDocument(steps, left);
  // Entries in a Bank document no longer loaded go with it.
  std::erase_if(steps, [](const TStep& step) { return step.InDocument; });
  if (steps.empty()) return;
  // DiscCopy lets the posts reach the loaded document's own file on disc, which Refused does not.
  UndoFileOnDisc(file, steps, open ? TOpenBankFile::DiscCopy : TOpenBankFile::Refused, left);
}

void TBankPostingJournal::UndoFileOnDisc(const std::string& file, const std::vector<TStep>& steps,
                                         TOpenBankFile openFile, std::vector<TLeft>& left) {
  const TTrail* trail = TrailOf(file);
  // The last post may have been stopped before it reached the file.
  const auto leftByPosts = [trail](std::string_view bytes) {
    const TBytesPrint print = PrintOf(bytes);
    // Last is noted ahead of the write. After X to Y, a post Y to Z stopped early leaves the file
    // at Y, which matches Previous.
    return print == trail->Last || print == trail->Previous;
  };
  // Exact is tested before the bytes are parsed, since an inexact trail keeps no Original. When
  // the restore does not come out as Posted, the steps are undone singly.
  if (trail && trail->Exact && IsBankFile(file, trail->Original) &&
      KnownAsPosted(file, RestoreBankFile(file, leftByPosts, trail->Original, openFile)).Result ==
          TBankPostResult::Posted)
    return;
  UndoOnDisc(steps, openFile, left);
}

void TBankPostingJournal::UndoInDocument(const std::vector<TStep>& steps,
                                         std::vector<TLeft>& left) {
  bool changed = false;
  // The newest goes first because an older step may match only then: with none to A on disc and A
  // to B in the document, B must become A before A can be taken out.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    const TBankPostResult undone = ApplyInDocument(Reversed(*step));
    if (undone == TBankPostResult::Posted)
      changed = true;
    else
      AddLeft(left, {step->File, EntryOf(*step), WhyLeft({undone, {}})});
  }
  // Marked once after the loop, so the windows are not refreshed for each step, and not at all
  // when nothing changed.
  if (changed) MarkBankPosted(account_);
}

TBankPostResult TBankPostingJournal::ApplyInDocument(const TStep& step) {
  TBankTransactions& transactions = account_.Transactions;
  // Without Before the step is an add and After must be set, as it is dereferenced untested.
  if (!step.Before) {
    if (transactions.IsFull()) return TBankPostResult::FileFull;
    transactions.AddTransaction(step.After->Category, step.After->Description, step.After->Amount,
                                step.After->Date);
    return TBankPostResult::Posted;
  }
  // The entry is looked up by its contents, not by a remembered position, so one edited since is
  // not found and stays. Positions start at 1.
  const int n = transactions.IndexOfEqual(step.File, *step.Before);
  if (n < 1) return TBankPostResult::NotFound;
  // SetTransaction takes the description last, while AddTransaction takes it second.
  if (step.After)
    transactions.SetTransaction(n, step.After->Category, step.After->Amount, step.After->Date,
                                step.After->Description);
  else
    transactions.DeleteTransaction(n);
  return TBankPostResult::Posted;
}

void TBankPostingJournal::UndoOnDisc(const std::vector<TStep>& steps, TOpenBankFile openFile,
                                     std::vector<TLeft>& left) {
  // A step that fails is listed and the loop goes on, so one lost entry does not keep the older
  // ones from being undone.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    const TBankPostOutcome undone = PostStepToFile(Reversed(*step), openFile);
    if (undone.Result != TBankPostResult::Posted)
      AddLeft(left, {step->File, EntryOf(*step), WhyLeft(undone)});
  }
}

}  // namespace tw
