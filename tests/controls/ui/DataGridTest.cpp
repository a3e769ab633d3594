/*
 * Drives the data grid as a user would, with keys, wheel and mouse, and checks what it shows and
 * what it reports to its owner. The grid holds cells only for a window of rows: a record's number
 * is TopOffset plus its row, and the owner fills the window again when it moves. One fixture has
 * 10,000 records for moving, editing and sorting, the other ten wide columns for scrolling
 * sideways. Some checks read pixels from a grabbed picture, since the place of text and the sort
 * arrow shows nowhere else.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "base/ui/SortCursor.h"
#include "controls/DataGridCell.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/SortButton.h"
#include "tests/controls/ui/GridOwner.h"
#include "tests/support/ui/TypeText.h"

namespace tw {
namespace {

using test::GridOwner;

class DataGridTest : public testing::Test {
 protected:
  // At this height the window has 20 rows for records below the title row, a number the expected
  // offsets below rest on: the largest offset is 10000 - 20 = 9980.
  DataGridTest() : owner(grid, 10000) {
    grid.resize(620, 460);
    grid.show();
    grid.setFocus();
    QApplication::processEvents();
  }

  // The angle is in Qt's units, 120 for one notch, and negative values move down or right. Sending
  // the event directly has it handled before the call returns.
  void Wheel(QPoint angle, QPoint pixels = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             bool inverted = false) {
    const QPointF at(50, 100);
    QWheelEvent event(at, grid.mapToGlobal(at), pixels, angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, inverted);
    QApplication::sendEvent(&grid, &event);
  }
  std::string NameOnRow(int row) const { return VisibleCellText(grid.Cell(test::kName, row)); }
  // Keys go to the widget with the focus, so an open cell editor gets them before the grid does.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }
  // Each key goes where the focus is, as typing does: the first character
  // opens the cell editor, which takes the rest.
  void Type(const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
  }
  // The current row shows the record the grid says is current.
  void ExpectCurrent(int record) {
    EXPECT_EQ(grid.CurrentRecord(), record);
    EXPECT_EQ(NameOnRow(grid.Row()), owner.RecordAt(record).Name);
  }

  // Declared before the owner, which works on it by reference and so must be built after it and
  // destroyed before it.
  TDataGrid grid;
  GridOwner owner;
};

TEST_F(DataGridTest, KeysMoveTheRecordWindowOverTenThousandRecords) {
  Key(Qt::Key_End);
  EXPECT_EQ(grid.TopOffset(), 9980);
  EXPECT_EQ(grid.Row(), 20);
  ExpectCurrent(10000);
  Key(Qt::Key_PageDown);  // nothing further
  ExpectCurrent(10000);
  Key(Qt::Key_Home);
  ExpectCurrent(1);
  Key(Qt::Key_PageDown);  // to the last row of the window
  ExpectCurrent(20);
  // The offset goes from 0 to 19 and the row stays 20, so record 39 becomes current. One record of
  // the old window remains in view.
  Key(Qt::Key_PageDown);  // on the last row: scroll by RowCount - 2
  EXPECT_EQ(grid.TopOffset(), 19);
  ExpectCurrent(39);
  // The offset grows by one while the row drops from 20 to 19, and 20 + 19 is still 39.
  Key(Qt::Key_Down, Qt::ControlModifier);  // scroll, same record
  EXPECT_EQ(grid.TopOffset(), 20);
  ExpectCurrent(39);
  Key(Qt::Key_Up);
  ExpectCurrent(38);
  // The first Page Up only goes to the top row, 20 + 1 = 21. The second scrolls back by 19 to
  // offset 1, which makes record 2 current.
  Key(Qt::Key_PageUp);
  ExpectCurrent(21);
  Key(Qt::Key_PageUp);
  ExpectCurrent(2);
}

TEST_F(DataGridTest, WheelDeltasMoveByTheDesktopsLinesPerWholeNotch) {
  // The desktop's setting is read here because it can differ between machines.
  const int lines = QApplication::wheelScrollLines();
  // Seven times 15 is 105, short of the 120 of a notch, so nothing moves yet.
  for (int i = 0; i < 7; ++i) Wheel({0, -15});
  EXPECT_EQ(grid.CurrentRecord(), 1);
  Wheel({0, -15});  // eight small deltas: one notch
  ExpectCurrent(1 + lines);
  Wheel({0, -240});
  ExpectCurrent(1 + 3 * lines);
  Wheel({0, 120}, {}, Qt::NoModifier, true);  // natural scrolling: already turned round
  ExpectCurrent(1 + 2 * lines);
  // In pixels a notch is as long as the rows it scrolls, each counted with its grid line.
  const int notch = lines * (grid.RowHeight(1) + grid.GridLineWidth());
  Wheel({}, {0, -notch});  // a touchpad that tells only pixels
  ExpectCurrent(1 + 3 * lines);

  Key(Qt::Key_End);
  // A wheel turn at the very end must not make the owner load the same rows again.
  const int loads = owner.loads;
  Wheel({0, -120});
  ExpectCurrent(10000);
  EXPECT_EQ(grid.TopOffset(), 9980);
  EXPECT_EQ(owner.loads, loads);
}

TEST_F(DataGridTest, OwnerScrollBarMovesTheWindowWithinTheRecords) {
  // The value is an offset: with 500 the first row shows record 501. Values past the end are held
  // at 9980.
  grid.SetTopRecord(500);
  EXPECT_EQ(grid.TopOffset(), 500);
  ExpectCurrent(500 + grid.Row());
  grid.SetTopRecord(20000);
  EXPECT_EQ(grid.TopOffset(), 9980);
}

TEST_F(DataGridTest, ColumnsThatFitExactlyNeedNoHorizontalBar) {
  // The size hint is one pixel wider than the columns need, so this is the exact fit.
  const int columnsWidth = grid.sizeHint().width() - 1;
  grid.resize(columnsWidth, 460);
  EXPECT_FALSE(grid.HorizontalScrollBar()->isVisible());
  EXPECT_EQ(grid.RowsHeight(), 460);
  grid.resize(columnsWidth - 1, 460);
  EXPECT_TRUE(grid.HorizontalScrollBar()->isVisible());
  EXPECT_EQ(grid.RowsHeight(), 460 - grid.HorizontalScrollBar()->height());
  // Only one pixel is hidden, so a whole notch is cut to an offset of 1.
  Wheel({-120, 0});
  EXPECT_EQ(grid.HorizontalOffset(), 1);
}

TEST_F(DataGridTest, SidewaysWheelShiftWheelAndArrowsMoveTheColumns) {
  grid.resize(300, 460);
  ASSERT_TRUE(grid.HorizontalScrollBar()->isVisible());
  for (int i = 0; i < 8; ++i) Wheel({-15, 0});
  const int notch = grid.HorizontalOffset();
  EXPECT_GT(notch, 0);
  EXPECT_EQ(grid.HorizontalScrollBar()->value(), notch);
  EXPECT_EQ(grid.CurrentRecord(), 1);
  // With Shift held, the vertical wheel moves the columns by the same distance as a sideways notch
  // and leaves the record alone.
  Wheel({0, -120}, {}, Qt::ShiftModifier);
  EXPECT_EQ(grid.HorizontalOffset(), 2 * notch);
  EXPECT_EQ(grid.CurrentRecord(), 1);
  Wheel({240, 0});
  EXPECT_EQ(grid.HorizontalOffset(), 0);

  // Without a current column the arrows step from column edge to edge.
  Key(Qt::Key_Right);
  // One press brings the left edge of the second column to the left edge of the grid.
  EXPECT_EQ(grid.CellRect(test::kDate, 0).left(), 0);
  Key(Qt::Key_Left);
  EXPECT_EQ(grid.HorizontalOffset(), 0);
}

TEST_F(DataGridTest, ClicksSelectRowsThatHoldRecords) {
  const QRect row5 = grid.CellRect(test::kPrice, 5);
  QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, row5.center());
  EXPECT_EQ(grid.Row(), 5);
  // A short list: rows past its end cannot be selected.
  grid.SetRecordCount(3);
  QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, grid.CellRect(0, 10).center());
  // Row 5 lies past the three records left, so the current row has come back to the last one, and
  // the click on row 10 has not moved it.
  EXPECT_EQ(grid.Row(), 3);
  // The owner may refuse.
  grid.OnSelectCell = [](int, int row) { return row != 2; };
  QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, grid.CellRect(0, 2).center());
  EXPECT_EQ(grid.Row(), 3);
}

TEST_F(DataGridTest, EditedCellsAreNormalisedByTheirColumn) {
  std::vector<std::pair<int, int>> edits;
  grid.OnEditOver = [&](int col, int row) { edits.emplace_back(col, row); };
  grid.SetCellEditing(true);
  // Cell editing gives the grid a current column, which the arrow keys then move instead of
  // scrolling.
  EXPECT_EQ(grid.Col(), 0);
  Key(Qt::Key_Right);
  ASSERT_EQ(grid.Col(), test::kDate);

  // The day comes first, so this reads as 5 March.
  Type("5/3/13");
  ASSERT_TRUE(grid.IsEditorOpen());
  Key(Qt::Key_Return);
  EXPECT_FALSE(grid.IsEditorOpen());
  EXPECT_EQ(grid.Cell(test::kDate, 1), "  05Mar13");
  EXPECT_EQ(grid.Row(), 2);  // Enter moves down
  ASSERT_EQ(edits.size(), 1u);
  // The owner is told the column and row that were edited, not the row Enter has moved on to.
  EXPECT_EQ(edits[0], std::make_pair(1, 1));

  const std::string before = grid.Cell(test::kDate, 2);
  Type("31.4.13");
  Key(Qt::Key_Return);
  EXPECT_EQ(grid.Cell(test::kDate, 2), before);  // a day that does not exist

  const std::string kept = grid.Cell(test::kDate, 3);
  Type("1/1/13");
  Key(Qt::Key_Escape);
  EXPECT_EQ(grid.Cell(test::kDate, 3), kept);
  EXPECT_EQ(grid.Row(), 3);  // Escape does not move on

  Key(Qt::Key_Right);  // the price column takes fractions, never a sign
  // The minus is dropped and the rest read as 12 and 3/4, which gives 12.75.
  Type("-12.3/4");
  Key(Qt::Key_Return);
  EXPECT_DOUBLE_EQ(grid.GetRealCell(test::kPrice, 3), 12.75);

  Key(Qt::Key_Right);  // integers: no point, no sign
  Type("4.5-");
  // Read before Enter is pressed: the cell follows the typing, and only the 4 and the 5 have got
  // through.
  EXPECT_EQ(VisibleCellText(grid.Cell(test::kQuantity, 4)), "45");
  Key(Qt::Key_Return);
}

// A letter the files cannot hold never reaches a cell: it starts no edit,
// and the open editor refuses it.
TEST_F(DataGridTest, ACellTakesOnlyWhatTheFilesCanHold) {
  grid.SetCellEditing(true);
  while (grid.Col() != test::kNote) Key(Qt::Key_Right);
  // Ł has no place in Windows-1252, so it must not even open the editor.
  test::TypeText(QApplication::focusWidget(), QString::fromUtf8("Ł"));
  EXPECT_FALSE(grid.IsEditorOpen());
  EXPECT_EQ(VisibleCellText(grid.Cell(test::kNote, 1)), "");
  for (const char* key : {"é", "Ł", "€"})
    test::TypeText(QApplication::focusWidget(), QString::fromUtf8(key));
  ASSERT_TRUE(grid.IsEditorOpen());
  Key(Qt::Key_Return);
  // The cell holds one byte for each letter: in Windows-1252 é is E9 and € is 80. The Ł typed
  // between them has left no trace.
  EXPECT_EQ(VisibleCellText(grid.Cell(test::kNote, 1)), "\xE9\x80");
}

TEST_F(DataGridTest, EnterCanMoveRightAndStopsAtTheLastRecord) {
  grid.SetCellEditing(true);
  // Direction 2 sends Enter to the right and 1 sends it down.
  grid.EnterDirection = 2;
  Key(Qt::Key_Return);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 1);
  grid.EnterDirection = 1;
  Key(Qt::Key_End);
  Key(Qt::Key_Return);
  EXPECT_EQ(grid.CurrentRecord(), 10000);
}

TEST_F(DataGridTest, SortButtonsShowSortableColumnsAndReportTheClickedOne) {
  grid.ShowSortButtons(true);
  EXPECT_TRUE(grid.SortMode());
  TSortButton* price = grid.SortButton(test::kPrice);
  ASSERT_NE(price, nullptr);
  EXPECT_TRUE(price->isVisible());
  EXPECT_EQ(price->toolTip(), QStringLiteral("Sort entries by price"));
  EXPECT_EQ(price->geometry().left(), grid.CellRect(test::kPrice, 0).left());
  EXPECT_FALSE(grid.SortButton(test::kNote)->isVisible());

  QTest::mouseClick(price, Qt::LeftButton);
  EXPECT_FALSE(grid.SortMode());
  EXPECT_FALSE(price->isVisible());
  // A click asks the owner once for the column. It also ends the sort mode, so the buttons
  // disappear.
  EXPECT_EQ(owner.sortRequests, std::vector<int>{test::kPrice});
  EXPECT_EQ(grid.SortColumn(), test::kPrice);
  for (int row = 2; row < grid.RowCount(); ++row)
    EXPECT_LE(grid.GetRealCell(test::kPrice, row - 1), grid.GetRealCell(test::kPrice, row));

  // Any selection ends the sort mode without sorting.
  grid.ShowSortButtons(true);
  Key(Qt::Key_Down);
  EXPECT_FALSE(grid.SortMode());
  EXPECT_EQ(owner.sortRequests.size(), 1u);
}

TEST_F(DataGridTest, ThemedHeadersSortOnClickButNotAfterMovingAColumn) {
  grid.SetThemedHeaders(true);
  grid.ColumnMoving = true;
  grid.ShowSortButtons(true);
  // Under themed headers the titles take the clicks themselves and no buttons appear.
  EXPECT_FALSE(grid.SortButton(test::kPrice)->isVisible());

  const QPoint name = grid.CellRect(test::kName, 0).center();
  const QPoint date = grid.CellRect(test::kDate, 0).center();
  // Press, move and release are sent one by one, so that the grid sees a drag and not a click; a
  // drag moves the column and must not sort.
  QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, name);
  QTest::mouseMove(&grid, date);
  QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, date);
  EXPECT_TRUE(owner.sortRequests.empty());
  EXPECT_EQ(grid.GetColumnType(test::kName), 'D');  // the columns swapped places

  // The price column was not part of the swap, so its number still fits.
  const QPoint price = grid.CellRect(test::kPrice, 0).center();
  QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, price);
  EXPECT_EQ(owner.sortRequests, std::vector<int>{test::kPrice});
}

TEST_F(DataGridTest, SortableTitlesShowTheSortCursorWhileTheGridWaitsForASortColumn) {
  auto shownAt = [this](int col, int row) {
    // A move to where the mouse already is would not be delivered.
    QTest::mouseMove(&grid, grid.CellRect(col, row).topLeft() + QPoint(3, 3));
    QTest::mouseMove(&grid, grid.CellRect(col, row).center());
    return grid.cursor().shape();
  };
  grid.SetThemedHeaders(true);
  EXPECT_EQ(shownAt(test::kPrice, 0), Qt::ArrowCursor);
  grid.ShowSortButtons(true);
  EXPECT_EQ(shownAt(test::kPrice, 0), Qt::BitmapCursor);
  // Copies of one pixmap share their cache key, so equal keys mean the same picture and not just
  // some bitmap cursor.
  EXPECT_EQ(grid.cursor().pixmap().cacheKey(), SortCursor().pixmap().cacheKey());
  EXPECT_EQ(shownAt(test::kNote, 0), Qt::ArrowCursor);  // not sortable
  EXPECT_EQ(shownAt(test::kPrice, 2), Qt::ArrowCursor);
  grid.ShowSortButtons(false);
  EXPECT_EQ(shownAt(test::kPrice, 0), Qt::ArrowCursor);

  grid.SetThemedHeaders(false);  // the classic sort buttons cover the titles
  grid.ShowSortButtons(true);
  EXPECT_EQ(grid.SortButton(test::kPrice)->cursor().shape(), Qt::BitmapCursor);
}

// Ten text columns of 100 records in a grid narrower than three of them.
class WideGridTest : public testing::Test {
 protected:
  WideGridTest() {
    grid.SetColCount(10);
    grid.SetRowCount(6);
    for (int col = 0; col < 10; ++col)
      grid.AddStringColumn(col, 12, 'L', "Title " + std::to_string(col));
    grid.OnLoadCells = [this] { Load(); };
    grid.SetRecordCount(100);
    Load();
    // Two columns and 40 pixels fit, so the third is cut off and the horizontal bar is needed.
    grid.resize(2 * grid.ColWidth(0) + 40, 200);
    grid.show();
    grid.setFocus();
    QApplication::processEvents();
  }

  // Fills just the rows of the window; row 0 keeps the titles. RowToRecord turns a row into its
  // record at the current offset.
  void Load() {
    for (int row = 1; row < grid.RowCount(); ++row)
      for (int col = 0; col < 10; ++col)
        grid.SetTextCell(col, row, "r" + std::to_string(grid.RowToRecord(row)));
  }

  // The left edge of the text drawn in a cell, or -1 when it shows none.
  int InkLeft(int col, int row) {
    const QImage image = grid.grab().toImage();
    // Clipping to the grid keeps the scan inside the picture, and the margin of one pixel keeps
    // grid lines from counting as text. The scan goes column by column, so the first dark pixel
    // found is the leftmost.
    const QRect cell = grid.CellRect(col, row).intersected(grid.rect()).adjusted(1, 1, -1, -1);
    for (int x = cell.left(); x <= cell.right(); ++x)
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        if (qGray(image.pixel(x, y)) < 100) return x;
    return -1;
  }

  TDataGrid grid;
};

TEST_F(WideGridTest, MovingRightReachesTheLastColumnWithItsTitleOverIt) {
  ASSERT_TRUE(grid.HorizontalScrollBar()->isVisible());
  grid.SetCellEditing(true);
  for (int i = 0; i < 9; ++i) QTest::keyClick(&grid, Qt::Key_Right);
  ASSERT_EQ(grid.Col(), 9);
  const QRect last = grid.CellRect(9, 1);
  EXPECT_GE(last.left(), 0);
  // QRect::right() is the last pixel inside the cell, so one more and the grid line give the
  // column's end, which must meet the grid's edge.
  EXPECT_EQ(last.right() + 1 + grid.GridLineWidth(), grid.width());
  EXPECT_EQ(grid.HorizontalScrollBar()->value(), grid.HorizontalScrollBar()->maximum());
  // Title and body text start at the same place inside the column.
  EXPECT_NEAR(InkLeft(9, 0), InkLeft(9, 2), 2);
  EXPECT_NEAR(InkLeft(9, 0), last.left() + 2, 2);

  grid.ShowSortButtons(true);
  const TSortButton* button = grid.SortButton(9);
  // The position is mapped to the grid, as the button may sit inside another child widget.
  EXPECT_EQ(button->mapTo(&grid, QPoint(0, 0)).x(), last.left());
  QTest::keyClick(&grid, Qt::Key_Home);  // a record key: the column stays in view
  EXPECT_EQ(grid.CellRect(9, 1), last);

  // Back at the first column, and its editor opens in view.
  for (int i = 0; i < 9; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_EQ(grid.HorizontalOffset(), 0);
  // Scrolls the current column out of view without changing it, so F2 has to bring it back before
  // the editor opens.
  grid.SetHorizontalOffset(500);
  QTest::keyClick(&grid, Qt::Key_F2);
  ASSERT_TRUE(grid.IsEditorOpen());
  EXPECT_EQ(grid.HorizontalOffset(), 0);
}

TEST_F(WideGridTest, FixedColumnsStayAndClicksFindTheScrolledCells) {
  grid.SetFixedCols(1);
  // Three columns with their grid lines slide under the fixed one, which puts column 4 right
  // beside it.
  grid.SetHorizontalOffset(3 * (grid.ColWidth(1) + 1));
  EXPECT_EQ(grid.CellRect(0, 1).left(), 0);
  EXPECT_EQ(grid.CellRect(4, 1).left(), grid.CellRect(0, 1).right() + 2);
  EXPECT_NEAR(InkLeft(0, 0), InkLeft(0, 2), 2);
  EXPECT_NEAR(InkLeft(4, 0), InkLeft(4, 2), 2);
  grid.SetCellEditing(true);
  QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, grid.CellRect(4, 3).center());
  EXPECT_EQ(grid.Col(), 4);
  EXPECT_EQ(grid.Row(), 3);
}

// Widths of the sort arrow's four pixel rows, top to bottom.
std::vector<int> ArrowRows(TDataGrid& grid, int col) {
  const QImage image = grid.grab().toImage();
  const QRect cell = grid.CellRect(col, 0);
  const QColor ink = grid.palette().color(QPalette::Dark);
  // The arrow's box is 7 pixels wide and ends 9 before the cell's right edge: in a cell from 0 to
  // 99 it covers 84 to 90. Its four rows start one pixel above the middle.
  const int end = cell.right() + 1 - 9;
  const int top = cell.top() + cell.height() / 2 - 1;
  std::vector<int> widths;
  for (int line = 0; line < 4; ++line) {
    int width = 0;
    for (int x = end - 7; x < end; ++x) width += image.pixel(x, top + line) == ink.rgb();
    widths.push_back(width);
  }
  return widths;
}

TEST_F(DataGridTest, SortArrowPointsDownForADescendingOrder) {
  grid.SetSortColumn(test::kName);
  // Widths that grow downwards are an arrow pointing up, for ascending order.
  EXPECT_EQ(ArrowRows(grid, test::kName), (std::vector<int>{1, 3, 5, 7}));
  grid.SortDescending = true;
  EXPECT_EQ(ArrowRows(grid, test::kName), (std::vector<int>{7, 5, 3, 1}));
  grid.SetSortColumn(test::kNote);
  // The arrow belongs to the sort column alone, so it leaves the name's title.
  EXPECT_EQ(ArrowRows(grid, test::kName), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(DataGridTest, DoubleClickReachesTheOwnerOnlyBelowTheTitles) {
  int doubleClicks = 0;
  grid.OnDblClick = [&] { ++doubleClicks; };
  QTest::mouseDClick(&grid, Qt::LeftButton, Qt::NoModifier, grid.CellRect(0, 0).center());
  EXPECT_EQ(doubleClicks, 0);
  QTest::mouseDClick(&grid, Qt::LeftButton, Qt::NoModifier, grid.CellRect(0, 4).center());
  EXPECT_EQ(doubleClicks, 1);
}

}  // namespace
}  // namespace tw
