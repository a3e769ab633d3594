#pragma once
// The prices window's grid over the loaded Companies file, without Qt: a
// row per name (in the display order shared with the names window) and a
// column per date, oldest first, then the new-date column. Every cell is
// read from and written to the price table at once; the model keeps only
// where the grid is scrolled, the current cell and the window's switches.
//
// Rows: 0 the date headers, 1..NameCount() the names by display position.
// Date columns: 1..ColumnCount(); after Insert one of them is the opened
// column of a date still to be typed, and the last is the new-date column.
// Grid cells: column 0 the name, 1 the code, 2.. the visible date columns.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/DatePrices.h"

namespace tw {

class TCompanies;

// "rpi" and "cpi" hold index values that are only read, ignoring case.
bool IsIndexFileName(std::string_view fileName);

// Which commands may run now.
struct TCompPricesStates {
  bool Next = false;
  bool InsertDelete = false;  // Insert and Delete date
  bool Sort = false;
  bool Up = false;
  bool Down = false;
  bool NamesHeld = false;  // and not an index file: Upload
  bool NotIndex = false;
};

class TCompPricesModel {
 public:
  static constexpr int kMaxDateColumns = kMaxDates;

  explicit TCompPricesModel(TCompanies& companies);

  // --- What a change tells the rest of the program; unset slots are skipped.
  struct THooks {
    std::function<void()> RefreshKind;  // every Companies window
    // The window alone, where no controller refreshes the kind.
    std::function<void()> RefreshWindow;
    std::function<void(int kind)> FileModified;
    std::function<void()> UpdateCaption;
    // The number of columns changed: the grid is laid out again.
    std::function<void()> LayOut;
    // The date of the current header goes after "Delete Date and Prices";
    // true on Delete. Unset: nothing is deleted while confirming is on.
    std::function<bool(const std::string& date)> ConfirmDeleteDate;
  } Hooks;

  // --- How cells look.
  int ScreenDpi = 96;
  bool BoldFont = false;
  static std::string DateHeaderText(const std::string& date, int dpi, bool bold);
  static std::string PriceText(double x, int exponent, bool bold);

  // --- The table.
  TDatePrices& Table() const;
  int NameCount() const;
  int DateCount() const;
  int ColumnCount() const;
  // The name record at a row; 0 for the header row and past the names.
  int RecordAt(int row) const;
  // The date slot a column shows; 0 for the opened column, DateCount() + 1
  // for the new-date column.
  int SlotOf(int column) const;
  bool IsIndexFile() const;

  // --- Cells (absolute rows and columns).
  std::string NameText(int row) const;
  std::string CodeText(int row) const;
  std::string HeaderText(int column) const;
  std::string PriceCell(int row, int column) const;
  // The visible grid: gridRow 0 the headers, gridCol 0 name, 1 code.
  std::string GridCell(int gridCol, int gridRow) const;

  // --- The visible window.
  // Name rows and date columns that fit; both at least 1.
  void SetVisible(int nameRows, int dateColumns);
  int VisibleRows() const { return visibleRows_; }
  int VisibleColumns() const { return visibleColumns_; }
  int TopOffset() const { return top_; }
  int ColumnOffset() const { return columnOffset_; }
  // Scroll bars: kept in range; the cursor stays inside the window.
  void ScrollNamesTo(int top);
  void ScrollDatesTo(int offset);

  // --- The cursor.
  int Row() const { return row_; }
  int Column() const { return column_; }
  // Selects a cell and scrolls it into view; a column beyond the dates
  // selects its header; any other cell than the opened one leaves
  // new-date mode (the opened column goes).
  void Select(int row, int column);
  // The header of the new-date column, scrolled so that it is the last
  // visible column and the names are at the top.
  void GoToNewestDates();
  bool NewDateMode() const { return openedColumn_ > 0; }
  // Leaves new-date mode; the opened column goes.
  void LeaveNewDateMode();

  // --- Entering (when the current cell is left or Enter pressed).
  // The current header's text as a date: "+" is the date of the column
  // before moved by the date step; an existing date is only selected.
  void EnterDate(const std::string& text);
  // The current price cell's text: an empty or unreadable text keeps the
  // price, 0 stores 0, and the price the cell shows is stored again only
  // over a price stored damaged. A price is stored as every price is
  // (TDatePrices::StoreKeepingDecimals): with its decimals, the one it
  // replaces aside; one that would round the name's other prices only when
  // the user says so; one too large for the name is refused with
  // "Number Too Large", and false returned: the cell keeps its price, and
  // the text is the user's to type again.
  bool EnterPrice(const std::string& text);
  // The current cell's text as a date or a price; false as EnterPrice.
  bool Commit(const std::string& text);
  // Set by every key the user types and by Upload; the bell needs it.
  bool Interactive = false;

  // --- Commands.
  void NextDate();
  void InsertDate();
  void DeleteDate();
  // After dates went from the table by another way than DeleteDate: the
  // grid is laid out again at the newest dates and the file marked modified.
  void DatesDeleted();
  void SortBy(char letter);
  char SortLetter() const;
  // The header under the sort mark: 0 by name, 1 by code, -1 in manual order.
  int SortColumn() const;
  void Raise();
  void Lower();
  TCompPricesStates States() const;
  bool ConfirmDelete = true;
  bool MoveDown = true;

  // --- Keys: what they do once the cell's text is committed. True when
  // the chain to the next file is due (the cursor is on the last name and
  // cannot go further down).
  enum TKey { kUp, kDown, kPageUp, kPageDown, kHome, kEnd, kLeft, kRight, kEnter };
  bool Press(TKey key, bool ctrl);

  // --- Chaining to the next Companies file.
  struct TChain {
    // The "Select next file" chooser, preset to the file's next file and
    // the date; the chosen file's name with its extension, or none.
    std::function<std::optional<std::string>(const std::string& preset, const std::string& date)>
        Choose;
    std::function<bool()> Save;                         // saves the loaded file
    std::function<bool(const std::string& name)> Load;  // loads another by name
  } Chain;
  // Asks for the next file, saves this one when modified, loads that one and
  // enters the same date there. False when anything stopped it.
  bool ChainToNextFile();
  // The date text of the current column (of the latest date for the
  // new-date and opened columns); empty without dates.
  std::string CurrentDate() const;

  // --- The controller's calls.
  // After a change anywhere: in full (first name, newest dates) when
  // another file was loaded, else kept where it was.
  void Reload(bool reloadAll);
  // The window lost the focus: sort and new-date mode end, confirmation on.
  void Deactivate();
  // The name by code when one is given, else by name (exact): five rows
  // below the top, at the newest dates.
  void SelectName(const std::string& name, const std::string& code);
  // The status bar: the row's name, and both positions.
  void ShowStatus() const;

 private:
  // Stores price x of record n at the slot as planned (not too large),
  // x := as stored; false when the user keeps the price the cell held.
  bool StorePrice(int n, double& x, int slot, const TDatePrices::TStorePlan& plan);
  void MarkChanged();
  void ScrollIntoView();
  void ClampOffsets();
  std::string DateOfSlot(int slot) const;
  int PreviousSlot(int column) const;
  int ColumnOfSlot(int slot) const;
  void MoveRows(int step);

  TCompanies& companies_;
  int visibleRows_ = 10;
  int visibleColumns_ = 8;
  int top_ = 0;
  int columnOffset_ = 0;
  int row_ = 0;
  int column_ = 1;
  int openedColumn_ = 0;
};

}  // namespace tw
