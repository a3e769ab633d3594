#pragma once
// The rules every entry window follows, written once: a grid of rows onto
// a record list of the document with one blank row after the last record,
// Add, Edit and Delete through an item dialog, sorting by a sort letter,
// manual order with Raise and Lower, the refresh a controller asks for,
// and what a change tells the rest of the program.
//
// Each window derives its own model and supplies its columns, how a row
// is filled, its sort and its dialogs; the window widget forwards the
// user's commands here. Nothing here uses Qt, so every rule runs headless
// against a fake grid (EntryRows.h).
//
// Positions are display positions, 1..Count(); position Count() + 1 is the
// blank row.
#include <functional>
#include <string>
#include <vector>

#include "controls/EntryRows.h"

namespace tw {

// One column of an entry grid.
struct TEntryColumn {
  std::string Title;
  int Chars = 10;       // width in characters of the grid font
  char Align = 'L';     // 'L', 'C' or 'R'
  char SortLetter = 0;  // the sort a title click chooses; 0 not sortable
  std::string Title2;   // second title line, for two-line headings
};

// Which commands may run now (buttons and menu items alike).
struct TEntryStates {
  bool Add = true;
  bool Edit = false;  // also Delete and Chart
  bool Sort = false;
  bool Up = false;
  bool Down = false;
};

// The stop-loss and target glyphs of a record's first cell (0 none, 1 or 2).
struct TEntryMarks {
  int Target = 0;
  int Stop = 0;
};

// A warning the window shows and stops on (the list is full, an entry in use).
struct TEntryWarning {
  std::string Heading;
  std::string Text;
};

// The rows' cell texts of one record, one per column.
using TEntryCells = std::vector<std::string>;

class TEntryWindowModel {
 public:
  explicit TEntryWindowModel(int kind) : Kind(kind) {}
  virtual ~TEntryWindowModel() = default;

  // The file kind whose controller refreshes after a change (1 Portfolio).
  const int Kind;

  // What a change made in the window tells the rest of the program. Unset
  // slots are skipped.
  struct THooks {
    std::function<void()> RefreshKind;  // the kind's controller: every window of the kind
    // The window alone, where no controller refreshes the kind.
    std::function<void()> RefreshWindow;
    std::function<void(int kind)> FileModified;
    std::function<void()> UpdateCaption;
    // The commands' enabled states may have changed.
    std::function<void()> UpdateCommands;
    // The current row changed (status bar).
    std::function<void()> ShowStatus;
  } Hooks;

  // The grid; set by the window before any command runs.
  void SetRows(TEntryRows* rows) { rows_ = rows; }
  TEntryRows& Rows() const { return *rows_; }

  // --- What each window supplies ------------------------------------
  virtual int Count() const = 0;
  virtual int Capacity() const = 0;
  virtual std::vector<TEntryColumn> Columns() const = 0;
  // The cells of the record at position pos (1..Count()).
  virtual TEntryCells RowCells(int pos) const = 0;
  // The glyphs beside the first cell's text; none unless a window shows
  // a security's alerts there.
  virtual TEntryMarks RowMarks(int pos) const { return {}; }
  virtual char SortLetter() const = 0;
  virtual void SetSortLetter(char letter) = 0;
  // Sorts by the sort letter, which is not 'M'; pos follows its record.
  // Clears ResortDue.
  virtual void SortKeeping(int& pos) = 0;
  // Swaps positions pos and pos2; pos follows its record.
  virtual void Exchange(int& pos, int pos2) = 0;
  // An add or edit left the order unsorted.
  virtual bool ResortDue() const = 0;
  // The message of Add when Count() reached Capacity().
  virtual TEntryWarning FullWarning() const = 0;
  // Whether Add is refused for want of room, after telling the user; by
  // default when Count() reached Capacity(), with FullWarning().
  virtual bool FullForAdd();
  // Shows the item dialog for a new record and, on OK, inserts it at pos;
  // returns whether it did.
  virtual bool AddRecordAt(int pos) = 0;
  // Shows the item dialog on the record and, on OK, stores it.
  virtual bool EditRecordAt(int pos) = 0;
  // Shows the item dialog in delete mode; true on OK.
  virtual bool ConfirmDeleteAt(int pos) = 0;
  virtual void DeleteRecordAt(int pos) = 0;
  // After an add, edit or delete has been marked: changes that reach other
  // files go here, so that loading one of those (a bulk change) cannot
  // keep this file from being marked modified.
  virtual void AfterChange() {}
  // Whether the record may go; a window that refuses tells the user why.
  virtual bool MayDelete(int pos) { return true; }
  // The window edits records (some only add and delete).
  virtual bool Edits() const { return true; }

  // --- Layout ---------------------------------------------------------
  // The records behind the grid: always one more than the document holds,
  // the blank row, also at capacity.
  int GridRecordCount() const { return Count() + 1; }
  // Grid rows (header rows included) that fit a height: the body rows
  // that fit, plus one so the last shows in part; never fewer than two
  // body rows nor more than the records could fill.
  static int GridRowsFor(int height, int rowHeight, int headerHeight, int lineWidth, int headerRows,
                         int capacity);
  // Sets the grid's records; with toBlankRow the cursor goes to the blank
  // row, else it stays on its record.
  void LayOut(bool toBlankRow);
  // Fills every visible row; rows past the records are cleared.
  void FillVisibleRows();
  // The column of the sort letter's arrow; -1 for manual order.
  int SortColumn() const;

  // --- Rules ----------------------------------------------------------
  // Reload after a change anywhere: in full (cursor to the blank row,
  // confirmation on) during a bulk change, else laid out again only when
  // the number of records changed.
  void RefreshFromDocument(bool reloadAll);
  // After a change made here: unless a bulk change is running, the kind's
  // windows refresh and the file counts as modified.
  void MarkChanged();
  // The window loses the focus, or closes: sort mode ends and an order left
  // unsorted by an add or edit is sorted.
  virtual void Deactivate();
  void Close() { Deactivate(); }

  TEntryStates States() const;
  // The status bar while the window is active: the position among the
  // records and the name the row makes the active name (none by default).
  virtual void ShowStatus() const;
  int CurrentPos() const { return Rows().CurrentRecord(); }
  bool OnBlankRow() const { return CurrentPos() > Count(); }

  // --- Commands -------------------------------------------------------
  void Add();
  void Edit();
  void Delete();
  // Double click, Enter or Space on a row: Add on the blank row, else Edit.
  virtual void OpenRow();
  void SortBy(char letter);
  // A click on a title in sort mode.
  void HeaderSort(int col);
  void Raise();
  void Lower();
  void SetSortMode(bool on);
  bool SortMode() const { return sortMode_; }

  bool ConfirmDelete = true;

 protected:
  void Notify(const std::function<void()>& hook) const {
    if (hook) hook();
  }
  void FillRow(int row, int pos);

 private:
  void ClearRow(int row);
  // Opens a blank row at the current one: it and the rows below show the
  // records one row lower.
  void OpenGap();
  void Move(int step);

  TEntryRows* rows_ = nullptr;
  bool sortMode_ = false;
};

}  // namespace tw
