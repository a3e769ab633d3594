#pragma once
// The download-list window's rules, without Qt: the list of one data
// source's codes and names with their latest prices, shown in a grid of
// one row per entry (and a blank row after the last, which adds), edited
// through the download name dialog, sorted by code, by name or by hand,
// and searched by code. The list file belongs to the model's own
// TDownloadList; every change is on disc at once. The entries that the
// updates and look-ups read are the program's list's (TSelectedList),
// which alone loads them.
//
// The window has room for 5,000 entries: "Add" stops there, though the
// list takes up to 6,000 from files. The commands that read price and
// names files into the list and carry its prices into the data files work
// on this model (ListLoading.h, ListUpdates.h).
//
// Long commands take the run context of the command that starts them and
// poll its progress between items, which lets pending events run, so the
// progress dialog's Cancel stops them.
#include <string>
#include <vector>

#include "controls/EntryWindowModel.h"
#include "controls/RunContext.h"
#include "data/DownloadList.h"
#include "download/EnterMasterView.h"
#include "download/HeadlessListView.h"
#include "download/ListServices.h"
#include "download/UpdateRunSummary.h"
#include "settings/MasterFiles.h"

namespace tw {

class TListProgress;

// What the window's buttons and menu items show.
struct TListCommandStates {
  bool Add = false;
  bool Edit = false;  // also Delete and Chart
  bool Prices = false;
  bool Sort = false;
  bool Up = false;
  bool Down = false;
  // Update list, Update files, Update list/files, Complete update, Purge
  // list and Build files.
  bool ListCommands = false;
  bool UpdateListAndFilesShown = false;
  // By the source's way of getting its files.
  bool LoadPrices = false;
  bool LoadNames = false;
  bool CompleteUpdateShown = false;
  bool CompleteBuildShown = false;
  bool DownloadLogShown = false;
  // Whether the list has entries decides these captions.
  std::string CreateItem;    // "R&efresh list and files..." / "Cr&eate list and files..."
  std::string CreateButton;  // "Refresh list/files" / "Create list/files"
  std::string BuildItem;     // "&Complete rebuild" / "&Complete build"
  std::string BuildButton;   // "Complete rebuild" / "Complete build"
  char SortChecked = 'M';    // 'F' code, 'A' name, 'M' manually
  bool PricesChecked = false;
  bool ConfirmDelete = true;
  std::string DeleteItem;  // "&Delete..." while confirming, else "&Delete"
  int DeleteImage = 2;     // 2 while confirming, else 3
};

class TEnterMasterModel {
 public:
  static constexpr int kWindowLimit = 5000;

  explicit TEnterMasterModel(TListServices& services) : services_(services) {}
  TEnterMasterModel(const TEnterMasterModel&) = delete;
  TEnterMasterModel& operator=(const TEnterMasterModel&) = delete;

  // --- Binding -------------------------------------------------------------
  // Binds the model to data source 1..5: the list opens its file, and the
  // program's list (TSelectedList) selects the source, as the window
  // shows it.
  void SetSource(int n);
  int Source() const { return source_; }
  const TMasterFile& SourceRecord() const;
  // "Download List: " and the source's name.
  std::string Caption() const;
  // Makes the list ready to show: an unsorted list is sorted first.
  void ShowList();

  // The window showing the list; nullptr when it goes (the list then
  // works on without one).
  void AttachView(TEnterMasterView* view) { view_ = view ? view : &headless_; }

  TDownloadList& List() { return list_; }
  TListServices& Services() { return services_; }
  TEnterMasterView& View() { return *view_; }
  TEntryRows& Rows() { return view_->Rows(); }

  // --- The window's fields -------------------------------------------------
  // Set by the controller for the first update of a new source.
  bool AutoUpdate = false;
  // Nobody is there: no question is asked and nothing is shown.
  bool Unattended = false;
  // The next price file read with a later date clears every price first.
  bool ClearOnNewDate = false;
  bool ConfirmDelete = true;
  // Entries or prices changed since the download price-data list was loaded.
  bool PricesChanged = false;
  // Entries added now go at the end, and the list is sorted once after.
  bool DeferSort = false;
  // The lines of the last file read (code, TAB, values or name), sorted.
  std::vector<std::string> ReadLines;
  // Why the last update run failed; empty when it did not.
  std::string LastFailure;
  // What the last update run over days did.
  TUpdateRunSummary LastRun;

  // --- The grid ------------------------------------------------------------
  int Count() { return list_.Count(); }
  // The blank row shows while prices are not edited in the grid and the
  // window has room for another entry.
  bool HasBlankRow();
  int GridRecordCount() { return Count() + (HasBlankRow() ? 1 : 0); }
  std::vector<TEntryColumn> Columns();
  // The close (or only) price's title: "[" + the list date + "]" over
  // "Price" or "Close".
  TEntryColumn PriceColumn();
  // The fields of an entry the columns show, in their order.
  std::vector<TListEntryField> ShownFields() const;
  TEntryCells RowCells(int n);
  int CurrentRecord() const { return view_->Rows().CurrentRecord(); }
  bool OnEntry() { return CurrentRecord() >= 1 && CurrentRecord() <= Count(); }
  // Sets the grid's records; the current record stays where it can.
  void LayOut();
  // The visible rows from the list, and the price title when the list's
  // date is no longer the one it shows.
  void ReloadRows();
  // Another run may have taken a day meanwhile: the rows, and the price
  // title with them, are read again once the list's date is no longer the
  // one they show.
  void FollowListDate();
  void GoToRecord(int n);
  // The blank row when entry n is the last and there is room after it.
  void GoPastLast(int n);
  // The status bar: the position, and the entry as the current security.
  void ShowStatus();
  // After a change of fonts or files: laid out afresh (ReloadAll) or when
  // the number of entries changed, then the rows and the commands.
  void Refresh(bool reloadAll);
  // The rows, the Portfolio windows and the commands, after a change.
  void ShowChange();
  void RefreshPortfolioWindows();
  void RebuildNameIndex();
  // The download name dialog; false on Cancel, and while no dialog is
  // bound.
  bool AskName(const TNameDialogRequest& request, TNameDialogAnswer& answer);

  TListCommandStates CommandStates();

  // --- Entry commands ------------------------------------------------------
  // Adding every name of a file, or deleting every entry, stops at the
  // run's stop request.
  void Add(TRunContext& run);
  void Edit();
  void Delete(TRunContext& run);
  // Double click, Enter or Space: Add on the blank row, else Edit.
  void OpenRow(TRunContext& run);
  void ToggleConfirmDelete();

  // --- Order ---------------------------------------------------------------
  // 'F' by code, 'A' by name, 'M' by hand (no sorting).
  void SortBy(char mode);
  // The titles' sort buttons; a click on title 0 sorts by code, 1 by name.
  void ToggleHeaderSort();
  bool HeaderSortMode() const { return headerSort_; }
  void HeaderSort(int col);
  void Raise();
  void Lower();
  // Unless the order is manual: sorted, the current entry followed.
  void ResortIfNeeded();

  // --- Prices in the grid, find, date --------------------------------------
  void TogglePriceEditing();
  bool PriceEditing() const { return priceEditing_; }
  // Stores a value typed over entry n's field that column col shows,
  // onto the entry as the list holds it now (StoreEdit); true when it
  // changed the entry.
  bool StorePrice(int n, int col, double value);
  // The first code starting with text, from the current entry round.
  void FindCode(const std::string& text);
  // A date typed in the date box: trimmed, then read as a date (a beep and
  // nothing more when it is none) and made the list's date.
  bool EnterDate(const std::string& text);
  // Two blanks and the list's date.
  std::string DateBoxText();
  // Header-sort mode and price editing end, as every command starts.
  void EndModes();

  // --- Shared with the loading and update commands -------------------------
  // Adds the entries of the answer's file (a code/name file or a price
  // file) that the list lacks; newList adds without looking. Returns how
  // many were added; a file that cannot be read is reported.
  int AddNamesFromFile(const TNameDialogAnswer& file, bool newList, TListProgress* progress,
                       TRunContext& run);
  // When the prices changed, the program's list reads them again, if it
  // still has this source selected.
  void LoadPriceDataList();
  // The program's list takes prices, what FillPriceDataList made of the
  // entries of the day the list has just taken, if it still has this
  // source selected.
  void TakePriceDataList(TPriceDataList&& prices);
  // The window loses the focus, or closes: modes end, confirmation comes
  // back on, an unsorted list is sorted, the price-data list is reloaded
  // when needed and the list file is closed.
  void Deactivate();
  void Close();
  // A warning for the user, or for an unattended run the line that says
  // why it failed.
  void Warn(const std::string& heading, const std::string& text);

 private:
  TEntryCells CellsOf(const TDownloadRec& entry) const;
  const char* FieldTitle(TListEntryField field) const;
  // Entry n as the user sees it, as an edit with nothing changed yet: the
  // entry as its row was last read, under the date the price title
  // showed; read afresh when no row shows it.
  TListEntryEdit AsShown(int n);
  // Writes what the user made of entry n onto it as the list holds it now
  // (TDownloadList::WriteEdit), asking about the fields that clash; false
  // when nothing was written: the entry is gone or the write failed, and
  // the user is told.
  bool StoreEdit(int n, TListEntryEdit edit);
  // Asks whether what the user typed goes over the list's values the write
  // found clashing.
  bool KeepsTyped(const TListEntryEdit& edit, const TListEntryWrite& written);
  void FillRow(int row, const TEntryCells& cells);
  void ShowSortArrow();
  void AddOneEntry(const TDownloadRec& entry);
  void AddFromFiles(const TNameDialogAnswer& answer, bool newList, TRunContext& run);
  void DeleteAll(TRunContext& run);
  void Move(int step);
  void ReportFailure(const std::string& heading, const TStatus& status);

  TListServices& services_;
  THeadlessListView headless_;
  TEnterMasterView* view_ = &headless_;
  TDownloadList list_;
  int source_ = -1;
  // The entries the rows show, from entry shownFirst_, and the list's date
  // as the price title shows it: what the user sees, and types over.
  std::vector<TDownloadRec> shown_;
  int shownFirst_ = 1;
  std::string shownDate_;
  bool headerSort_ = false;
  bool priceEditing_ = false;
};

}  // namespace tw
