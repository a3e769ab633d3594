// The download-list model's entry commands: adding through the name
// dialog (one entry, every name of a file or of every file), editing and
// deleting.
#include <algorithm>
#include <filesystem>

#include "base/TextCompare.h"
#include "download/DatedFiles.h"
#include "download/EnterMasterModel.h"
#include "download/ListProgress.h"
#include "download/MasterListReader.h"
#include "download/ShareNames.h"

namespace tw {

namespace {

// Sets both the rhythm of progress and redrawing while adding and the file length above which
// sorting is put off to the end.
constexpr int kShowEvery = 100;
constexpr int kDeletionsShown = 10;

// The codes held, in the comparator's order, for look-ups while adding.
class TCodeSet {
 public:
  bool Has(const std::string& code) const {
    return std::binary_search(codes_.begin(), codes_.end(), code, Less);
  }
  // Inserting at the lower bound keeps codes_ in Less order, which the binary search in Has
  // depends on.
  void Add(const std::string& code) {
    codes_.insert(std::lower_bound(codes_.begin(), codes_.end(), code, Less), code);
  }
  // The codes are pushed in list order and sorted once, which spares moving the tail of the vector
  // for each one.
  void Fill(TDownloadList& list) {
    for (int n = 1; n <= list.Count(); ++n) codes_.push_back(list.CodeAt(n));
    std::sort(codes_.begin(), codes_.end(), Less);
  }

 private:
  static bool Less(const std::string& a, const std::string& b) { return CompareCodes(a, b) < 0; }
  std::vector<std::string> codes_;
};

const TMasterDetails& LayoutOf(const TMasterFile& source, bool nameFile) {
  return nameFile ? source.NameFile : source.PriceFile;
}

TNameDialogRequest RequestFor(TNameDialogMode mode, int source, const TDownloadRec& entry) {
  TNameDialogRequest request;
  request.Mode = mode;
  request.Source = source;
  request.Entry = entry;
  return request;
}

}  // namespace

// On the blank row there is no entry to edit, so opening it adds one. While prices are edited in
// the grid, opening a row does nothing.
void TEnterMasterModel::OpenRow(TRunContext& run) {
  if (priceEditing_) return;
  if (OnEntry())
    Edit();
  else
    Add(run);
}

void TEnterMasterModel::ToggleConfirmDelete() {
  ConfirmDelete = !ConfirmDelete;
  view_->ShowCommands();
}

void TEnterMasterModel::Add(TRunContext& run) {
  EndModes();
  if (Count() >= kWindowLimit) return;
  TDownloadRec cleared;
  TDownloadList::ClearRecord(cleared);
  TNameDialogAnswer answer;
  if (!AskName(RequestFor(TNameDialogMode::Add, source_, cleared), answer)) {
    if (list_.GetSortMode() == 'M') ReloadRows();
    return;
  }
  const bool newList = Count() == 0;
  DeferSort = false;
  // ShowList and Close test this flag and sort a list that is not marked sorted.
  list_.SetSorted(false);
  // Tells LoadPriceDataList that the price data no longer matches the list.
  PricesChanged = true;
  if (answer.AllFiles || answer.AllNames)
    AddFromFiles(answer, newList, run);
  else
    AddOneEntry(answer.Entry);
  // Set by AddNamesFromFile when it left its entries at the end of the list. After a Cancel they
  // stay there, and mode 'M' keeps ResortIfNeeded from sorting them later.
  if (DeferSort) {
    if (run.Cancel.Requested())
      list_.SetSortMode('M');
    else
      ResortIfNeeded();
  }
  ShowChange();
  ShowStatus();
}

void TEnterMasterModel::AddFromFiles(const TNameDialogAnswer& answer, bool newList,
                                     TRunContext& run) {
  TListProgress progress(*view_, "Enter names", !Unattended);
  if (!answer.AllFiles) {
    progress.File(1, 1, answer.FileName);
    AddNamesFromFile(answer, newList, &progress, run);
    return;
  }
  const std::string& extension = LayoutOf(SourceRecord(), answer.NameFileMode).Extension;
  const std::vector<std::string> files = ListDatedFiles(answer.Folder, extension, 0);
  // Only FileName changes from file to file. The copy keeps AllFiles set, so each call puts off
  // its sorting and Add sorts once after the last file.
  TNameDialogAnswer file = answer;
  const int n = static_cast<int>(files.size());
  for (int i = 0; i < n && !run.Cancel.Requested(); ++i) {
    progress.File(i + 1, n, files[i]);
    file.FileName = files[i];
    AddNamesFromFile(file, newList, &progress, run);
  }
}

void TEnterMasterModel::AddOneEntry(const TDownloadRec& entry) {
  // An entry the list already holds is not added again; the grid moves to it instead.
  if (const int found = list_.FindRecord(entry); found > 0) {
    GoToRecord(found);
    return;
  }
  // With 5 entries the position runs from 1 to 6, so the blank row means inserting behind the last
  // entry.
  const int at = std::clamp(CurrentRecord(), 1, Count() + 1);
  if (const TStatus status = list_.InsertRecord(at, entry); !status.ok()) {
    ReportFailure("Cannot Add Entry", status);
    return;
  }
  // The entry is in the list by now, so a failure here is reported and the grid is still laid out
  // around it.
  if (const TStatus status = list_.MoveToSortedPlace(at); !status.ok())
    ReportFailure("Cannot Sort List", status);
  LayOut();
  // The entry may have moved, so its record is looked up again; 1 stands in when it is not found.
  GoPastLast(std::max(list_.FindRecord(entry), 1));
}

// Returns how many entries were added, 0 when the file cannot be read. A Cancel or a full list
// ends the loop early and keeps what was added so far.
int TEnterMasterModel::AddNamesFromFile(const TNameDialogAnswer& file, bool newList,
                                        TListProgress* progress, TRunContext& run) {
  const std::filesystem::path path = std::filesystem::path(file.Folder) / file.FileName;
  TMasterListReader reader(MasterFiles);
  std::string date;
  const TStatus read =
      reader.ReadMasterListOf(path, file.NameFileMode ? mkNames : mkClose, source_, date);
  if (!read.ok()) {
    Warn("Cannot Read File",
         "Cannot read names from " + path.string() + ".\r\rReason: " + read.Text() + ".");
    return 0;
  }
  ReadLines = std::move(reader.List);
  std::sort(ReadLines.begin(), ReadLines.end());
  const int lines = static_cast<int>(ReadLines.size());
  // Once set it stays set for the rest of the Add command. A single file of 100 lines has each
  // entry moved into place as it comes; one of 101 lines waits for the sort in Add.
  DeferSort = DeferSort || file.AllFiles || lines > kShowEvery;

  // A code met twice, in the list or in the file, is added once.
  TCodeSet held;
  if (!newList) held.Fill(list_);
  int added = 0;
  for (int i = 1; i <= lines && !run.Cancel.Requested(); ++i) {
    // Stands before the test for known codes, so progress also moves on through long stretches of
    // skipped lines.
    if (i % kShowEvery == 0) {
      if (progress) progress->Item(i, lines);
      RunGoesOn(run, run.Progress);
    }
    const std::string& line = ReadLines[i - 1];
    const std::size_t tab = line.find('\t');
    TDownloadRec entry;
    // Without a tab, npos is the larger number, so the line is cut at DownloadCodeLength alone.
    entry.Code = line.substr(0, std::min(tab, std::size_t{DownloadCodeLength}));
    // The shortened code is compared, so two codes that differ only beyond DownloadCodeLength
    // count as one.
    if (CodeKey(entry.Code).empty() || held.Has(entry.Code)) continue;
    entry.Name = file.NameFileMode && tab != std::string::npos
                     ? ShareEntryName(std::string_view(line).substr(tab + 1))
                     : entry.Code;
    // Whether the append worked is read from LastRecord: if it has not grown, nothing was added.
    const int before = list_.LastRecord();
    list_.AppendRecord(entry);
    if (list_.LastRecord() == before) break;  // the list is full
    int n = list_.LastRecord();
    held.Add(entry.Code);
    ++added;
    if (!DeferSort) {
      (void)list_.MoveToSortedPlace(n);
      n = list_.FindRecord(entry);
    }
    if (i % kShowEvery == 0 || i == lines) {
      LayOut();
      GoPastLast(n);
      ReloadRows();
      ShowStatus();
    }
  }
  // Lines skipped above never reach the redraw in the loop, so the row count is brought up to date
  // here in any case.
  LayOut();
  return added;
}

// The dialog may stay open while another run writes the list: what the
// user changed goes onto the entry as the list holds it once OK is
// pressed.
void TEnterMasterModel::Edit() {
  EndModes();
  if (!OnEntry()) return;
  const int n = CurrentRecord();
  TListEntryEdit edit;
  // The date is read before the entry, so a day taken by another run in between shows up as a
  // changed date when the edit is stored.
  edit.ShownDate = list_.GetListDate();
  list_.GetRecord(n, edit.Shown);
  TNameDialogAnswer answer;
  if (!AskName(RequestFor(TNameDialogMode::Edit, source_, edit.Shown), answer)) return;
  edit.Typed = answer.Entry;
  if (StoreEdit(n, edit)) {
    list_.SetSorted(false);
    PricesChanged = true;
    RefreshPortfolioWindows();
  }
  // Done for a refused edit too, since the refusal may mean that another run has changed the list.
  ReloadRows();
  view_->ShowCommands();
}

void TEnterMasterModel::Delete(TRunContext& run) {
  if (Count() == 0 || !OnEntry()) return;
  EndModes();
  const int n = CurrentRecord();
  // The entry the row shows goes, wherever another run has moved it since.
  const TDownloadRec entry = AsShown(n).Shown;
  TNameDialogAnswer answer;
  // Without the question, answer keeps its initial values, so deleting just one entry depends on
  // AllFiles starting out false.
  if (ConfirmDelete && !AskName(RequestFor(TNameDialogMode::Delete, source_, entry), answer))
    return;
  if (answer.AllFiles) {
    DeleteAll(run);
  } else if (const TStatus status = list_.DeleteRecord(n, entry.Code); !status.ok()) {
    ReportFailure("Cannot Delete Entry", status);
  }
  PricesChanged = true;
  LayOut();
  // Record n now holds the entry that followed. Deleting the fifth of 5 goes to 4, and an emptied
  // list goes to 1.
  GoToRecord(std::min(n, std::max(Count(), 1)));
  ShowChange();
  ShowStatus();
}

void TEnterMasterModel::DeleteAll(TRunContext& run) {
  TListProgress progress(*view_, "Delete names", !Unattended);
  progress.FileText("All files", {});
  progress.ItemText("All names");
  // The list is written once, without the entries dropped before a Cancel
  // was seen; those after it stay.
  int seen = 0;
  // The test answers true for an entry to drop. Once Cancel is requested it answers false for the
  // rest, while seen goes on counting so that RunGoesOn is still called at every tenth.
  const TStatus status = list_.DeleteRecordsIf([&seen, &run](const TDownloadRec&) {
    if (++seen % kDeletionsShown == 0) RunGoesOn(run, run.Progress);
    return !run.Cancel.Requested();
  });
  if (!status.ok()) ReportFailure("Cannot Delete Entries", status);
}

}  // namespace tw
