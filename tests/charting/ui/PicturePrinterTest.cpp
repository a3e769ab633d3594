// Printing chart pictures to a PDF file through QPrinter, checked with
// poppler's pdfinfo and pdftoppm.
#include <gmock/gmock.h>

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include "charting/ui/EventsUiPort.h"
#include "charting/ui/GoldenImage.h"
#include "charting/ui/PicturePrinter.h"
#include "charting/ui/PrintOrSavePicture.h"
#include "controls/ui/PrintingDlg.h"
#include "controls/ui/ReportPrinter.h"
#include "settings/ChartDefaults.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

constexpr TRgb kBack{255, 255, 230};
constexpr TRgb kPictureRed{220, 0, 0};

QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// "842 x 595": the first page's size in points.
QString PdfPageSize(const QString& file) {
  return QRegularExpression(QStringLiteral("Page size:\\s+(\\d+ x \\d+)"))
      .match(RunTool("pdfinfo", {file}))
      .captured(1);
}

// A chart screen of red with its margin and frame.
TScreenPicture Framed(bool) {
  return FramedScreenPicture(TPicture(300, 200, kPictureRed), kBack, 1);
}

bool IsWhite(QRgb p) { return qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245; }

class PicturePrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = ChartDefaults;
    QPrinter& printer = CurrentPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf_);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setColorMode(QPrinter::Color);
    ChartDefaults.Color = 1;
    ChartDefaults.Landscape = 0;
  }
  void TearDown() override { ChartDefaults = saved_; }

  // The PDF's first page at 72 dots an inch, a pixel a point.
  QImage Page() {
    const QString stem = QString::fromStdString((dir_ / "page").string());
    RunTool("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf_, stem});
    return QImage(stem + ".png");
  }

  test::TempDir dir_;
  QString pdf_ = QString::fromStdString((dir_ / "chart.pdf").string());
  test::EventsUiPort ui_;
  TOptChartDefaults saved_;
};

// The picture lies in the page rectangle of its orientation (within a
// point), and the printer is back in portrait afterwards.
TEST_F(PicturePrinterTest, PicturesLieInThePageRectangleOfTheirOrientation) {
  QPrinter& printer = CurrentPrinter();
  for (const bool landscape : {false, true}) {
    SCOPED_TRACE(landscape);
    ChartDefaults.Landscape = landscape ? 1 : 0;
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const TPageRect r = PicturePageRect(printer.width(), printer.height(), landscape);
    const QPoint origin = printer.pageLayout().paintRectPixels(printer.resolution()).topLeft();
    const double scale = 72.0 / printer.resolution();
    printer.setPageOrientation(QPageLayout::Portrait);

    ASSERT_TRUE(PrintOrSavePicture({}, 1, Framed).ok());
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(PdfPageSize(pdf_), landscape ? "842 x 595" : "595 x 842");

    const QImage page = Page();
    ASSERT_FALSE(page.isNull());
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x)
        if (!IsWhite(page.pixel(x, y))) ink |= QRect(x, y, 1, 1);
    EXPECT_NEAR(ink.left(), (origin.x() + r.Left) * scale, 1.5);
    EXPECT_NEAR(ink.top(), (origin.y() + r.Top) * scale, 1.5);
    EXPECT_NEAR(ink.right() + 1, (origin.x() + r.Right) * scale, 1.5);
    EXPECT_NEAR(ink.bottom() + 1, (origin.y() + r.Bottom) * scale, 1.5);
  }
}

// A port that counts the jobs of the QPrinter it passes them to, and
// presses the progress box's Cancel (as the user would, by an event) once
// the given job has begun or has ended.
class CountingPrinter : public TQtPicturePrinter {
 public:
  using TQtPicturePrinter::TQtPicturePrinter;
  bool BeginJob(std::string& error) override {
    if (++begun == cancelWhenBegun) PressCancel();
    return TQtPicturePrinter::BeginJob(error);
  }
  void DrawPicture(const TPageRect& rect, const TPicture& picture) override {
    ++drawn;
    TQtPicturePrinter::DrawPicture(rect, picture);
  }
  void EndJob(bool cancelled) override {
    TQtPicturePrinter::EndJob(cancelled);
    aborted += cancelled;
    if (++ended == cancelWhenEnded) PressCancel();
  }
  void PressCancel() { QTimer::singleShot(0, cancelButton, &QPushButton::click); }
  int begun = 0, drawn = 0, ended = 0, aborted = 0;
  int cancelWhenBegun = 0, cancelWhenEnded = 0;
  QPushButton* cancelButton = nullptr;
};

// Two copies are two jobs; Cancel pressed while the first job starts
// aborts it, and pressed after it starts no second one.
TEST_F(PicturePrinterTest, CopiesAreJobsAndCancelStopsTheRest) {
  struct Case {
    const char* name;
    int cancelWhenBegun, cancelWhenEnded;
    int begun, drawn, aborted;
  };
  for (const Case c :
       {Case{"no Cancel", 0, 0, 2, 2, 0}, Case{"Cancel in the first job", 1, 0, 1, 0, 1},
        Case{"Cancel after the first job", 0, 1, 1, 1, 0}}) {
    SCOPED_TRACE(c.name);
    CountingPrinter printer(CurrentPrinter());
    TPrintingDlg progress;
    printer.cancelWhenBegun = c.cancelWhenBegun;
    printer.cancelWhenEnded = c.cancelWhenEnded;
    printer.cancelButton = progress.findChild<QPushButton*>();
    ASSERT_NE(printer.cancelButton, nullptr);
    const TStatus status = PrintPicture(Framed(false).Picture, 2, true, printer, progress);
    EXPECT_TRUE(status.ok()) << status.Text();
    EXPECT_EQ(printer.begun, c.begun);
    EXPECT_EQ(printer.drawn, c.drawn);
    EXPECT_EQ(printer.aborted, c.aborted);
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(CurrentPrinter().pageLayout().orientation(), QPageLayout::Portrait);
  }
}

// With the Color setting off a print is black and white; a saved picture
// keeps its colours all the same.
TEST_F(PicturePrinterTest, ColorOffPrintsMonochromeAndSavesColour) {
  for (const int color : {1, 0}) {
    SCOPED_TRACE(color);
    ChartDefaults.Color = color;
    std::vector<bool> asked;
    const TScreenRender render = [&](bool monochrome) {
      asked.push_back(monochrome);
      return Framed(monochrome);
    };
    ASSERT_TRUE(PrintOrSavePicture({}, 1, render).ok());
    const QImage page = Page();
    bool coloured = false;
    for (int y = 0; y < page.height() && !coloured; ++y)
      for (int x = 0; x < page.width() && !coloured; ++x)
        coloured = test::IsColoured(page.pixel(x, y));
    EXPECT_EQ(coloured, color == 1);

    const std::filesystem::path png = dir_ / "chart.png";
    ASSERT_TRUE(PrintOrSavePicture(png, 1, render).ok());
    const QImage saved(QString::fromStdString(png.string()));
    EXPECT_EQ(saved.pixel(20, 20), qRgb(kPictureRed.Red, kPictureRed.Green, kPictureRed.Blue));
    EXPECT_EQ(asked, (std::vector<bool>{color == 0, false}));
  }
}

// A printer set to grey prints monochrome with the Color setting on.
TEST_F(PicturePrinterTest, AGreyPrinterPrintsMonochrome) {
  CurrentPrinter().setColorMode(QPrinter::GrayScale);
  bool asked = false;
  ASSERT_TRUE(PrintOrSavePicture({}, 1, [&](bool monochrome) {
                asked = monochrome;
                return Framed(monochrome);
              }).ok());
  EXPECT_TRUE(asked);
}

}  // namespace
}  // namespace tw
