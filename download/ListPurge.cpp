/*
 * Finds the list entries whose codes are lacking in the files and deletes them in two stages. Plan
 * reads the files into a TPurgePlan and leaves the list alone; Purge then warns, gets leave from
 * MayPurge and hands the same plan to Delete and TellPurged. One flag per entry, shared by the
 * PlanFile calls, gathers the verdicts of several files. Codes is sorted with Less and must stay
 * so, because Delete looks entries up in it by binary search.
 */
#include "download/ListPurge.h"

#include <algorithm>
#include <filesystem>

#include "base/MessageBox.h"
#include "base/TextCompare.h"
#include "companies/CopyDatesValues.h"
#include "download/DatedFiles.h"
#include "download/ListProgress.h"
#include "settings/MasterFiles.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

constexpr int kPurgeStepsShown = 10;

// Codes of the list and of a file, as codes match.
bool Less(std::string_view a, std::string_view b) { return CompareCodes(a, b) < 0; }

std::string PathOf(const TNameDialogAnswer& file) {
  return (fs::path(file.Folder) / file.FileName).string();
}

// Why a file read cannot show which entries are old, in words: lines left
// out might hold the codes of entries that are not.
std::string LeftOutWhy(const TLinesLeftOut& leftOut, const std::string& path) {
  // A cut file is told apart first, as its message names just the line where it broke off, while
  // the other message gives a count of lines as well.
  if (leftOut.Cut)
    return "The file " + path + " " + CutLastLineText(leftOut.First) + ": the file was cut short.";
  return LinesLeftOutText(leftOut.Count, leftOut.First, path, "a code and prices");
}

std::string EntriesText(int n) { return std::to_string(n) + (n == 1 ? " entry" : " entries"); }

}  // namespace

std::string ReadListFile(TEnterMasterModel& list, const TNameDialogAnswer& file,
                         TMasterListReader& reader) {
  const std::string path = PathOf(file);
  const int kind = file.NameFileMode ? mkNames : mkClose;
  std::string date;
  if (const TStatus status = reader.ReadMasterListOf(path, kind, list.Source(), date); !status.ok())
    return "Cannot read " + path + ": " + status.Text() + ".";
  // A file can be read without error and still give no entries. Without this test PlanFile would
  // find every code of the list lacking in it and mark the whole list.
  if (HoldsEntries(reader.List, kind)) return {};
  return "The file " + path + " holds no line of " +
         (file.NameFileMode ? "a code and a name" : "a code and a price") + " in the layout of " +
         list.SourceRecord().Name + " (it may be empty or an error page).";
}

TPurgePlan TListPurge::Plan(const TNameDialogAnswer& files, TListProgress* progress) {
  TPurgePlan plan;
  const std::vector<TDownloadRec> entries = list_.List().GetRecords(1, list_.Count());
  plan.Held = static_cast<int>(entries.size());
  // lacked[k] belongs to entries[k], so neither vector may be reordered or resized before the
  // codes are gathered below.
  std::vector<bool> lacked(entries.size());
  if (files.AllFiles) {
    const TMasterFile& source = list_.SourceRecord();
    const std::string& extension =
        (files.NameFileMode ? source.NameFile : source.PriceFile).Extension;
    const std::vector<std::string> names = ListDatedFiles(files.Folder, extension, 0);
    TNameDialogAnswer file = files;
    const int n = static_cast<int>(names.size());
    // A Cancel ends the loop with a plan made from the files read so far. Purge tests the flag
    // again before it deletes, so such a partial plan drops nothing there.
    for (int i = 0; i < n && !run_.Cancel.Requested(); ++i) {
      if (progress) progress->File(i + 1, n, names[i]);
      file.FileName = names[i];
      PlanFile(file, entries, lacked, plan);
    }
    plan.Shown = "*." + extension;
    plan.Lacking = "the files " + plan.Shown + " in " + files.Folder + " do not all hold them";
  } else {
    PlanFile(files, entries, lacked, plan);
    plan.Shown = files.FileName;
    plan.Lacking = "the file " + PathOf(files) + " does not hold them";
  }
  for (std::size_t k = 0; k < entries.size(); ++k)
    if (lacked[k]) plan.Codes.push_back(entries[k].Code);
  // Counted before the duplicates go, so that Doomed counts entries and not codes: two entries of
  // one code and one of another give Doomed 3 and two Codes.
  plan.Doomed = static_cast<int>(plan.Codes.size());
  std::sort(plan.Codes.begin(), plan.Codes.end(), Less);
  plan.Codes.erase(
      std::unique(plan.Codes.begin(), plan.Codes.end(),
                  [](const std::string& a, const std::string& b) { return SameCode(a, b); }),
      plan.Codes.end());
  return plan;
}

void TListPurge::PlanFile(const TNameDialogAnswer& file, const std::vector<TDownloadRec>& entries,
                          std::vector<bool>& lacked, TPurgePlan& plan) {
  TMasterListReader reader(MasterFiles);
  std::string why = ReadListFile(list_, file, reader);
  if (why.empty() && reader.LeftOut.Count > 0) why = LeftOutWhy(reader.LeftOut, PathOf(file));
  // The return comes before any flag is set, so a file that cannot be judged leaves the marks of
  // the other files as they are and adds its reason to Why.
  if (!why.empty()) {
    plan.Why += (plan.Why.empty() ? "" : "\r\r") + why;
    return;
  }
  plan.Read = true;
  // These are views and not copies of the codes, so the reader's lines must stay unchanged until
  // the searches below are done.
  std::vector<std::string_view> codes;
  codes.reserve(reader.List.size());
  for (const std::string& line : reader.List) codes.push_back(CodeOfLine(line));
  std::sort(codes.begin(), codes.end(), Less);
  // Flags are set and not cleared again, so one file is enough to mark an entry: if the first file
  // holds A and B and the second holds just A, B is marked.
  for (std::size_t k = 0; k < entries.size(); ++k)
    if (!std::binary_search(codes.begin(), codes.end(), std::string_view(entries[k].Code), Less))
      lacked[k] = true;
}

bool TListPurge::Attended() const { return !list_.Unattended && !run_.Batch; }

int TListPurge::Purge(const TNameDialogAnswer& files, const std::string& caption, int told) {
  TPurgePlan plan;
  {
    // Reading every file of a folder takes a while; one file does not.
    TListProgress progress(list_.View(), caption, files.AllFiles && Attended());
    plan = Plan(files, &progress);
  }
  // Why and Read can both be set when some files of a folder were judged and others were not; the
  // purge then goes on with the verdicts it has.
  if (!plan.Why.empty()) {
    const std::string what =
        plan.Read ? "So those files cannot show which entries are old: the purge goes by the "
                    "other files."
        : files.AllFiles ? "So the files cannot show which entries are old: no entry was deleted."
                         : "So it cannot show which entries are old: no entry was deleted.";
    list_.Warn("Cannot Purge List", plan.Why + "\r\r" + what);
  }
  // MayPurge stands last because it may put a question to the user, which has no point when
  // nothing would go or the run was cancelled.
  if (!plan.Read || plan.Doomed == 0 || run_.Cancel.Requested() || !MayPurge(plan, told)) return 0;
  const int deleted = Delete(plan, caption);
  if (deleted > 0) TellPurged(plan, deleted);
  return deleted;
}

bool TListPurge::MayPurge(const TPurgePlan& plan, int told) {
  const int doomed = plan.Doomed;
  // Doubling avoids the rounding of a division: 5 of 10 is not most, 6 of 10 is, and neither is 3
  // of 6.
  const bool most = 2 * doomed > plan.Held;
  const std::string text = "The purge would delete " +
                           std::string(doomed == plan.Held ? "all " : "") + std::to_string(doomed) +
                           " of the " + std::to_string(plan.Held) +
                           " names in the download list, with their prices: " + plan.Lacking + ".";
  if (!Attended()) {
    if (!most) return true;
    list_.Warn("Cannot Purge List",
               text + "\r\rWith nobody there to confirm it, no entry was deleted.");
    return false;
  }
  // Purge comes here with at least one doomed entry, so kNotTold, being -1, cannot equal the count
  // and the question is asked.
  if (told == doomed && !most) return true;
  return TaskMsgDlg("Purge Download List",
                    text + "\r\rA copy of the list as it is now will be kept as " +
                        list_.List().BackupFileName() + ".\r\rDo you want to delete them?",
                    false, MsgKind::Confirmation, mbYesNo) == mrYes;
}

int TListPurge::Delete(const TPurgePlan& plan, const std::string& caption) {
  TListProgress progress(list_.View(), caption, Attended());
  progress.File(1, 1, plan.Shown);
  const auto gone = [&plan](const TDownloadRec& entry) {
    return std::binary_search(plan.Codes.begin(), plan.Codes.end(), entry.Code, Less);
  };
  int seen = 0;
  int deleted = 0;
  const TStatus purged = list_.List().PurgeRecordsIf([&](const TDownloadRec& entry) {
    if (++seen % kPurgeStepsShown == 0) RunGoesOn(run_, run_.Progress);
    // The flag is read again for every entry, so a Cancel partway makes the answer false for the
    // rest, and deleted counts just the entries that were said to go.
    const bool goes = !run_.Cancel.Requested() && gone(entry);
    deleted += goes ? 1 : 0;
    return goes;
  });
  // The count gathered by the predicate is dropped here: the list was not changed, and returning 0
  // keeps Purge from telling of a deletion.
  if (!purged.ok()) {
    list_.Warn("Cannot Purge List", "The download list " + list_.List().ListFileName() +
                                        " was not changed.\r\rReason: " + purged.Text() + ".");
    return 0;
  }
  if (deleted > 0) list_.PricesChanged = true;
  list_.LayOut();
  list_.ReloadRows();
  list_.ShowStatus();
  return deleted;
}

void TListPurge::TellPurged(const TPurgePlan& plan, int deleted) {
  if (!Attended()) return;
  const fs::path listFile = list_.List().ListFileName();
  const fs::path backup = list_.List().BackupFileName();
  TaskMsgDlg("Purge Download List",
             EntriesText(deleted) + (deleted == 1 ? " was" : " were") +
                 " deleted from the download list of " + list_.SourceRecord().Name +
                 ", with their prices: " + plan.Lacking +
                 ".\r\rThe list as it was before is kept as " + backup.string() +
                 ".\r\rTo put it back, close the download list's window and copy " +
                 backup.filename().string() + " over " + listFile.filename().string() +
                 " in that folder. The next purge replaces the copy.",
             false, MsgKind::Information, mbOK);
}

}  // namespace tw
