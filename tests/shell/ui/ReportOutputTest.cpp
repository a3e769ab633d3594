// Printing and saving the active report of the main window's document area:
// a bare transactions-report window holding the report control, owned by a
// Portfolio controller that prints or saves its own window.
#include <gmock/gmock.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include "base/Clock.h"
#include "base/CurrentFile.h"
#include "base/WindowTags.h"
#include "controls/ReportFixture.h"
#include "controls/ui/MyReport.h"
#include "controls/ui/ReportPrinter.h"
#include "services/GenSwitch.h"
#include "services/ui/QtMainFormPort.h"
#include "shell/ShellTestEnv.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Reads the count from the "Pages:" line of pdfinfo, so "Pages:  12" gives 12. It gives -1 when no
// such line comes, as when the tool is not installed or the file cannot be read.
int PdfPages(const fs::path& file) {
  QProcess pdfinfo;
  pdfinfo.start("pdfinfo", {QString::fromStdString(file.string())});
  pdfinfo.waitForFinished(60000);
  const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                         .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Acts, as every controller does, only when the active window is its own.
class ReportController : public test::FakeControllers::Port {
 public:
  ReportController(std::vector<std::string>& calls, const TMainFormPort& form, TMyReport& report)
      : test::FakeControllers::Port(calls), form_(form), report_(report) {}
  void SaveActiveReport(int mode, const std::string& path, int copies) override {
    // Asks the form for the active window's tag and turns it into a file kind; with a window of
    // another kind in front, nothing is printed or saved.
    if (KindOfTag(form_.TagOf(form_.ActiveChild())) == fkPortfolio)
      report_.PrintOrSave(mode, path, copies);
  }

 private:
  const TMainFormPort& form_;
  TMyReport& report_;
};

class ScriptedPrinterDialogs : public TPrinterDialogs {
 public:
  // The number of copies the next print question is answered with; a test changes it between two
  // prints.
  int copies = 1;
  bool AskPrint(int& chosen) override {
    chosen = copies;
    return true;
  }
  void PrinterSetup() override {}
};

class ReportOutputTest : public ::testing::Test {
 protected:
  ReportOutputTest() {
    // A fixed time keeps any dated text the same in the two files compared and in the stored
    // goldens.
    SetClock([] { return MakeLocalTime(2013, 4, 5, 14, 7); });
    PresetReportMargins(ReportMargins);
    DataPaths[fkMiscellaneous] = (env.root.path() / "data" / "Miscellaneous").string();
    fs::create_directories(DataPaths[fkMiscellaneous]);
    TCurrentFile smith;
    smith.Name = "Smith";
    // The current Portfolio's name goes into the file name offered when saving, "Smith [Trans]".
    MakeCurrent(fkPortfolio, smith);

    test::BuildFixtureReport(report_->Content());
    // Without this tag the controller would not know the window as the Portfolio's, and every
    // print or save would do nothing.
    QtMainFormPort::SetWindowTag(report_, wtTransactionsReport);
    area_.addSubWindow(report_)->show();
    area_.resize(800, 600);
    area_.show();
    // The form is asked for the active child, so the only window is made active here and not left
    // to the window system.
    area_.setActiveSubWindow(area_.subWindowList().first());

    env.gen.MainForm = &form_;
    env.gen.PortSwitch = &controller_;
    env.gen.Reports.Dialogs = &dialogs_;
  }
  ~ReportOutputTest() override {
    // env is declared first and so destroyed last, after the form and the dialogs; its pointers to
    // them are taken back before they dangle.
    env.gen.Reports.Dialogs = nullptr;
    env.gen.MainForm = &env.mainForm;
    SetClock({});
    PresetReportMargins(ReportMargins);
  }

  fs::path Misc(const std::string& name) const {
    return fs::path(DataPaths[fkMiscellaneous]) / name;
  }

  // The order of these members matters: the form needs the area, and the controller needs both the
  // form and a report that already exists.
  test::ShellEnv env;
  QMdiArea area_;
  QtMainFormPort form_{area_};
  TMyReport* report_ = new TMyReport;  // the document area owns it once added
  ReportController controller_{env.controllers.calls, form_, *report_};
  ScriptedPrinterDialogs dialogs_;
};

// Each file is what the report control itself writes under that name; the
// text layouts are also the stored goldens (the HTML rules follow the
// printer's measures, so only the control's own output can be its golden).
TEST_F(ReportOutputTest, SaveReportToFileWritesTheFormatOfTheChosenExtension) {
  const struct {
    const char* name;
    // Used only for the direct write below. SaveReportToFile is not given it and has to find the
    // format from the extension, in capitals or not.
    int mode;
    const char* golden;
  } cases[] = {
      {"Smith [Trans].CSV", 2, "fixture.csv"},
      {"Smith [Trans].tsv", 1, "fixture.tsv"},
      {"Smith [Trans].htm", 0, nullptr},
  };
  const fs::path direct = env.root.path() / "direct";
  fs::create_directories(direct);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that the single request expected below is this case's own.
    env.port.fileRequests.clear();
    env.port.QueueFileName({Misc(c.name).string(), {}});
    EXPECT_EQ(env.gen.Reports.SaveReportToFile(), Misc(c.name).string());
    ASSERT_EQ(env.port.fileRequests.size(), 1u);
    const FileNameRequest& asked = env.port.fileRequests[0];
    EXPECT_EQ(asked.fileName, "Smith [Trans]");
    EXPECT_EQ(asked.folder, DataPaths[fkMiscellaneous]);
    EXPECT_THAT(asked.filter, ::testing::StartsWith("Rich text file  (*.rtf)|*.rtf|"));

    const std::string saved = test::ReadBytes(Misc(c.name));
    // The control writes the same report to another folder under the same name, and the two files
    // must agree byte for byte; 0 is its result for success.
    ASSERT_EQ(report_->PrintOrSave(c.mode, direct / c.name, 1), 0);
    EXPECT_EQ(saved, test::ReadBytes(direct / c.name));
    if (c.golden) EXPECT_EQ(saved, test::ReadBytes(test::FixturePath("report") / c.golden));
  }
  EXPECT_THAT(test::ReadBytes(Misc("Smith [Trans].htm")), ::testing::StartsWith("<html>"));
  EXPECT_TRUE(env.port.messages.empty());
  EXPECT_FALSE(env.gen.SavingReportToFile);
}

TEST_F(ReportOutputTest, PrintingToThePdfPrinterWritesEveryCopy) {
  const fs::path pdf = env.root.path() / "printed.pdf";
  // A reference to the printer that the program itself prints with, so the format, file and page
  // size set here hold for both prints.
  QPrinter& printer = CurrentPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  printer.setPageSize(QPageSize(QPageSize::A4));
  // Enough lines to run past one A4 page. With several pages the doubling below shows that whole
  // copies are written, not just one page repeated.
  for (int i = 0; i < 120; ++i) {
    report_->Content().AddBodyText("Line " + std::to_string(i), 0);
    report_->Content().EndBodyLine();
  }

  env.gen.Reports.PrintActiveWindow();
  // Counted before the second print, which writes to the same file. Two copies of a report of 3
  // pages must give 6 pages.
  const int pages = PdfPages(pdf);
  EXPECT_GE(pages, 2);
  dialogs_.copies = 2;
  env.gen.Reports.PrintActiveWindow();
  EXPECT_EQ(PdfPages(pdf), 2 * pages);
  EXPECT_TRUE(env.port.messages.empty());
}

}  // namespace
}  // namespace tw
