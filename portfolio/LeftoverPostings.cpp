#include "portfolio/LeftoverPostings.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/FileOps.h"
#include "base/MessageBox.h"
#include "base/SafeFile.h"
#include "base/TextCompare.h"
#include "data/BankAccount.h"
#include "data/BankFile.h"
#include "portfolio/BankPostingHelpers.h"
#include "portfolio/BankPostingJournal.h"
#include "portfolio/PostingRecord.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr char kHeading[] = "Bank Entries of Unsaved Portfolio Changes";

std::vector<fs::path> LeftRecords(const std::string& portfoliosFolder) {
  std::vector<fs::path> records;
  std::error_code error;
  for (fs::directory_iterator it(portfoliosFolder, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() > kPostingRecordEnding.size() && name.ends_with(kPostingRecordEnding) &&
        it->is_regular_file(error))
      records.push_back(it->path());
  }
  std::sort(records.begin(), records.end());
  return records;
}

// "[Smith.ac7]", from the record's own name.
std::string PortfolioText(const fs::path& recordPath) {
  std::string name = ShownDiscName(recordPath.filename().string());
  name.resize(name.size() - kPostingRecordEnding.size());
  return "[" + name + "]";
}

// Whether the Portfolio was saved after the postings: its file, or one a
// save of it under another name was about to replace, holds other bytes
// than it did (a file gone since was not saved to). Not saved, but failed,
// while one of them cannot be read.
TStatus SavedSince(const TPostingRecord& record, bool& saved) {
  TStatus unreadable;
  saved = false;
  const auto judge = [&](const std::string& path, const std::optional<TBytesPrint>& print) {
    std::optional<TBytesPrint> now;
    if (TStatus read = PrintOfFile(path, now); !read.ok())
      unreadable = std::move(read.AtStep("reading " + ShownDiscName(path)));
    else if (now && now != print)
      saved = true;
  };
  judge(record.Portfolio, record.PortfolioPrint);
  for (const TSaveTarget& target : record.SaveTargets) judge(target.Path, target.Print);
  return saved ? TStatus::Ok() : unreadable;
}

std::string StepText(const TPostingStep& step) {
  const std::string file = "[" + step.File + DottedExtension(fkBank) + "]   ";
  if (!step.Before) return file + BankEntryText(*step.After);
  if (!step.After) return file + "taken out: " + BankEntryText(*step.Before);
  return file + BankEntryText(*step.After) + "\rin place of: " + BankEntryText(*step.Before);
}

// What Yes does, in the words of the steps recorded: an entry added is
// taken out, one taken out is put back, one replaced is put back as it was.
std::string UndoQuestion(const std::vector<TPostingStep>& steps) {
  const auto any = [&steps](auto test) { return std::any_of(steps.begin(), steps.end(), test); };
  const bool added = any([](const TPostingStep& step) { return !step.Before; });
  const bool takenOut = any([](const TPostingStep& step) { return !step.After; });
  const bool replaced = any([](const TPostingStep& step) { return step.Before && step.After; });
  if (!takenOut && !replaced) return "Do you want to take them out of the Bank files?";
  std::vector<std::string> deeds;
  if (added) deeds.push_back("takes out the entries posted");
  if (takenOut) deeds.push_back("puts back the entries taken out");
  if (replaced) deeds.push_back("puts the entries replaced back as they were");
  std::string yes = deeds[0];
  for (std::size_t k = 1; k < deeds.size(); ++k)
    yes += (k + 1 == deeds.size() ? " and " : ", ") + deeds[k];
  return "Do you want to undo them in the Bank files? Yes " + yes + ".";
}

// Whether the last post into the file never reached it. The record of a
// post is written just before its file, so a run stopped in between leaves
// the file as the post before left it (or as it was, for the first).
bool LastPostMissed(const TPostingRecord& record, const std::string& file) {
  const auto trail =
      std::find_if(record.Trails.begin(), record.Trails.end(),
                   [&file](const TPostingTrail& t) { return SameText(t.File, file); });
  if (trail == record.Trails.end() || !trail->Exact || trail->Previous == trail->Last) return false;
  std::optional<TBytesPrint> now;
  return PrintOfFile(BankFilePath(file), now).ok() && now == trail->Previous;
}

// The steps that are the last posts into their files and never reached them.
std::vector<bool> MissedSteps(const TPostingRecord& record) {
  const std::vector<TPostingStep>& steps = record.Steps;
  std::vector<bool> missed(steps.size(), false);
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const bool lastOfFile = std::none_of(steps.begin() + k + 1, steps.end(), [&](const auto& s) {
      return SameText(s.File, steps[k].File);
    });
    missed[k] = lastOfFile && LastPostMissed(record, steps[k].File);
  }
  return missed;
}

// What the files on disc hold: the Portfolio file none of its unsaved
// changes, the Bank files the postings of them that reached them.
std::string Question(const fs::path& recordPath, const TPostingRecord& record) {
  const std::vector<bool> missedSteps = MissedSteps(record);
  std::string held;
  std::string missed;
  for (std::size_t k = 0; k < record.Steps.size(); ++k)
    (missedSteps[k] ? missed : held) += "\r\r" + StepText(record.Steps[k]);
  std::string text = "When the program last stopped, changes to the Portfolio file " +
                     PortfolioText(recordPath) +
                     " had not been saved: the file on disc does not hold them.";
  if (!held.empty()) text += " But the Bank files on disc hold these postings of them:" + held;
  if (!missed.empty())
    text += std::string(held.empty() ? " " : "\r\r") +
            "These postings of them had not reached the Bank files on disc when the program "
            "stopped:" +
            missed;
  return text + "\r\r" + UndoQuestion(record.Steps) +
         "\r\rIf you answer No, they stay as they are in the Bank files, and typing those "
         "changes into the Portfolio again would post them twice.";
}

// The record stays for the next start, which asks again.
void TellKept(const std::string& why) {
  TaskMsgDlg(kHeading,
             why +
                 "\r\rNo entry has been taken out of any Bank file. The record of them is kept, "
                 "and you are asked about them again when the program next starts.",
             false, MsgKind::Warning, mbOK);
}

void Remove(const fs::path& recordPath) {
  if (const int error = Files().Remove(recordPath))
    TellRecordNotRemoved(recordPath, TStatus::FromErrno(error, "removing the record"));
}

void TakeUp(const fs::path& recordPath, const std::string& portfoliosFolder,
            TBankAccount& account) {
  std::string bytes;
  if (TStatus read = ReadWholeFile(recordPath, bytes); !read.ok())
    return TellKept("The record of Bank entries posted for unsaved changes to the Portfolio file " +
                    PortfolioText(recordPath) + " cannot be read now. " + read.Sentence());
  TPostingRecord record;
  if (TStatus read = ReadPostingRecord(bytes, record); !read.ok()) {
    TaskMsgDlg(kHeading,
               "The record of Bank entries posted for unsaved changes to the Portfolio file " +
                   PortfolioText(recordPath) + " cannot be read. " + read.Sentence() +
                   "\r\rNo entry has been taken out of any Bank file. Please check the Bank "
                   "files that Portfolio posts into.",
               false, MsgKind::Warning, mbOK);
    return Remove(recordPath);
  }
  if (record.Steps.empty()) return Remove(recordPath);
  bool saved = false;
  const TStatus judged = SavedSince(record, saved);
  if (saved) return Remove(recordPath);
  if (!judged.ok())
    return TellKept("Whether the changes to the Portfolio file " + PortfolioText(recordPath) +
                    " were saved after entries of them were posted into Bank files cannot be "
                    "told. " +
                    judged.Sentence());

  const std::string question = Question(recordPath, record);
  TBankPostingJournal journal(account, portfoliosFolder);
  journal.TakeOver(std::move(record), recordPath);
  if (TaskMsgDlg(kHeading, question, false, MsgKind::Confirmation, mbYesNo) == mrYes)
    journal.Dropped(fkPortfolio);
  else
    journal.Saved(fkPortfolio);
}

}  // namespace

void TakeUpLeftoverPostings(const std::string& portfoliosFolder, TBankAccount& account) {
  for (const fs::path& record : LeftRecords(portfoliosFolder))
    TakeUp(record, portfoliosFolder, account);
}

}  // namespace tw
