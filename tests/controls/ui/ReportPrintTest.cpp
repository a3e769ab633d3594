// Printing the report control to a PDF file, checked with poppler's
// pdfinfo and pdftotext.
#include <gmock/gmock.h>

#include <QFontDatabase>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include "base/Clock.h"
#include "base/ScriptedUiPort.h"
#include "controls/ReportFixture.h"
#include "controls/ReportPagination.h"
#include "controls/ui/MyReport.h"
#include "controls/ui/PrintingDlg.h"
#include "controls/ui/ReportPrinter.h"
#include "controls/ui/ReportQtDevice.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPages(const QString& file) {
  const auto match =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Run("pdfinfo", {file}));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PdfPageText(const QString& file, int page) {
  const QString n = QString::number(page);
  return Run("pdftotext", {"-f", n, "-l", n, "-layout", file, "-"});
}

class ReportPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PresetReportMargins(ReportMargins);
    SetClock([] { return MakeLocalTime(2013, 4, 5, 14, 7); });
    QPrinter& printer = CurrentPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf_);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
  }
  void TearDown() override {
    SetClock({});
    PresetReportMargins(ReportMargins);
  }

  // Pages the report takes on the printer by its own page breaks.
  int PlannedPages() {
    TQtReportPrinter printer(CurrentPrinter());
    const TReportContent& content = report_.Content();
    const TReportFonts fonts = PrinterFonts(content, printer.Device(), 1.0);
    const TReportMeasures m = MeasureReport(content, printer.Device(), fonts, false);
    const TPrintArea area = PrintAreaOf(ReportMargins, printer.DpiX(), printer.Device().DpiY(),
                                        printer.PageWidth(), printer.PageHeight());
    const int linesPerPage = (area.bottom - area.top) / m.lineHeight;
    return int(PaginateReport(content, linesPerPage, m.titleLines).size());
  }

  void AddLines(int count, int columns) {
    TReportContent& r = report_.Content();
    for (int i = 0; i < count; ++i) {
      r.AddBodyText("Line " + std::to_string(i), 0);
      for (int c = 1; c < columns; ++c) r.AddBodyText(c + 1 == columns ? "EDGE" : "cell", 0);
      r.EndBodyLine();
    }
  }

  ScriptedUiPort ui_;
  test::TempDir dir_;
  QString pdf_ = QString::fromStdString((dir_ / "report.pdf").string());
  TMyReport report_;
};

TEST_F(ReportPrintTest, EveryPageRepeatsTheHeaderAndEachLineIsPrintedOnce) {
  test::BuildFixtureReport(report_.Content());
  AddLines(150, 1);
  ASSERT_EQ(report_.PrintOrSave(0, {}, 1), 0);
  ASSERT_TRUE(ui_.messages.empty()) << ui_.messages[0].text;
  const int pages = PdfPages(pdf_);
  EXPECT_EQ(pages, PlannedPages());
  ASSERT_GE(pages, 3);

  QString all;
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(page);
    const QString text = PdfPageText(pdf_, page);
    EXPECT_TRUE(text.contains("05Apr13"));
    EXPECT_TRUE(text.contains("Smith: Family {shares}"));
    EXPECT_TRUE(text.contains(QRegularExpression("Security\\s+Date\\s+Shares\\s+Value\\s+Gain")));
    EXPECT_EQ(text.contains("Current Summary"), page == 1);
    all += text;
  }
  for (int i = 0; i < 150; ++i)
    EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("Line %1\\b").arg(i))), 1) << i;

  ASSERT_EQ(report_.PrintOrSave(0, {}, 3), 0);
  EXPECT_EQ(PdfPages(pdf_), 3 * pages);
}

// A job whose PDF could not be written (here: every write fails on
// /dev/full, as on a full disc) is reported, and the next job still prints
// a whole file.
TEST_F(ReportPrintTest, APdfThatCouldNotBeWrittenIsReportedAndTheNextJobPrintsWhole) {
  test::BuildFixtureReport(report_.Content());
  CurrentPrinter().setOutputFileName(QStringLiteral("/dev/full"));
  EXPECT_EQ(report_.PrintOrSave(0, {}, 1), 1);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_THAT(ui_.messages[0].text, HasSubstr("The report was not printed whole to /dev/full."));

  CurrentPrinter().setOutputFileName(pdf_);
  EXPECT_EQ(report_.PrintOrSave(0, {}, 1), 0);
  EXPECT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(PdfPages(pdf_), 1);
  EXPECT_TRUE(CurrentPrinter().outputFormat() == QPrinter::PdfFormat);
}

// The page size line of pdfinfo, "595 x 842 pts (A4)", as a portrait A4 or not.
bool PdfIsA4Portrait(const QString& file) {
  const auto match =
      QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts \\(A4\\)"))
          .match(Run("pdfinfo", {file}));
  return match.hasMatch() && match.captured(1).toDouble() < match.captured(2).toDouble();
}

// The narrowest reports are laid out 80 characters wide; the preset font
// and margins must let them onto A4 portrait as they are, also when the
// settings name a font this desktop lacks.
TEST_F(ReportPrintTest, TheSmallestReportFitsA4PortraitAtThePresets) {
  for (const std::string& font : {PresetReportFont().Name, std::string("Tahomaa")}) {
    SCOPED_TRACE(font);
    test::BuildFixtureReport(report_.Content());
    report_.Content().NormalFont.Name = font;
    ASSERT_EQ(LaidOutWidth(report_.Content()), 80);
    ASSERT_EQ(report_.PrintOrSave(0, {}, 1), 0);
    EXPECT_TRUE(ui_.messages.empty()) << ui_.messages[0].heading;
    EXPECT_TRUE(PdfIsA4Portrait(pdf_));
    EXPECT_THAT(PdfPageText(pdf_, 1).toStdString(), HasSubstr("(est.)"));
    EXPECT_EQ(report_.Content().NormalFont.Name, font);
  }
}

// A Bank report of one category whose entries have no reference keeps the
// Reference column, empty: on A4 portrait at the presets it prints as it
// is, while a reference that reaches the column's end makes it too wide.
TEST_F(ReportPrintTest, AnEmptyLastColumnTakesNoRoomOnThePaper) {
  for (const std::string& reference : {std::string(), std::string("Standing order 1")}) {
    SCOPED_TRACE(reference);
    ui_.messages.clear();
    test::BuildBankCategoryReport(report_.Content(), reference);
    ui_.QueueAnswer(mrNo);  // a question, if any: print at full size
    ASSERT_EQ(report_.PrintOrSave(0, {}, 1), 0);
    EXPECT_EQ(ui_.messages.size(), reference.empty() ? 0u : 1u);
    EXPECT_EQ(PdfPageText(pdf_, 1).count("Tesco"), 10);
  }
}

TEST(ReportFontFamily, AFontTheDesktopLacksGivesThePresetNeverASubstitute) {
  const QString preset = QString::fromStdString(PresetReportFont().Name);
  ASSERT_TRUE(QFontDatabase::hasFamily(preset)) << "scripts/install-deps installs it";
  EXPECT_EQ(ReportFontFamily("Tahomaa"), preset);
  EXPECT_EQ(ReportFontFamily(""), preset);
  EXPECT_EQ(ReportFontFamily("DejaVu Sans"), "DejaVu Sans");
  EXPECT_EQ(ToQFont({"No Such Font", 20}).family(), preset);
}

TEST_F(ReportPrintTest, AReportTooWideIsReducedToFitWhenAsked) {
  TReportContent& r = report_.Content();
  r.Title = "Wide";
  for (int c = 0; c < 12; ++c) r.AddBodyText("", 10);
  r.EndBodyLineHidden();
  AddLines(300, 12);

  ui_.QueueAnswer(mrNo);
  ASSERT_EQ(report_.PrintOrSave(0, {}, 1), 0);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].buttons, unsigned(mbYesNoCancel));
  const int fullSize = PdfPages(pdf_);
  EXPECT_THAT(PdfPageText(pdf_, 1).toStdString(), Not(HasSubstr("EDGE")));

  ui_.QueueAnswer(mrYes);
  ASSERT_EQ(report_.PrintOrSave(0, {}, 1), 0);
  const int reduced = PdfPages(pdf_);
  EXPECT_LT(reduced, fullSize);
  EXPECT_GT(reduced, 0);
  EXPECT_THAT(PdfPageText(pdf_, 1).toStdString(), HasSubstr("EDGE"));
}

TEST(PrintingDlg, CountsCopiesAndPagesAndCancels) {
  TPrintingDlg box;
  const auto label = [&](const char* name) { return box.findChild<QLabel*>(name); };
  box.SetShowPage(true);
  box.SetCopyTotal(3);
  box.SetCopyNumber(1);
  box.SetPageTotal(5);
  box.SetPageNumber(2);
  box.Show();
  EXPECT_EQ(label("copyCounter")->text(), "1 of 3");
  EXPECT_EQ(label("pageCounter")->text(), "2 of 5");
  EXPECT_TRUE(label("copyCaption")->isVisible());
  EXPECT_TRUE(label("pageCounter")->isVisible());
  box.SetCopyTotal(1);
  EXPECT_FALSE(label("copyCaption")->isVisible());

  EXPECT_FALSE(box.Cancelled());
  box.findChild<QPushButton*>("cancel")->click();
  EXPECT_TRUE(box.Cancelled());
  box.Hide();
}

}  // namespace
}  // namespace tw
