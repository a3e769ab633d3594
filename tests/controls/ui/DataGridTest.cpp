#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "controls/DataGridCell.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/SortButton.h"
#include "tests/controls/ui/GridOwner.h"

namespace tw {
namespace {

using test::GridOwner;

class DataGridTest : public testing::Test {
 protected:
  DataGridTest() : owner(grid, 10000) {
    grid.resize(620, 460);
    grid.show();
    grid.setFocus();
    QApplication::processEvents();
  }

  std::string NameOnRow(int row) const { return VisibleCellText(grid.Cell(test::kName, row)); }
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
  Key(Qt::Key_PageDown);  // on the last row: scroll by RowCount - 2
  EXPECT_EQ(grid.TopOffset(), 19);
  ExpectCurrent(39);
  Key(Qt::Key_Down, Qt::ControlModifier);  // scroll, same record
  EXPECT_EQ(grid.TopOffset(), 20);
  ExpectCurrent(39);
  Key(Qt::Key_Up);
  ExpectCurrent(38);
  Key(Qt::Key_PageUp);
  ExpectCurrent(21);
  Key(Qt::Key_PageUp);
  ExpectCurrent(2);
}

TEST_F(DataGridTest, WheelAndOwnerScrollBarMoveTheWindow) {
  QWheelEvent down(QPointF(50, 100), grid.mapToGlobal(QPointF(50, 100)), QPoint(), QPoint(0, -120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&grid, &down);
  const int lines = QApplication::wheelScrollLines();
  EXPECT_EQ(grid.CurrentRecord(), 1 + lines);
  grid.SetTopRecord(500);
  EXPECT_EQ(grid.TopOffset(), 500);
  ExpectCurrent(500 + grid.Row());
  grid.SetTopRecord(20000);
  EXPECT_EQ(grid.TopOffset(), 9980);
}

TEST_F(DataGridTest, ClicksSelectRowsThatHoldRecords) {
  const QRect row5 = grid.CellRect(test::kPrice, 5);
  QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, row5.center());
  EXPECT_EQ(grid.Row(), 5);
  // A short list: rows past its end cannot be selected.
  grid.SetRecordCount(3);
  QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, grid.CellRect(0, 10).center());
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
  EXPECT_EQ(grid.Col(), 0);
  Key(Qt::Key_Right);
  ASSERT_EQ(grid.Col(), test::kDate);

  Type("5/3/13");
  ASSERT_TRUE(grid.IsEditorOpen());
  Key(Qt::Key_Return);
  EXPECT_FALSE(grid.IsEditorOpen());
  EXPECT_EQ(grid.Cell(test::kDate, 1), "  05Mar13");
  EXPECT_EQ(grid.Row(), 2);  // Enter moves down
  ASSERT_EQ(edits.size(), 1u);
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
  Type("-12.3/4");
  Key(Qt::Key_Return);
  EXPECT_DOUBLE_EQ(grid.GetRealCell(test::kPrice, 3), 12.75);

  Key(Qt::Key_Right);  // integers: no point, no sign
  Type("4.5-");
  EXPECT_EQ(VisibleCellText(grid.Cell(test::kQuantity, 4)), "45");
  Key(Qt::Key_Return);
}

TEST_F(DataGridTest, EnterCanMoveRightAndStopsAtTheLastRecord) {
  grid.SetCellEditing(true);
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
  EXPECT_FALSE(grid.SortButton(test::kPrice)->isVisible());

  const QPoint name = grid.CellRect(test::kName, 0).center();
  const QPoint date = grid.CellRect(test::kDate, 0).center();
  QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, name);
  QTest::mouseMove(&grid, date);
  QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, date);
  EXPECT_TRUE(owner.sortRequests.empty());
  EXPECT_EQ(grid.GetColumnType(test::kName), 'D');  // the columns swapped places

  const QPoint price = grid.CellRect(test::kPrice, 0).center();
  QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, price);
  EXPECT_EQ(owner.sortRequests, std::vector<int>{test::kPrice});
}

// Widths of the sort arrow's four pixel rows, top to bottom.
std::vector<int> ArrowRows(TDataGrid& grid, int col) {
  const QImage image = grid.grab().toImage();
  const QRect cell = grid.CellRect(col, 0);
  const QColor ink = grid.palette().color(QPalette::Dark);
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
  EXPECT_EQ(ArrowRows(grid, test::kName), (std::vector<int>{1, 3, 5, 7}));
  grid.SortDescending = true;
  EXPECT_EQ(ArrowRows(grid, test::kName), (std::vector<int>{7, 5, 3, 1}));
  grid.SetSortColumn(test::kNote);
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
