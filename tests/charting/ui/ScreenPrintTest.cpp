// A two-chart screen printed and saved as the user does it: the panel's
// own pixels drawn in their print look, the four picture files read back
// by Qt's readers, and a print to a PDF file read by poppler's pdftoppm.
#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>

#include "charting/ScreenFakes.h"
#include "charting/ScreenFixture.h"
#include "charting/ui/EventsUiPort.h"
#include "charting/ui/GoldenImage.h"
#include "charting/ui/ScreenPanel.h"
#include "controls/ui/ReportPrinter.h"
#include "settings/ChartDefaults.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

constexpr QRgb kButtonFace = 0xFFF0F0F0;

QRgb QRgbOf(TRgb c) { return qRgb(c.Red, c.Green, c.Blue); }

// The largest difference of any channel of any pixel of the image from
// the picture's.
int LargestDifference(const QImage& image, const TPicture& picture) {
  int largest = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const QRgb a = image.pixel(x, y);
      const TRgb b = picture.Pixel(x, y);
      largest = std::max({largest, std::abs(qRed(a) - b.Red), std::abs(qGreen(a) - b.Green),
                          std::abs(qBlue(a) - b.Blue)});
    }
  return largest;
}

class ScreenPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = ChartDefaults;
    ChartDefaults.Color = 1;
    ChartDefaults.Landscape = 1;
    QPrinter& printer = CurrentPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((dir_ / "chart.pdf").string()));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setColorMode(QPrinter::Color);

    panel_.resize(600, 400);
    panel_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel_));
    screen().PaintingEnabled = true;
    screen().SetFullHeader(true);
    screen().LayoutCharts();
    test::FillScreen(screen(), 2, 120);
    screen().SetActiveChart(2);
  }
  void TearDown() override { ChartDefaults = saved_; }

  TScreenData& screen() { return panel_.Screen(); }

  // Whether a header strip (from its top row, in the panel's pixels) holds
  // any pixel of a button's face where the buttons stand.
  static bool ShowsButtons(const QImage& image, int top) {
    for (int y = top + 4; y < top + 14; ++y)
      for (int x = 600 - 37; x < 600 - 2; ++x)
        if (image.pixel(x, y) == kButtonFace) return true;
    return false;
  }

  test::TScopedChartPresets presets_;
  test::TempDir dir_;
  test::EventsUiPort ui_;
  TOptChartDefaults saved_;
  TScreenPanel panel_;
};

// Both headers lose their buttons and everything below them prints as
// shown; the panel shows the screen as before afterwards.
TEST_F(ScreenPrintTest, TheChartsPrintWithoutButtonsAndTheScreenStaysAsShown) {
  const QImage before = panel_.ShownPicture().copy();
  const TScreenPicture picture = screen().RenderPicture();
  ASSERT_EQ(picture.Picture.Width(), 620);
  ASSERT_EQ(picture.Picture.Height(), 430);
  EXPECT_EQ(panel_.ShownPicture(), before);

  QImage inner(600, 400, QImage::Format_RGB32);
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 600; ++x)
      inner.setPixel(x, y, QRgbOf(picture.Picture.Pixel(x + 10, y + 10)));
  const int header = screen().Chart(1).HeaderHeight();
  for (const int top : {0, screen().BottomPx[1]}) {
    SCOPED_TRACE(top);
    EXPECT_TRUE(ShowsButtons(before, top));
    EXPECT_FALSE(ShowsButtons(inner, top));
  }
  const int top2 = screen().BottomPx[1];
  for (int y = 0; y < 400; ++y) {
    if (y < header || (y >= top2 && y < top2 + header)) continue;
    ASSERT_EQ(inner.copy(0, y, 600, 1), before.copy(0, y, 600, 1)) << "row " << y;
  }
}

// Each file holds the printed picture as its format keeps it: PNG, GIF and
// BMP exactly, JPEG within what quality 90 does to one-pixel lines.
TEST_F(ScreenPrintTest, TheFourPictureFilesHoldThePrintedPicture) {
  const TPicture picture = screen().RenderPicture().Picture;
  struct Case {
    const char* name;
    int tolerance;
  };
  for (const Case c :
       {Case{"two.png", 0}, Case{"Two.GIF", 0}, Case{"two.jpeg", 64}, Case{"two.bmp", 0}}) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = dir_ / c.name;
    const TStatus status = screen().PrintOrSavePicture(file, 1);
    ASSERT_TRUE(status.ok()) << status.Describe();
    const QImage image(QString::fromStdString(file.string()));
    ASSERT_EQ(image.size(), QSize(620, 430));
    EXPECT_LE(LargestDifference(image, picture), c.tolerance);
  }
  const TStatus refused = screen().PrintOrSavePicture(dir_ / "two.tif", 1);
  EXPECT_FALSE(refused.ok());
  EXPECT_FALSE(std::filesystem::exists(dir_ / "two.tif"));
}

// A print is the picture on the page in colour, or in black and white with
// the Color setting off.
TEST_F(ScreenPrintTest, APrintIsInColourOnlyWithTheColorSettingOn) {
  for (const int color : {1, 0}) {
    SCOPED_TRACE(color);
    ChartDefaults.Color = color;
    ASSERT_TRUE(screen().PrintOrSavePicture({}, 1).ok());
    const QString stem = QString::fromStdString((dir_ / "page").string());
    QProcess::execute("pdftoppm",
                      {"-r", "72", "-png", "-singlefile", CurrentPrinter().outputFileName(), stem});
    const QImage page(stem + ".png");
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());  // landscape
    bool coloured = false;
    for (int y = 0; y < page.height() && !coloured; ++y)
      for (int x = 0; x < page.width() && !coloured; ++x)
        coloured = test::IsColoured(page.pixel(x, y));
    EXPECT_EQ(coloured, color == 1);
  }
}

}  // namespace
}  // namespace tw
