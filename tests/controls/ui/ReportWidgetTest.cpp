// The report control on the screen. Set TW_REPORT_RENDERS to a folder to
// keep the pictures that the tests draw.
#include <gmock/gmock.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWheelEvent>
#include <cstdlib>
#include <filesystem>

#include "base/ScriptedUiPort.h"
#include "controls/ReportFixture.h"
#include "controls/ui/MyReport.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

QImage Render(TMyReport& report, const char* name) {
  const QImage image = report.grab().toImage();
  if (const char* folder = std::getenv("TW_REPORT_RENDERS")) {
    std::filesystem::create_directories(folder);
    image.save(QString::fromStdString((std::filesystem::path(folder) / name).string()));
  }
  return image;
}

// Both pictures must come from a window of the same size, or the area would cover different parts
// of the report in each.
bool SameArea(const QImage& a, const QImage& b, const QRect& area) {
  return a.copy(area) == b.copy(area);
}

// Looks for an exact match, so one solid pixel of a letter is enough, while blended edge pixels do
// not count. The area is in image pixels and must lie within the picture.
bool HasColor(const QImage& image, const QRect& area, QRgb color) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) == color) return true;
  return false;
}

class ReportWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::BuildFixtureReport(report_.Content());
    // More body lines than a window holds, so that it scrolls both ways.
    for (int i = 0; i < 60; ++i) {
      report_.Content().AddBodyText("Line " + std::to_string(i), 0);
      report_.Content().AddBodyDateE("05Apr13", 0);
      report_.Content().AddBodyNumber(8, 0, i * 1000);
      report_.Content().AddBodyNumber(10, 2, i * -12.5);
      report_.Content().AddBodyNumberTrailMinus(10, 2, i * -1.25);
      report_.Content().EndBodyLine();
    }
  }

  // Redraw comes last, once the size is set and the window is up, as the tests read Measures() and
  // Scroll() straight afterwards.
  void Show(int width, int height) {
    report_.resize(width, height);
    report_.show();
    report_.Redraw();
  }

  // A wheel event as the desktop sends it to the page.
  void Wheel(QPoint angle, QPoint pixels = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             bool inverted = false) {
    // Angles are in eighths of a degree, 120 to a usual wheel notch, and a negative y moves
    // towards the end of the report. sendEvent delivers at once, so the new position can be read
    // on return.
    const QPointF at(100, 100);
    QWheelEvent event(at, report_.viewport()->mapToGlobal(at), pixels, angle, Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, inverted);
    QApplication::sendEvent(report_.viewport(), &event);
  }
  // Positions count from 1, so 1 means not scrolled.
  int Top() const { return report_.Scroll().VerticalPosition(); }
  int Side() const { return report_.Scroll().HorizontalPosition(); }

  TMyReport report_;
};

TEST_F(ReportWidgetTest, ZoomScalesTheFontsAndIgnoresSizesOutOfRange) {
  Show(900, 500);
  const int line100 = report_.Measures().lineHeight;
  const int pageLeft100 = report_.Scroll().PageLeft();
  const QImage at100 = Render(report_, "report-zoom100.png");
  report_.SetZoom(200);
  // 200 is out of range and leaves the zoom at 100, whereas 160 below is taken.
  EXPECT_EQ(report_.Zoom(), 100);
  report_.SetZoom(160);
  report_.Redraw();
  const int line160 = report_.Measures().lineHeight;
  // Line heights are whole pixels, so the ratio is only near 1.6: a line of 15 pixels that grows
  // to 25 gives 1.67 and passes.
  EXPECT_NEAR(double(line160) / line100, 1.6, 0.2);
  const QImage at160 = Render(report_, "report-zoom160.png");
  EXPECT_NE(at100, at160);

  // Title in blue, headings in red, on a white page between grey sides.
  const QRect titleArea(0, 0, 900, 3 * line160);
  EXPECT_TRUE(HasColor(at160, titleArea, qRgb(0, 0, 255)));
  EXPECT_TRUE(HasColor(at160, QRect(0, 3 * line160, 900, 6 * line160), qRgb(255, 0, 0)));
  // The edge of the white page lies between 80 and 70 pixels left of PageLeft(). The position was
  // read before the zoom changed, so it belongs to the same layout as this picture.
  EXPECT_EQ(at100.pixel(pageLeft100 - 80, 2), qRgb(245, 245, 245));
  EXPECT_EQ(at100.pixel(pageLeft100 - 70, 2), qRgb(255, 255, 255));
}

TEST_F(ReportWidgetTest, SmartScrollingKeepsTheLeadingColumnsInPlace) {
  // This width is too narrow for all the columns, which brings up the horizontal bar, while the
  // height still leaves room for smart scrolling.
  Show(440, 400);
  ASSERT_TRUE(report_.Scroll().SmartMode());
  ASSERT_TRUE(report_.Scroll().HorizontalBar().shown);
  const QImage before = Render(report_, "report-smart-start.png");
  report_.KeyScroll(Qt::Key_Right);
  report_.KeyScroll(Qt::Key_PageDown);
  EXPECT_EQ(report_.Scroll().HorizontalPosition(), 2);
  EXPECT_GT(report_.Scroll().VerticalPosition(), 1);
  const QImage after = Render(report_, "report-smart-scrolled.png");

  const TReportMeasures& m = report_.Measures();
  const int area = report_.viewport()->width();
  const int headingBottom = m.headingLines * m.lineHeight;
  // The column titles are the last of the heading lines: with 6 heading lines of 15 pixels they
  // run from y 75 to 90.
  const int columnTitlesTop = (m.headingLines - 1) * m.lineHeight;
  // The columns that stay put end 31 character widths right of PageLeft(), which is 217 pixels for
  // characters 7 wide. A change to the leading columns of the fixture report has to be followed
  // here.
  const int leadingRight = report_.Scroll().PageLeft() + (20 + 10 + 1) * m.charWidth;
  // Title and heading blocks stay whole, the column titles of the leading
  // columns too; the rest of the column titles and the body move.
  EXPECT_TRUE(SameArea(before, after, QRect(0, 0, area, columnTitlesTop)));
  EXPECT_TRUE(SameArea(before, after, QRect(0, columnTitlesTop, leadingRight, m.lineHeight)));
  EXPECT_FALSE(SameArea(before, after,
                        QRect(leadingRight, columnTitlesTop, area - leadingRight, m.lineHeight)));
  EXPECT_FALSE(SameArea(before, after, QRect(0, headingBottom, area, 200)));
}

TEST_F(ReportWidgetTest, AWindowTooShortScrollsPlainly) {
  Show(500, 400);
  report_.KeyScroll(Qt::Key_PageDown);
  // The page down before this moves the position off 1, so finding 1 afterwards shows that the
  // change of mode went back to the start. Growing the window again does the same from position 2.
  report_.resize(500, 4 * report_.Measures().lineHeight);
  EXPECT_FALSE(report_.Scroll().SmartMode());
  EXPECT_EQ(report_.Scroll().VerticalPosition(), 1);
  Render(report_, "report-plain.png");
  report_.KeyScroll(Qt::Key_Down);
  EXPECT_EQ(report_.Scroll().VerticalPosition(), 2);

  report_.resize(500, 400);
  EXPECT_TRUE(report_.Scroll().SmartMode());
  EXPECT_EQ(report_.Scroll().VerticalPosition(), 1);
}

TEST_F(ReportWidgetTest, WheelDeltasMoveByTheDesktopsLinesPerWholeNotch) {
  Show(500, 400);
  const int lines = QApplication::wheelScrollLines();
  // Seven deltas of 15 add up to 105, short of the 120 of a notch, so nothing moves until the
  // eighth. With 3 lines to a notch, the positions that follow are 4, 10, 7 and 4.
  for (int i = 0; i < 7; ++i) Wheel({0, -15});
  EXPECT_EQ(Top(), 1);
  Wheel({0, -15});  // eight small deltas: one notch
  EXPECT_EQ(Top(), 1 + lines);
  Wheel({0, -240});
  EXPECT_EQ(Top(), 1 + 3 * lines);
  Wheel({0, 120});
  EXPECT_EQ(Top(), 1 + 2 * lines);
  // Natural scrolling arrives with the deltas already turned round.
  Wheel({0, 120}, {}, Qt::NoModifier, true);
  EXPECT_EQ(Top(), 1 + lines);
  // A touchpad that tells only pixels: a notch's distance is a notch.
  const int notch = lines * report_.Measures().lineHeight;
  // The second part is the remainder and not another half, so that an odd distance still adds up:
  // 45 pixels go as 22 and 23.
  Wheel({}, {0, -notch / 2});
  EXPECT_EQ(Top(), 1 + lines);
  Wheel({}, {0, -(notch - notch / 2)});
  EXPECT_EQ(Top(), 1 + 2 * lines);

  // At the end a further notch must change neither the position nor a single pixel.
  report_.KeyScroll(Qt::Key_End);
  const int last = Top();
  const QImage atEnd = report_.grab().toImage();
  Wheel({0, -120});
  EXPECT_EQ(Top(), last);
  EXPECT_EQ(report_.grab().toImage(), atEnd);
}

TEST_F(ReportWidgetTest, SidewaysWheelAndShiftWheelScrollTheColumns) {
  Show(440, 400);
  ASSERT_TRUE(report_.Scroll().HorizontalBar().shown);
  // The bar's last position is one less than the highest value of Side(). The smaller of the two
  // is expected below, since a notch may ask for more columns than are left to scroll.
  const int lastColumn = report_.Scroll().HorizontalBar().LastPosition() + 1;
  for (int i = 0; i < 8; ++i) Wheel({-15, 0});
  EXPECT_EQ(Side(), std::min(1 + QApplication::wheelScrollLines(), lastColumn));
  EXPECT_EQ(Top(), 1);
  Wheel({120, 0});
  EXPECT_EQ(Side(), 1);
  // With Shift held, the vertical delta moves the columns and leaves the lines where they are.
  Wheel({0, -120}, {}, Qt::ShiftModifier);
  EXPECT_GT(Side(), 1);
  EXPECT_EQ(Top(), 1);
}

TEST_F(ReportWidgetTest, SavesThroughTheFileExtensionAndReportsFailures) {
  ScriptedUiPort ui;
  test::TempDir dir;
  EXPECT_EQ(report_.PrintOrSave(2, (dir / "Smith [Cur].csv").string(), 1), 0);
  EXPECT_THAT(test::ReadBytes(dir / "Smith [Cur].csv"), ::testing::HasSubstr("Total,,,\""));
  EXPECT_TRUE(ui.messages.empty());

  // A missing folder is not created: the call returns 1 and raises one message, which names the
  // file without its path and gives the step that failed.
  EXPECT_EQ(report_.PrintOrSave(0, dir / "missing" / "Smith.rtf", 1), 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Cannot Save Report");
  EXPECT_EQ(ui.messages[0].text,
            "The report could not be saved as Smith.rtf.\r\r"
            "Creating the new file: no such file or folder.");
}

}  // namespace
}  // namespace tw
