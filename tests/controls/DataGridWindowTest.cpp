/*
 * Checks the arithmetic of a grid that shows a few rows of a longer record list. TopOffset counts
 * the records above the first body row and Row is the cursor's grid row, title rows included, so
 * the current record is TopOffset + Row - HeaderRows + 1. Moves, keys and size changes adjust
 * these two together and keep them within the list. Callbacks let the owner reload cells, end an
 * edit before a scroll or refuse a row, and the tests count those calls.
 */
#include <gtest/gtest.h>

#include "controls/DataGridWindow.h"

namespace tw {
namespace {

// A window of 21 grid rows (one title row, 20 body rows) onto a list.
TGridWindow Window(int records, int top, int row, int headerRows = 1, int rowCount = 21) {
  // The fields are set directly and no callback is attached yet, so building the start position
  // adds nothing to the counts.
  TGridWindow w;
  w.RecordCount = records;
  w.HeaderRows = headerRows;
  w.RowCount = rowCount;
  w.TopOffset = top;
  w.Row = row;
  return w;
}

// The position after a move and the number of cell reloads it took. A move inside the window
// should take none.
struct Expect {
  int top;
  int row;
  int loads;
};

void Check(TGridWindow& w, int& loads, const Expect& e, const char* what) {
  EXPECT_EQ(w.TopOffset, e.top) << what;
  EXPECT_EQ(w.Row, e.row) << what;
  EXPECT_EQ(loads, e.loads) << what;
}

TEST(GridWindow, GoToRecordScrollsAsLittleAsNeeded) {
  struct Case {
    const char* what;
    int records, top, row, headerRows, rowCount, record;
    Expect expect;
  };
  // Twenty body rows over 100 records put the highest top at 80. From top 10 the window shows
  // records 11 to 30, so record 31 needs a scroll of one and lands on the last row. With two title
  // rows the same record sits one grid row lower, at 21.
  const Case cases[] = {
      {"last record", 100, 0, 1, 1, 21, 100, {80, 20, 1}},
      {"back to the first", 100, 80, 20, 1, 21, 1, {0, 1, 1}},
      {"inside the window", 100, 10, 1, 1, 21, 15, {10, 5, 0}},
      {"just below the window", 100, 10, 1, 1, 21, 31, {11, 20, 1}},
      {"past the end is clamped", 100, 0, 1, 1, 21, 500, {80, 20, 1}},
      {"an empty list selects the first body row", 0, 0, 1, 1, 21, 5, {0, 1, 0}},
      {"fewer records than rows", 5, 0, 1, 1, 21, 5, {0, 5, 0}},
      {"two title rows", 100, 0, 2, 2, 22, 100, {80, 21, 1}},
      {"a list that shrank under the window", 30, 80, 20, 1, 21, 30, {10, 20, 1}},
  };
  for (const Case& c : cases) {
    TGridWindow w = Window(c.records, c.top, c.row, c.headerRows, c.rowCount);
    int loads = 0;
    w.OnLoadCells = [&] { ++loads; };
    // Cleared first, so the check below proves that GoToRecord sets it even where the cursor stays
    // on its row.
    w.NewlySelected = false;
    w.GoToRecord(c.record);
    Check(w, loads, c.expect, c.what);
    EXPECT_TRUE(w.NewlySelected) << c.what;
    EXPECT_EQ(w.CurrentRecord(), w.RowToRecord(w.Row)) << c.what;
  }
}

TEST(GridWindow, SetTopRecordClampsAndKeepsTheCurrentRecordWhileInView) {
  struct Case {
    const char* what;
    int top, row, newTop;
    Expect expect;
  };
  // The cursor follows its record while that stays in view: record 50 is row 10 under top 40 and
  // row 15 under top 35. With top 0 the window ends at record 20, so the cursor stops on row 20,
  // the nearest one.
  const Case cases[] = {
      {"far past the end", 0, 1, 500, {80, 1, 1}},
      {"above the start", 40, 10, -5, {0, 20, 1}},
      {"record stays under the cursor", 40, 10, 35, {35, 15, 1}},
      {"unchanged top does nothing", 40, 10, 40, {40, 10, 0}},
  };
  for (const Case& c : cases) {
    TGridWindow w = Window(100, c.top, c.row);
    int loads = 0, endedEdits = 0;
    w.OnLoadCells = [&] { ++loads; };
    w.OnBeforeScroll = [&] { ++endedEdits; };
    w.SetTopRecord(c.newTop);
    Check(w, loads, c.expect, c.what);
    // An open edit has to end before the rows move beneath it, so the callback runs once for each
    // real scroll and not at all when the top is unchanged.
    EXPECT_EQ(endedEdits, c.expect.loads) << c.what;
  }
}

TEST(GridWindow, NavigationKeysMoveThroughTheRecordWindow) {
  struct Case {
    const char* what;
    int records, top, row;
    TGridKey key;
    bool ctrl;
    Expect expect;
  };
  // A page is RowCount - 2, here 19, so one record stays in view: records 1 to 20 are followed by
  // 20 to 39. From top 75 a full page would reach 94, and the limit of 80 holds it back. Page keys
  // first go to the window's edge and scroll only from there.
  const Case cases[] = {
      {"Page Down inside the window goes to its last row",
       100,
       0,
       5,
       TGridKey::PageDown,
       false,
       {0, 20, 0}},
      {"Page Down on the last row scrolls RowCount - 2",
       100,
       0,
       20,
       TGridKey::PageDown,
       false,
       {19, 20, 1}},
      {"Page Down near the end stops at the last record",
       100,
       75,
       20,
       TGridKey::PageDown,
       false,
       {80, 20, 1}},
      {"Page Down at the very end does nothing",
       100,
       80,
       20,
       TGridKey::PageDown,
       false,
       {80, 20, 0}},
      {"Page Up inside the window goes to its first row",
       100,
       50,
       10,
       TGridKey::PageUp,
       false,
       {50, 1, 0}},
      {"Page Up on the first row scrolls back", 100, 50, 1, TGridKey::PageUp, false, {31, 1, 1}},
      {"Page Up at the start does nothing", 100, 0, 1, TGridKey::PageUp, false, {0, 1, 0}},
      {"End", 100, 0, 3, TGridKey::End, false, {80, 20, 1}},
      {"Home", 100, 60, 3, TGridKey::Home, false, {0, 1, 1}},
      {"Down inside the window", 100, 0, 5, TGridKey::Down, false, {0, 6, 0}},
      {"Down on the last row scrolls one", 100, 0, 20, TGridKey::Down, false, {1, 20, 1}},
      {"Down stops at the last record of a short list", 5, 0, 5, TGridKey::Down, false, {0, 5, 0}},
      {"Ctrl+Down scrolls and keeps the record", 100, 0, 5, TGridKey::Down, true, {1, 4, 1}},
      {"Up on the first row scrolls one", 100, 10, 1, TGridKey::Up, false, {9, 1, 1}},
      {"Ctrl+Up scrolls and keeps the record", 100, 10, 5, TGridKey::Up, true, {9, 6, 1}},
      {"Up at the start does nothing", 100, 0, 1, TGridKey::Up, false, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    TGridWindow w = Window(c.records, c.top, c.row);
    int loads = 0;
    w.OnLoadCells = [&] { ++loads; };
    const int recordBefore = w.CurrentRecord();
    w.HandleKey(c.key, c.ctrl);
    Check(w, loads, c.expect, c.what);
    // With Ctrl the row moves against the scroll. Top 0 and row 5 become top 1 and row 4, which is
    // still record 5.
    if (c.ctrl) {
      EXPECT_EQ(w.CurrentRecord(), recordBefore) << c.what;
    }
  }
}

TEST(GridWindow, TheOwnerMayRefuseARowChange) {
  TGridWindow w = Window(100, 0, 3);
  std::vector<int> asked;
  // Answering false keeps the cursor where it is. The owner is asked about the target row alone:
  // the jump from row 3 to 10 asks for 10 and for none of the rows between, so the refused row 4
  // does not block it.
  w.OnChangeRow = [&](int row) {
    asked.push_back(row);
    return row != 4;
  };
  w.HandleKey(TGridKey::Down, false);
  EXPECT_EQ(w.Row, 3);
  w.GoToRecord(10);
  EXPECT_EQ(w.Row, 10);
  EXPECT_EQ(asked, (std::vector<int>{4, 10}));
}

// With five records, no offset and one title row, rows 1 to 5 hold a record. The second argument
// decides whether the cursor's own row is refused.
TEST(GridWindow, SelectableRowsAreBodyRowsWithARecord) {
  TGridWindow w = Window(5, 0, 2);
  EXPECT_FALSE(w.IsRowSelectable(0, false));  // title
  EXPECT_TRUE(w.IsRowSelectable(5, false));
  EXPECT_FALSE(w.IsRowSelectable(6, false));  // past the last record
  EXPECT_FALSE(w.IsRowSelectable(2, true));   // already current
  EXPECT_TRUE(w.IsRowSelectable(2, false));
  TGridWindow empty = Window(0, 0, 1);
  EXPECT_TRUE(empty.IsRowSelectable(1, false));  // the row for a new entry
  EXPECT_FALSE(empty.IsRowSelectable(2, false));
}

TEST(GridWindow, ShrinkingTheListKeepsTheCursorOnARecord) {
  TGridWindow w = Window(100, 80, 20);
  int loads = 0;
  w.OnLoadCells = [&] { ++loads; };
  // The cursor was on record 100, which is gone, so it moves to the new last one. The top becomes
  // 50 - 20 = 30, and one reload covers both changes.
  w.SetRecordCount(50);
  EXPECT_EQ(w.CurrentRecord(), 50);
  EXPECT_EQ(w.TopOffset, 30);
  EXPECT_EQ(loads, 1);
}

// A window made smaller or larger (a child window tiled, cascaded or
// maximised) keeps the record the user picked current, and in view.
TEST(GridWindow, ResizingTheWindowKeepsTheCurrentRecord) {
  struct Case {
    const char* what;
    int records, top, row, rowCount;
    Expect expect;  // no loads: the grid refills after any new row count
  };
  // Six grid rows leave five for records. Record 360 on row 20 no longer fits, so the top moves
  // just far enough, to 355, and shows it on row 5. Growing at the end pulls the top back to 394 -
  // 20 = 374, so that no rows stay blank, and record 393 lands on row 19.
  const Case cases[] = {
      {"smaller, the record near the foot", 394, 340, 20, 6, {355, 5, 0}},
      {"smaller, the record near the head", 394, 340, 2, 6, {340, 2, 0}},
      {"smaller, down to one body row", 394, 340, 20, 2, {359, 1, 0}},
      {"larger in the middle of the list", 394, 355, 5, 21, {355, 5, 0}},
      {"larger at the end of the list", 394, 388, 5, 21, {374, 19, 0}},
      {"larger than the list", 10, 5, 3, 21, {0, 8, 0}},
  };
  for (const Case& c : cases) {
    // The window starts at the other size, 6 rows before growing to 21 and 21 before shrinking, so
    // each case is a real change.
    TGridWindow w = Window(c.records, c.top, c.row, 1, c.rowCount == 21 ? 6 : 21);
    const int record = w.CurrentRecord();
    int loads = 0;
    w.OnLoadCells = [&] { ++loads; };
    w.SetRowCount(c.rowCount);
    EXPECT_EQ(w.CurrentRecord(), record) << c.what;
    EXPECT_EQ(w.RowCount, c.rowCount) << c.what;
    Check(w, loads, c.expect, c.what);
  }
}

}  // namespace
}  // namespace tw
