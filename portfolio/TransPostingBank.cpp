/*
 * Keeps one bank entry, file_ and entry_, as the old state against which the next change is made.
 * Post compares its file with the new one and then replaces, moves, adds or removes. Each of these
 * steps has two routes: the open Bank file is changed through account_ and noted by
 * ChangedInDocument, while a file on disc goes through journal_.PostToFile. Failures are shown to
 * the user and do not stop the Portfolio change, so callers get no result to test.
 */
#include "portfolio/TransPostingBank.h"

#include "base/DiscNames.h"
#include "base/MessageBox.h"
#include "base/TextCompare.h"
#include "data/BankFile.h"
#include "data/BankPosting.h"
#include "data/NamedFiles.h"
#include "data/Transactions.h"
#include "portfolio/BankPostingHelpers.h"

namespace tw {
namespace {

std::string ReasonOf(const TBankPostOutcome& outcome) {
  // NotFound is no system error and carries no useful status, so it gets a sentence of its own;
  // RemoveFrom builds such an outcome with an empty status.
  if (outcome.Result == TBankPostResult::NotFound)
    return "No entry of that file matches it; it may have been changed or removed there.";
  return outcome.Status.Sentence();
}

void Warn(const std::string& heading, const std::string& text) {
  TaskMsgDlg(heading, text, false, MsgKind::Warning, mbOK);
}

void TellNotPosted(const std::string& file, const TBankTransactionRec& entry,
                   const TBankPostOutcome& outcome) {
  Warn("Bank Entry Not Posted",
       "This entry could not be posted to " + BankFileText(file) + ":\r\r" + BankEntryText(entry) +
           "\r\r" + ReasonOf(outcome) +
           "\r\rThe Portfolio change has been kept; enter the amount in the Bank file by hand"
           " if it is needed.");
}

void TellNotRemoved(const std::string& file, const TBankTransactionRec& entry,
                    const TBankPostOutcome& outcome) {
  Warn("Bank Entry Not Removed",
       "The earlier entry of this transaction could not be removed from " + BankFileText(file) +
           ":\r\r" + BankEntryText(entry) + "\r\r" + ReasonOf(outcome) +
           "\r\rThat Bank file keeps the old entry; please check it.");
}

void TellOldMayRemain(const std::string& file, const TBankTransactionRec& entry) {
  Warn("Bank Entry Not Found",
       "The earlier entry of this transaction was not found in " + BankFileText(file) + ":\r\r" +
           BankEntryText(entry) +
           "\r\rThe new entry has been added; the old one may remain. Please check the Bank"
           " file, so that the amount is not counted twice.");
}

}  // namespace

std::string TTransPostingBank::FileOnDisc(std::string_view linkedFile) {
  std::string name(linkedFile);
  const std::filesystem::path path = BankFilePath(linkedFile);
  // With an error code the test does not throw; a path that cannot be examined counts as absent
  // and the given name is kept.
  std::error_code error;
  if (!path.empty() && std::filesystem::is_regular_file(path, error))
    name = ModelNameOfPath(path.string());
  // Cut to the length a transaction's file field holds, after the disc's spelling has been taken
  // over.
  name.resize(std::min<std::size_t>(name.size(), TTransactionRec::kFileChars));
  return name.empty() ? "-" : name;
}

void TTransPostingBank::Remember(std::string_view linkedFile, const TBankTransactionRec& entry) {
  file_ = FileOnDisc(linkedFile);
  entry_ = entry;
}

void TTransPostingBank::Forget() {
  file_ = "-";
  ClearBankTransactionRecord(entry_);
}

void TTransPostingBank::Post(std::string_view linkedFile, const TBankTransactionRec& entry) {
  // Empty and "-" both mean no Bank file, so one form is enough for the tests below.
  const std::string target(linkedFile.empty() ? "-" : linkedFile);
  const bool replacing = file_ != "-" && SameText(file_, target);
  // The entry moves to another file or to none. If the removal fails, the user is told and the new
  // entry is still posted.
  if (file_ != "-" && !replacing) RemoveFrom(file_);
  if (target != "-") {
    if (replacing)
      Replace(target, entry);
    else
      Add(target, entry);
  }
  // Updated only now, because RemoveFrom and Replace find the old entry through entry_. A second
  // Post then works against the entry of this one.
  file_ = target;
  entry_ = entry;
}

void TTransPostingBank::RemoveRemembered() {
  if (file_ != "-") RemoveFrom(file_);
  // Forgotten even when the removal failed, so that a later Post does not try the same entry
  // again.
  Forget();
}

bool TTransPostingBank::RemoveFrom(const std::string& file) {
  if (InOpenBankFile(file)) {
    // The entry is found by its contents, not by a stored number, so one altered in the Bank file
    // since then is not matched. A result below 1 means none.
    const int n = account_.Transactions.IndexOfEqual(file, entry_);
    if (n < 1) {
      TellNotRemoved(file, entry_, {TBankPostResult::NotFound, {}});
      return false;
    }
    account_.Transactions.DeleteTransaction(n);
    ChangedInDocument(file, entry_, std::nullopt);
    return true;
  }
  // The new entry comes before the old one in the arguments; a delete has no new entry, hence the
  // empty one.
  const TBankPostOutcome removed = journal_.PostToFile(bpDelete, file, {}, entry_);
  if (removed.Result == TBankPostResult::Posted) return true;
  TellNotRemoved(file, entry_, removed);
  return false;
}

void TTransPostingBank::Replace(const std::string& file, const TBankTransactionRec& entry) {
  if (InOpenBankFile(file)) {
    const int n = account_.Transactions.IndexOfEqual(file, entry_);
    if (n < 1) {
      Add(file, entry);
      TellOldMayRemain(file, entry_);
      return;
    }
    // The arguments run category, amount, date, description here, but category, description,
    // amount, date in AddTransaction.
    account_.Transactions.SetTransaction(n, entry.Category, entry.Amount, entry.Date,
                                         entry.Description);
    ChangedInDocument(file, entry_, entry);
    return;
  }
  // Looking first tells a missing old entry from a failed replacement: when it is missing, the new
  // entry is added and the user is warned that the old one may remain.
  if (account_.FindTransactionInFile(file, entry_) < 1) {
    const TBankPostOutcome added = journal_.PostToFile(bpAdd, file, entry, {});
    if (added.Result == TBankPostResult::Posted)
      TellOldMayRemain(file, entry_);
    else if (added.Result != TBankPostResult::FileFull) {
      // Reached for failures other than a full file, which gets no second message here.
      TellNotPosted(file, entry, added);
    }
    return;
  }
  const TBankPostOutcome replaced = journal_.PostToFile(bpReplace, file, entry, entry_);
  if (replaced.Result != TBankPostResult::Posted) TellNotPosted(file, entry, replaced);
}

void TTransPostingBank::Add(const std::string& file, const TBankTransactionRec& entry) {
  if (InOpenBankFile(file)) {
    // Leaving before ChangedInDocument keeps an entry that was not added out of the journal.
    if (account_.Transactions.IsFull()) return;
    account_.Transactions.AddTransaction(entry.Category, entry.Description, entry.Amount,
                                         entry.Date);
    ChangedInDocument(file, std::nullopt, entry);
    return;
  }
  const TBankPostOutcome added = journal_.PostToFile(bpAdd, file, entry, {});
  if (added.Result != TBankPostResult::Posted && added.Result != TBankPostResult::FileFull)
    TellNotPosted(file, entry, added);
}

void TTransPostingBank::ChangedInDocument(const std::string& file,
                                          const std::optional<TBankTransactionRec>& before,
                                          const std::optional<TBankTransactionRec>& after) {
  // Changes made directly on the account bypass PostToFile, so they must be noted here for the
  // journal to undo them. A missing before means an added entry, a missing after a removed one.
  journal_.Note(file, before, after, true);
  MarkBankPosted(account_);
}

}  // namespace tw
