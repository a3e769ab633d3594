// The list grids' colours under "Use system colors": black on pale yellow
// when it is off, the system's text and window colours when it is on, and
// taken again by every list grid when they are applied.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include "base/FlagScope.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/ListGridColors.h"
#include "settings/OptPresentation.h"
#include "tests/controls/ui/GridOwner.h"
#include "tests/support/ui/PaintCounter.h"

namespace tw {
namespace {

const QColor kPaleYellow(0xFF, 0xFF, 0xDF);
// Colours no style gives, standing for the system's.
const QColor kSystemWindow(20, 200, 60);
const QColor kSystemText(0, 0, 255);

QPalette SystemPalette() {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Base, kSystemWindow);
  palette.setColor(QPalette::Text, kSystemText);
  return palette;
}

struct ColorCase {
  bool systemColors;
  QColor background, text;
};
const ColorCase kCases[] = {
    {false, kPaleYellow, Qt::black},
    {true, kSystemWindow, kSystemText},
};

// How many pixels of the area have the colour.
int Pixels(const QImage& image, const QRect& area, const QColor& color) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += image.pixel(x, y) == color.rgb();
  return count;
}

// The body cells, their text and the space below the last row, in a
// grid with fewer records than rows.
TEST(ListGridColors, ADataGridPaintsItsBodyInTheColoursTheOptionAsks) {
  TDataGrid grid;
  test::GridOwner owner(grid, 3);
  grid.setPalette(SystemPalette());
  grid.resize(620, 600);
  for (const ColorCase& c : kCases) {
    TFlagScope option(MiscPres.SystemColors, c.systemColors);
    const QImage image = grid.grab().toImage();
    const QRect cell = grid.CellRect(test::kName, 2);
    const QRect below(0, grid.CellRect(test::kName, grid.RowCount() - 1).bottom() + 2, grid.width(),
                      4);
    EXPECT_EQ(image.pixelColor(cell.right() - 1, cell.center().y()), c.background)
        << c.systemColors;
    EXPECT_GT(Pixels(image, cell, c.text), 0) << c.systemColors;
    EXPECT_EQ(Pixels(image, below, c.background), below.width() * below.height()) << c.systemColors;
  }
}

// A table that follows the colours takes them when they are applied, and a
// data grid on the screen paints again; any other table keeps its own.
TEST(ListGridColors, EveryListGridTakesTheColoursAgainWhenApplied) {
  const QPalette before = QApplication::palette();
  QApplication::setPalette(SystemPalette());
  QStandardItemModel model(3, 2);
  QTableView follower, other;
  follower.setModel(&model);
  other.setModel(&model);
  const QColor otherBase = other.palette().color(QPalette::Base);
  {
    TFlagScope option(MiscPres.SystemColors, false);
    FollowListGridColors(&follower);
  }
  TDataGrid grid;
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  test::TPaintCounter count(&grid);
  for (const bool systemColors : {true, false, true}) {
    TFlagScope option(MiscPres.SystemColors, systemColors);
    QApplication::processEvents();
    count.Paints = 0;
    ApplyListGridColors();
    QApplication::processEvents();
    const ColorCase& c = kCases[systemColors];
    EXPECT_EQ(follower.palette().color(QPalette::Base), c.background) << systemColors;
    EXPECT_EQ(follower.palette().color(QPalette::Text), c.text) << systemColors;
    EXPECT_EQ(other.palette().color(QPalette::Base), otherBase) << systemColors;
    EXPECT_GT(count.Paints, 0) << systemColors;
  }
  QApplication::setPalette(before);
}

}  // namespace
}  // namespace tw
