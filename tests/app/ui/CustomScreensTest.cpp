// Custom screens, printing and pictures in the running program, offscreen:
// screen files handed to it as a user does (on the command line, and again
// while it runs), a chart printed to a PDF printer and saved as pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <cerrno>

#include "app/Controllers.h"
#include "app/Program.h"
#include "base/FileOps.h"
#include "base/WindowTags.h"
#include "chartwin/ScreenFiles.h"
#include "chartwin/ui/PlotChart4.h"
#include "controls/FileDescriptionReader.h"
#include "controls/ui/ReportPrinter.h"
#include "services/GenSwitch.h"
#include "services/ReportFileNames.h"
#include "services/ui/QtMainFormPort.h"
#include "settings/ChartDefaults.h"
#include "shell/CommandId.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"
#include "shell/ui/UserScript.h"
#include "support/CompaniesGenerator.h"
#include "support/FaultyFileOps.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Button = QMessageBox::StandardButton;
using test::Press;
using test::UserScript;

// Presses OK on a message, keeping its text (without the heading the
// user script notes).
test::TAnswer PressOkKeeping(std::string& text) {
  return [&text](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) text = box->informativeText().toStdString();
    Press(Button::Ok)(modal);
  };
}

// The program started on a screen file of three charts, with three more
// screen files beside it: two charts over another name, the first cut in
// half, and one that stores no name.
class CustomScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path companies = env.root.path() / "data" / "Companies" / "Shares.pr7";
    fs::create_directories(companies.parent_path());
    test::WriteBytes(companies, test::GenerateCompaniesBytes(3, 300, false, 7));
    SetDefaultChartOptions(ChartDefaults);
    first = test::CompaniesName(companies, 1);
    second = test::CompaniesName(companies, 2);
    ASSERT_TRUE(test::WriteScreenFile(Screen("three"), first, 3, "Three charts"));
    ASSERT_TRUE(test::WriteScreenFile(Screen("two"), second, 2, "Two charts"));
    ASSERT_TRUE(test::WriteScreenFile(Screen("unnamed"), first, 1, "No name", true));
    const std::string bytes = test::ReadBytes(Screen("three"));
    test::WriteBytes(Screen("damaged"), bytes.substr(0, bytes.size() / 2));
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(test::RunUntil(test::StartUpDone));
    window = program.Window();
  }
  void TearDown() override { program.Stop(); }

  std::string Screen(const std::string& name) const {
    return (env.root.path() / (name + ".sc1")).string();
  }
  void Hand(const std::string& name) {
    window->HandedFile().OpenHandedFile(Screen(name), false, env.root.path());
  }
  QList<QMdiSubWindow*> Windows() const { return window->mdiArea()->subWindowList(); }
  TPlotChart4* Chart() const {
    QMdiSubWindow* active = window->mdiArea()->activeSubWindow();
    return active ? qobject_cast<TPlotChart4*>(active->widget()) : nullptr;
  }
  TScreenData& Shown() const { return Chart()->Model().Screen(); }

  test::ProgramEnv env;
  TProgram program{{(env.root.path() / "three.sc1").string()}};
  MainWindow* window = nullptr;
  TNameRecord first, second;
};

TEST_F(CustomScreensTest, TheScreenFileHandedOverIsTheOneTheCustomScreenShows) {
  ASSERT_EQ(Windows().size(), 1);
  ASSERT_NE(Chart(), nullptr);
  QMdiSubWindow* custom = Windows().front();
  EXPECT_EQ(QtMainFormPort::WindowTag(custom->widget()), wtChartBase + 25);
  EXPECT_EQ(custom->widget()->windowTitle(), "Custom Screen");
  EXPECT_FALSE(Chart()->Covered());
  EXPECT_EQ(Shown().SafeCount(), 3);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Shown().Chart(i).Settings().Drawable) << i;
  EXPECT_EQ(Shown().Names[1].Record().Name, first.Name);
  EXPECT_EQ(Chart()->Model().ScreenFile().FileName, "three.sc1");
  EXPECT_EQ(Chart()->Model().ScreenFile().MenuCaption, "Three charts");
  EXPECT_EQ(ReadFileDescription(Screen("three"), fkScreen), "Three charts")
      << "the Open File dialog's description";

  // Handed again, the file is not read again: what the user changed stays.
  Chart()->Model().DeleteChart(3);
  ASSERT_EQ(Shown().SafeCount(), 2);
  Hand("three");
  ASSERT_EQ(Windows().size(), 1);
  EXPECT_EQ(window->mdiArea()->activeSubWindow(), custom);
  EXPECT_EQ(Shown().SafeCount(), 2);

  Hand("two");
  ASSERT_EQ(Windows().size(), 1);
  EXPECT_EQ(Windows().front(), custom);
  EXPECT_EQ(Shown().Names[1].Record().Name, second.Name);
  EXPECT_EQ(Chart()->Model().ScreenFile().FileName, "two.sc1");
}

TEST_F(CustomScreensTest, ADamagedFileOrOneWhoseNameIsNotGivenOpensNoWindow) {
  Windows().front()->close();
  ASSERT_TRUE(test::RunUntil([this] { return Windows().isEmpty(); }));
  {
    std::string text;
    UserScript user({PressOkKeeping(text)});
    Hand("damaged");
    ASSERT_TRUE(test::RunUntil([&user] { return user.Done(1); }));
    EXPECT_EQ(user.Asked, std::vector<std::string>{"Warning: Corrupt Screen File"});
    EXPECT_NE(text.find("damaged.sc1"), std::string::npos) << text;
  }
  EXPECT_TRUE(Windows().isEmpty());
  EXPECT_FALSE(window->Action(TCommandId::FilePrint)->isEnabled());
  {
    UserScript user({Press(Button::Cancel)});
    Hand("unnamed");
    ASSERT_TRUE(test::RunUntil([&user] { return user.Done(1); }));
    EXPECT_EQ(user.Asked, std::vector<std::string>{"Select Company name"});
  }
  EXPECT_TRUE(Windows().isEmpty());
  Hand("two");
  EXPECT_EQ(Windows().size(), 1) << "the slot is free again";
}

// This edition keeps no saved screens and adds no chart for an indicator.
TEST_F(CustomScreensTest, CommandsThatCanDoNothingHereAreShownDisabledWithTheirReason) {
  ASSERT_NE(Chart(), nullptr);
  TPlotChart4& chart = *Chart();
  for (TChartCommand id : {TChartCommand::PopupLoadScreen, TChartCommand::PopupSaveScreen,
                           TChartCommand::PopupDeleteScreen}) {
    const QAction* action = chart.Action(id);
    EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    EXPECT_EQ(action->statusTip(), "Saved screens are not part of this edition");
  }
  const QAction* macd = chart.Action(TChartCommand::MenuMacd);
  ASSERT_EQ(Shown().SafeSelected(), 1) << "the price chart";
  EXPECT_FALSE(macd->isEnabled());
  EXPECT_TRUE(macd->statusTip().startsWith("Click an indicator chart first"));

  // A click on the indicator chart under it offers the indicators there.
  const TChartSettings& indicator = Shown().Chart(2).Settings();
  ASSERT_EQ(indicator.ChartKind, kChartIndicator);
  const QPoint inside((indicator.PlotLeft + indicator.PlotRight) / 2,
                      (indicator.PlotTop + indicator.PlotBottom) / 2);
  QTest::mouseMove(&chart.Panel(), inside);
  QTest::mouseClick(&chart.Panel(), Qt::LeftButton, {}, inside);
  ASSERT_EQ(Shown().SafeSelected(), 2);
  EXPECT_TRUE(macd->isEnabled());
  EXPECT_TRUE(macd->statusTip().startsWith("Plot MACD oscillator"));
}

// The pictures of the screen, each read back by Qt's reader at the size of
// the screen with its margins; a name of no picture form, and a folder that
// takes no file, are told and leave nothing.
TEST_F(CustomScreensTest, TheChartSavedToAFileIsAPictureOfTheScreen) {
  ASSERT_NE(Chart(), nullptr);
  const QSize size(Shown().LaidOutWidth + 20, Shown().LaidOutHeight + 30);
  const fs::path folder = env.root.path() / "pictures";
  fs::create_directories(folder);
  for (const char* extension : {"png", "gif", "jpg", "jpeg", "bmp"}) {
    SCOPED_TRACE(extension);
    const fs::path file = folder / (std::string("chart.") + extension);
    EXPECT_EQ(GenSwitch().Reports.SaveReportToFile(file.string()), file.string());
    const QImage picture(QString::fromStdString(file.string()));
    EXPECT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), size);
  }
  for (const auto& [name, reason] : std::vector<std::pair<std::string, std::string>>{
           {"chart.txt", "PNG (.png)"}, {"kept.png", "the disc is read-only"}}) {
    SCOPED_TRACE(name);
    std::string text;
    UserScript user({PressOkKeeping(text)});
    test::FaultyFileOps readOnly;
    if (name == "kept.png") {
      readOnly.failFrom = 0;
      readOnly.failCount = -1;
      readOnly.error = EROFS;
    }
    {
      ScopedFileOps installed(readOnly);
      GenSwitch().Reports.SaveReportToFile((folder / name).string());
    }
    ASSERT_TRUE(test::RunUntil([&user] { return user.Done(1); }));
    EXPECT_EQ(user.Asked, std::vector<std::string>{"Warning: Cannot Save Chart"});
    EXPECT_NE(text.find(reason), std::string::npos) << text;
    EXPECT_NE(text.find(name), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(folder / name));
  }

  // The name proposed for the picture: the active name's code, cut and
  // kept inside the folder.
  for (const auto& [code, proposed] :
       std::vector<std::pair<std::string, std::string>>{{"ABCDE1", "ABCD"}, {"A/B", "A_B"}}) {
    TNameRecord coded = first;
    coded.Code = code;
    Chart()->Model().SetScreenName(1, coded);
    EXPECT_EQ(CleanProposedFileName(GenSwitch().Reports.ReportCaptionSuffix()), proposed);
  }
}

// pdfinfo's page size of the only page printed; empty when there is not
// exactly one.
QSizeF PrintedPage(const QString& pdf) {
  QProcess info;
  info.start("pdfinfo", {pdf});
  if (!info.waitForFinished()) return {};
  const QString text = QString::fromUtf8(info.readAllStandardOutput());
  if (!text.contains(QRegularExpression("^Pages:\\s+1$", QRegularExpression::MultilineOption)))
    return {};
  const QRegularExpressionMatch size = QRegularExpression("^Page size:\\s+([\\d.]+) x ([\\d.]+)",
                                                          QRegularExpression::MultilineOption)
                                           .match(text);
  return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble())
                         : QSizeF();
}

TEST_F(CustomScreensTest, AChartPrintsOnOnePageInTheOrientationTickedAndLeavesThePrinterAsItWas) {
  ASSERT_NE(Chart(), nullptr);
  QPrinter& printer = CurrentPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageOrientation(QPageLayout::Portrait);
  QAction* landscape = Chart()->Action(TChartCommand::PopupLandscape);
  for (const bool ticked : {true, false}) {
    SCOPED_TRACE(ticked ? "landscape" : "portrait");
    if (landscape->isChecked() != ticked) landscape->trigger();
    ASSERT_EQ(ChartDefaults.Landscape, ticked ? 1 : 0);
    const QString pdf = QString::fromStdString(
        (env.root.path() / (ticked ? "landscape.pdf" : "portrait.pdf")).string());
    printer.setOutputFileName(pdf);
    GenSwitch().Reports.PrintOrExport(0, {}, 1);
    const QSizeF page = PrintedPage(pdf);
    ASSERT_FALSE(page.isEmpty());
    EXPECT_EQ(page.width() > page.height(), ticked);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
  }

  // With no chart window active nothing prints, and the Print items go
  // with the last chart window.
  const QString none = QString::fromStdString((env.root.path() / "none.pdf").string());
  printer.setOutputFileName(none);
  program.Controllers()->Companies.Windows.Create(wtEnterCompanyNames);
  GenSwitch().Reports.PrintOrExport(0, {}, 1);
  EXPECT_FALSE(QFile::exists(none));
  for (QMdiSubWindow* open : Windows()) open->close();
  ASSERT_TRUE(test::RunUntil([this] { return Windows().isEmpty(); }));
  EXPECT_FALSE(window->Action(TCommandId::FilePrint)->isEnabled());
}

}  // namespace
}  // namespace tw
