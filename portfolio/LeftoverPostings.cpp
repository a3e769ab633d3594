#include "portfolio/LeftoverPostings.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/FileOps.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/SafeFile.h"
#include "data/BankAccount.h"
#include "portfolio/BankPostingHelpers.h"
#include "portfolio/BankPostingJournal.h"
#include "portfolio/PostingRecord.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr char kHeading[] = "Bank Entries of Unsaved Portfolio Changes";

std::vector<fs::path> LeftRecords() {
  std::vector<fs::path> records;
  std::error_code error;
  for (fs::directory_iterator it(DataPaths[fkPortfolio], error), end; !error && it != end;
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

bool SavedSince(const TPostingRecord& record) {
  std::string bytes;
  if (!Files().Exists(record.Portfolio) || !ReadWholeFile(record.Portfolio, bytes).ok())
    return false;
  return !record.PortfolioPrint || PrintOf(bytes) != *record.PortfolioPrint;
}

std::string StepText(const TPostingStep& step) {
  const std::string file = "[" + step.File + DottedExtension(fkBank) + "]   ";
  if (!step.Before) return file + BankEntryText(*step.After);
  if (!step.After) return file + "taken out: " + BankEntryText(*step.Before);
  return file + BankEntryText(*step.After) + "\rin place of: " + BankEntryText(*step.Before);
}

std::string Question(const fs::path& recordPath, const TPostingRecord& record) {
  std::string text = "When the program last stopped, the changes to the Portfolio file " +
                     PortfolioText(recordPath) +
                     " had not been saved, but these entries of them had been posted into Bank "
                     "files:";
  for (const TPostingStep& step : record.Steps) text += "\r\r" + StepText(step);
  return text + "\r\rDo you want to take them out of the Bank files?";
}

void Remove(const fs::path& recordPath) {
  if (const int error = Files().Remove(recordPath))
    TaskMsgDlg(kHeading,
               "The record " + ShownDiscName(recordPath.string()) + " could not be removed. " +
                   TStatus::FromErrno(error).Sentence() + "\r\rPlease delete it yourself.",
               false, MsgKind::Warning, mbOK);
}

void TakeUp(const fs::path& recordPath) {
  std::string bytes;
  TPostingRecord record;
  TStatus read = ReadWholeFile(recordPath, bytes);
  if (read.ok()) read = ReadPostingRecord(bytes, record);
  if (!read.ok()) {
    TaskMsgDlg(kHeading,
               "The record of Bank entries posted for unsaved changes to the Portfolio file " +
                   PortfolioText(recordPath) + " cannot be read. " + read.Sentence() +
                   "\r\rNo entry has been taken out of any Bank file. Please check the Bank "
                   "files that Portfolio posts into.",
               false, MsgKind::Warning, mbOK);
    return Remove(recordPath);
  }
  if (record.Steps.empty() || SavedSince(record)) return Remove(recordPath);

  const std::string question = Question(recordPath, record);
  TBankPostingJournal journal(BankAccount());
  journal.TakeOver(std::move(record), recordPath);
  if (TaskMsgDlg(kHeading, question, false, MsgKind::Confirmation, mbYesNo) == mrYes)
    journal.Dropped(fkPortfolio);
  else
    journal.Saved(fkPortfolio);
}

}  // namespace

void TakeUpLeftoverPostings() {
  for (const fs::path& record : LeftRecords()) TakeUp(record);
}

}  // namespace tw
