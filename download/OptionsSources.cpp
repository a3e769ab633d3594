/*
 * Carries out the commands of the sources grid on the program-wide source list, whose records are
 * numbered from 1. Add, Edit, Delete and the preset leave the list alone until their questions are
 * answered, then change it, raise the host's flags and notify the main window. Only after that can
 * a new or edited source lead to the question about the internet settings.
 */
#include "download/OptionsSources.h"

#include <algorithm>
#include <cerrno>

#include "base/DiscNames.h"
#include "base/FileOps.h"
#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "base/PathUtils.h"
#include "base/Status.h"
#include "base/TextCompare.h"
#include "services/ControllerNotices.h"

namespace tw {

namespace {

constexpr int kCapacity = TMasterFiles::kCapacity;
constexpr const char* kListExtension = ".ms3";
// New sources named so keep matching files by name.
constexpr const char* kNameMatchedSource = "Zevu3000";

std::string LayoutWord(int layout) {
  switch (layout) {
    case 1:
      return "Comma";
    case 2:
      return "Tab";
    case 3:
      return "Fixed";
    default:
      return {};
  }
}

std::string ListFilePath(const TMasterFile& source) {
  return AddBackslash(source.Path) + source.ListFile + kListExtension;
}

void NotifyListAndSources() {
  DownNotices().DoSourceListChanged();
  DownNotices().DoSourcesChanged();
}

bool AskEnterPreset() {
  return TaskMsgDlg("Enter Data Source",
                    "This will enter details of a data source necessary to allow downloading.\r\r"
                    "You will then need to edit the entry to add your user name and password.\r\r"
                    "You will also need to enter details of your internet connection "
                    "separately.\r\r"
                    "NB: It is easier to enter all this through " +
                        MenuPath(TMenuPlace::SetUpDataSource) +
                        ".\r\rDo you still want to continue?",
                    true, MsgKind::Confirmation, mbYesNo) == mrYes;
}

}  // namespace

TOptionsSourcesModel::TOptionsSourcesModel(TOptDownHost& host, TDownSwitch& down,
                                           TShowSourceDialog showDialog)
    : host_(host), down_(down), showDialog_(std::move(showDialog)) {}

std::vector<TSourceRow> TOptionsSourcesModel::Rows() const {
  std::vector<TSourceRow> rows;
  for (int n = 1; n <= MasterFiles.Count; ++n) {
    const TMasterFile& s = MasterFiles.Sources[n];
    rows.push_back(
        {s.Name, s.PriceFile.Extension, s.Path, s.ListFile, LayoutWord(s.PriceFile.Layout)});
  }
  if (MasterFiles.Count < kCapacity) rows.emplace_back();
  return rows;
}

void TOptionsSourcesModel::SelectRow(int row) {
  row_ = row;
  ClampRow();
}

void TOptionsSourcesModel::ClampRow() {
  // With 3 sources rows 1 to 4 are valid, with 5 sources rows 1 to 5, and an empty list still has
  // row 1.
  const int rows = std::max(1, std::min(MasterFiles.Count + 1, kCapacity));
  row_ = std::clamp(row_, 1, rows);
}

std::string TOptionsSourcesModel::PanelText() const {
  return std::to_string(row_) + ":" + std::to_string(MasterFiles.Count) + "[" +
         std::to_string(kCapacity) + "]";
}

std::string TOptionsSourcesModel::PanelHint() const {
  return "Highlighted row is " + std::to_string(row_) + "; number of entries is " +
         std::to_string(MasterFiles.Count) + "; max entries is " + std::to_string(kCapacity);
}

// With 3 sources and the empty row 4 highlighted, only Add and the sort are enabled; row 3 allows
// Edit and Up but not Down.
bool TOptionsSourcesModel::AddEnabled() const { return MasterFiles.Count < kCapacity; }
bool TOptionsSourcesModel::EditEnabled() const { return row_ <= MasterFiles.Count; }
bool TOptionsSourcesModel::SortEnabled() const { return MasterFiles.Count > 1; }
bool TOptionsSourcesModel::UpEnabled() const { return row_ > 1 && row_ <= MasterFiles.Count; }
bool TOptionsSourcesModel::DownEnabled() const { return row_ < MasterFiles.Count; }

TSourcesNext TOptionsSourcesModel::Open() { return EditEnabled() ? Edit() : Add(); }

int TOptionsSourcesModel::AddPosition() const {
  // In the user's order, row 2 of 3 sources gives 2 and the empty row gives 4; in alphabetical
  // order both give 4.
  return Alphabetical() ? MasterFiles.Count + 1 : std::min(row_, MasterFiles.Count + 1);
}

TSourcesNext TOptionsSourcesModel::Add() {
  if (!AddEnabled()) return TSourcesNext::Stay;
  TMasterFile cleared;
  TMasterFiles::ClearSource(cleared);
  TExternalSourceModel dialog(TExternalSourceModel::smAdd, cleared);
  if (!showDialog_(dialog)) return TSourcesNext::Stay;
  return AddSource(dialog.Source());
}

TSourcesNext TOptionsSourcesModel::AddSource(const TMasterFile& source) {
  const int n = AddPosition();
  MasterFiles.InsertSource(n);
  MasterFiles.Sources[n] = source;
  if (MasterFiles.Count == 1) MasterFiles.CurrentSource = 1;
  // UpdateByCode is one setting for the whole program, not one per source, and adding a source
  // only ever switches it on. Matching makes OK sort the price index to suit.
  if (source.Name != kNameMatchedSource && source.Prefix == "cmp" && !MiscDown.UpdateByCode) {
    MiscDown.UpdateByCode = true;
    host_.Flags.Matching = true;
  }
  // After an append the highlight moves to the next empty row: source 3 leaves it on 4, but source
  // 5 fills the list and keeps it on 5. An insertion higher up highlights the new source.
  row_ = n == MasterFiles.Count && n < kCapacity ? n + 1 : n;
  host_.Flags.Settings = host_.Flags.Sources = true;
  NotifyListAndSources();
  return AskInternet(source);
}

TSourcesNext TOptionsSourcesModel::AskInternet(const TMasterFile& source) {
  // The question is put only for an internet source; when it returns true, the dialog is sent to
  // the Internet page.
  if (source.Method == dmInternet && down_.AskConnectionSettings())
    return TSourcesNext::InternetPage;
  return TSourcesNext::Stay;
}

TSourcesNext TOptionsSourcesModel::Edit() {
  if (!EditEnabled()) return TSourcesNext::Stay;
  TExternalSourceModel dialog(TExternalSourceModel::smEdit, MasterFiles.Sources[row_]);
  if (!showDialog_(dialog)) return TSourcesNext::Stay;
  MasterFiles.Sources[row_] = dialog.Source();
  host_.Flags.Settings = host_.Flags.Sources = true;
  DownNotices().DoSourceListChanged();
  return AskInternet(dialog.Source());
}

void TOptionsSourcesModel::Delete() {
  if (!EditEnabled()) return;
  const TMasterFile source = MasterFiles.Sources[row_];
  TExternalSourceModel dialog(TExternalSourceModel::smDelete, source);
  if (!showDialog_(dialog)) return;
  if (down_.ListWindowOpen(row_)) {
    TaskMsgDlg("Download List Open",
               "The " + source.Name + " download list is currently being used.\r\r" +
                   "Close its window first before deleting it as an external data source.",
               true, MsgKind::Warning, mbOK);
    return;
  }
  // Built while the entry still exists, because the last message names the file after the entry is
  // gone.
  const std::string listFile = ListFilePath(source);
  const int answer = TaskMsgDlg(
      "Delete Download File",
      "Delete the actual download file [" + ShownDiscName(listFile) + "] as well as this entry?",
      true, MsgKind::Confirmation, mbYesNoCancel);
  // "No" removes the entry and keeps the file; any answer but "Yes" or "No" leaves both.
  if (answer != mrYes && answer != mrNo) return;
  // A failed removal does not stop the deletion of the entry; the error is kept and told at the
  // end, once the list is changed and the main window notified.
  int error = answer == mrYes ? Files().Remove(listFile) : 0;
  if (error == ENOENT) error = 0;  // nothing there to delete
  MasterFiles.DeleteSource(row_);
  ClampRow();
  host_.Flags.Settings = host_.Flags.Sources = true;
  NotifyListAndSources();
  if (error != 0) {
    TaskMsgDlg("Cannot Delete File",
               "Cannot delete download file [" + ShownDiscName(listFile) + "].\r\r" +
                   TStatus::FromErrno(error).Sentence(),
               true, MsgKind::Warning, mbOK);
  }
}

void TOptionsSourcesModel::Up() {
  if (UpEnabled()) Move(row_ - 1);
}

void TOptionsSourcesModel::Down() {
  if (DownEnabled()) Move(row_ + 1);
}

void TOptionsSourcesModel::Move(int to) {
  // A move by hand makes the order the user's own; were it left alphabetical, the sort in OK would
  // undo the move.
  MasterFiles.SetSortOrder('M');
  MasterFiles.SwapSources(row_, to);
  host_.Flags.Settings = true;
  DownNotices().DoSourceListChanged();
}

void TOptionsSourcesModel::SortByName() {
  // Set before the sort, which orders the sources only while the order is alphabetical; OK relies
  // on the same rule when it calls SortSources without a check.
  MasterFiles.SetSortOrder('A');
  MasterFiles.SortSources(row_);
  host_.Flags.Settings = true;
  DownNotices().DoSourceListChanged();
}

TSourcesNext TOptionsSourcesModel::AddPreset() {
  if (!AddEnabled() || !AskEnterPreset()) return TSourcesNext::Stay;
  TMasterFile preset;
  TMasterFiles::SetOrvaniteCloseSource(preset);
  for (int n = 1; n <= MasterFiles.Count; ++n) {
    if (!SameText(MasterFiles.Sources[n].Name, preset.Name)) continue;
    // The highlight goes to the entry that already has the name. Names must differ because OK
    // recognises the normal source by name alone.
    row_ = n;
    TaskMsgDlg("Duplicate Name",
               "This will enter details of a data source with a reference name of " + preset.Name +
                   " .\r\r" + "An entry using this reference name already exists.\r\r" +
                   "You cannot have two entries with the same name.",
               true, MsgKind::Warning, mbOK);
    return TSourcesNext::Stay;
  }
  return AddSource(preset);
}

}  // namespace tw
