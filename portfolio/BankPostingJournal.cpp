#include "portfolio/BankPostingJournal.h"

#include <algorithm>
#include <iterator>

#include "base/FileKinds.h"
#include "base/MessageBox.h"
#include "base/TextCompare.h"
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
    default:
      return "It could not be undone. " + outcome.Status.Sentence();
  }
}

}  // namespace

bool TBankPostingJournal::ComesToNothing(const TStep& step) {
  if (step.Before.has_value() != step.After.has_value()) return false;
  return !step.Before || RecordsEqual(*step.Before, *step.After);
}

void TBankPostingJournal::Note(const std::string& file,
                               const std::optional<TBankTransactionRec>& before,
                               const std::optional<TBankTransactionRec>& after, bool inDocument) {
  if (before) {
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
      if (it->InDocument != inDocument || !SameText(it->File, file) || !it->After ||
          !RecordsEqual(*it->After, *before))
        continue;
      it->After = after;
      if (ComesToNothing(*it)) steps_.erase(std::next(it).base());
      return;
    }
  }
  TStep step{file, before, after, inDocument};
  if (!ComesToNothing(step)) steps_.push_back(std::move(step));
}

void TBankPostingJournal::NoteFilePost(const std::string& file,
                                       const std::optional<TBankTransactionRec>& before,
                                       const std::optional<TBankTransactionRec>& after,
                                       const TBankPostOutcome& posted) {
  Note(file, before, after, false);
  TTrail* trail = TrailOf(file);
  if (!trail) {
    trails_.push_back({file, posted.Before, posted.After});
  } else if (trail->Exact && trail->Last == posted.Before) {
    trail->Last = posted.After;
  } else {
    // Something else wrote the file in between: it can no longer be put
    // back whole.
    *trail = {file, {}, {}, false};
  }
}

TBankPostingJournal::TTrail* TBankPostingJournal::TrailOf(const std::string& file) {
  const auto found = std::find_if(trails_.begin(), trails_.end(),
                                  [&](const TTrail& trail) { return SameText(trail.File, file); });
  return found == trails_.end() ? nullptr : &*found;
}

std::vector<std::string> TBankPostingJournal::FilesToChangeBack() const {
  std::vector<std::string> files;
  for (const TStep& step : steps_) {
    const bool listed = std::any_of(files.begin(), files.end(),
                                    [&](const std::string& f) { return SameText(f, step.File); });
    if (!listed) files.push_back(step.File);
  }
  for (std::string& file : files) file += DottedExtension(fkBank);
  return files;
}

void TBankPostingJournal::Saved(int kind) {
  if (kind == fkPortfolio) Forget();
  if (kind != fkBank) return;
  // The document's entries are in its file now, and are undone there.
  std::vector<TStep> steps = std::move(steps_);
  steps_.clear();
  for (const TStep& step : steps) Note(step.File, step.Before, step.After, false);
}

void TBankPostingJournal::Dropped(int kind) {
  if (kind == fkPortfolio) {
    Undo();
    Forget();
  }
  if (kind == fkBank) std::erase_if(steps_, [](const TStep& step) { return step.InDocument; });
}

void TBankPostingJournal::Forget() {
  steps_.clear();
  trails_.clear();
}

void TBankPostingJournal::Undo() {
  std::vector<TLeft> left;
  for (std::string file : FilesToChangeBack()) {
    file.resize(file.size() - DottedExtension(fkBank).size());
    UndoFile(file, left);
  }
  if (left.empty()) return;
  std::string text =
      "These Bank entries of the Portfolio changes that were not saved have not been undone:";
  for (const TLeft& entry : left)
    text += "\r\r[" + entry.File + DottedExtension(fkBank) + "]   " + BankEntryText(entry.Entry) +
            "\r" + entry.Why;
  text += "\r\rPlease check those Bank files.";
  TaskMsgDlg("Bank Entries Not Undone", text, false, MsgKind::Warning, mbOK);
}

void TBankPostingJournal::UndoFile(const std::string& file, std::vector<TLeft>& left) {
  std::vector<TStep> steps;
  std::copy_if(steps_.begin(), steps_.end(), std::back_inserter(steps),
               [&](const TStep& step) { return SameText(step.File, file); });
  if (InOpenBankFile(file)) return UndoInDocument(steps, left);
  const TTrail* trail = TrailOf(file);
  if (trail && trail->Exact &&
      RestoreBankFile(file, trail->Last, trail->Original).Result == TBankPostResult::Posted)
    return;
  UndoOnDisc(steps, left);
}

void TBankPostingJournal::UndoInDocument(const std::vector<TStep>& steps,
                                         std::vector<TLeft>& left) {
  TBankTransactions& transactions = account_.Transactions;
  bool changed = false;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    if (step->After) {
      const int n = transactions.IndexOfEqual(step->File, *step->After);
      if (n < 1) {
        left.push_back({step->File, *step->After, WhyLeft({TBankPostResult::NotFound, {}})});
        continue;
      }
      const std::optional<TBankTransactionRec>& before = step->Before;
      if (before)
        transactions.SetTransaction(n, before->Category, before->Amount, before->Date,
                                    before->Description);
      else
        transactions.DeleteTransaction(n);
    } else {
      if (transactions.IsFull()) {
        left.push_back({step->File, *step->Before, WhyLeft({TBankPostResult::FileFull, {}})});
        continue;
      }
      transactions.AddTransaction(step->Before->Category, step->Before->Description,
                                  step->Before->Amount, step->Before->Date);
    }
    changed = true;
  }
  if (changed) MarkBankPosted(account_);
}

void TBankPostingJournal::UndoOnDisc(const std::vector<TStep>& steps, std::vector<TLeft>& left) {
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    const TBankTransactionRec none;
    const TBankPostOutcome undone =
        step->After ? PostToBankFile(step->Before ? bpReplace : bpDelete, step->File,
                                     step->Before.value_or(none), *step->After)
                    : PostToBankFile(bpAdd, step->File, *step->Before, none);
    if (undone.Result != TBankPostResult::Posted)
      left.push_back({step->File, step->After.value_or(*step->Before), WhyLeft(undone)});
  }
}

TBankPostingJournal& BankPostingJournal() {
  static TBankPostingJournal journal(BankAccount());
  return journal;
}

}  // namespace tw
