// The chart windows in the running program, offscreen: plotted by the
// Companies controller and lending their Specify items to the main
// window's "&Charts" menu while active.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/Controllers.h"
#include "app/Program.h"
#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/WindowTags.h"
#include "chartwin/ui/PlotChart4.h"
#include "data/Companies.h"
#include "data/DatePrices.h"
#include "services/ui/QtMainFormPort.h"
#include "shell/CommandId.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"
#include "support/CompaniesGenerator.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// The chart-name dialog, which a later part of the program makes: it
// hands out the loaded Companies file's first name.
class FirstNameDialog : public TChartNameDialog {
 public:
  // Answers as a user who accepts at once, so plotting goes on without waiting for input.
  bool Execute() override { return true; }
  void SetCaptionOverride(const std::string&) override {}
  std::string ChosenName() const override { return NameData().Name; }
  // Builds the record anew on each call from the Companies table in memory, so a file must be
  // loaded first. The name's price and volume exponents go along with its Close row, and the date
  // row and count come from the table as a whole.
  TNameRecord NameData() const override {
    const TDatePrices& table = *Companies().Prices;
    TNameRecord record;
    record.Name = table.Names[1].Name;
    record.Code = table.Names[1].Code;
    record.FileName = Current(fkCompanies).Name;
    record.SetExponents(table.Names[1].PriceExponent, table.Names[1].VolumeExponent);
    record.DateCount = table.DateCount;
    record.DateRow = table.DateRow;
    record.PriceRow = table.Names[1].Close;
    return record;
  }
  // The selecting calls do nothing: whatever is asked for, the dialog goes on answering with the
  // first name.
  void UsePortfolioSource(const std::string&) override {}
  void UseCompaniesSource(const std::string&) override {}
  void SelectCompaniesName(const std::string&, const std::string&, const std::string&) override {}
  void SetNameAndCode(const std::string&, const std::string&) override {}
  void SelectPrevFile() override {}
  void SelectPrevName() override {}
  void SelectNextName() override {}
  void SelectNextFile() override {}
};

// Gives the texts in menu order with their "&" marks kept and separators left out, so an expected
// list needs only the items themselves.
QStringList Texts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions())
    if (!action->isSeparator()) texts << action->text();
  return texts;
}

// Follows one chart window through being plotted, losing the active place to another window,
// regaining it and closing, and compares the Specify menu's texts at each stage.
TEST(ChartWindows, APlottedChartLendsItsSpecifyItemsToTheChartsMenuWhileActive) {
  test::ProgramEnv env;
  env.WriteOperationSettings("Show Welcome=0\r\nMatching Files=0");
  const fs::path companies = env.root.path() / "data" / "Shares.pr7";
  fs::create_directories(companies.parent_path());
  // Prices enough for the averages the Average chart draws.
  test::WriteBytes(companies, test::GenerateCompaniesBytes(3, 300, false, 7));
  TProgram program({companies.string()});
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(test::RunUntil(test::StartUpDone));
  MainWindow& window = *program.Window();
  TCompSwitch& control = program.Controllers()->Companies.Control;
  FirstNameDialog names;
  // The control keeps a plain pointer to a local dialog. As the dialog is declared after the
  // program, it is destroyed before it, which is why the pointer is cleared at the end of the
  // test.
  control.Services.ChartName = &names;
  ASSERT_TRUE(control.CanPlotCharts());

  control.PlotAFixedScreen(5);
  QMdiArea& area = *window.mdiArea();
  QMdiSubWindow* chart = area.activeSubWindow();
  ASSERT_NE(chart, nullptr);
  // The screen number carries over into the window's tag: screen 5 is found under wtChartBase + 5.
  EXPECT_EQ(QtMainFormPort::WindowTag(chart->widget()), wtChartBase + 5);
  EXPECT_EQ(chart->widget()->windowTitle(), "Plot Average");
  auto* plot = qobject_cast<TPlotChart4*>(chart->widget());
  ASSERT_NE(plot, nullptr);
  EXPECT_FALSE(plot->Covered());
  EXPECT_TRUE(plot->Model().Item(TChartItem::Average2).Checked);

  // The menu is fetched once and read again after each change of window, so the items must come
  // and go within this same menu object.
  QMenu& specify = *window.Action(TCommandId::ChartsSpecify)->menu();
  const QStringList items = {"&Basic chart", "&Indicators", "&Lines / Text", "&Name...",
                             "&Layout...",   "&Scales...",  "&Delete chart", "E&rase all"};
  EXPECT_EQ(Texts(specify), items);
  // Counts the visible menus of that name: a chart must lend its items to the one "&Charts" menu
  // and not add a second to the bar.
  int charts = 0;
  for (const QAction* menu : window.menuBar()->actions())
    if (menu->isVisible() && menu->text() == "&Charts") ++charts;
  EXPECT_EQ(charts, 1);
  EXPECT_TRUE(window.Action(TCommandId::FilePrint)->isEnabled());

  // The chart stays open behind the new window, so the menu empties here because the chart is no
  // longer active, not because it has gone.
  program.Controllers()->Companies.Windows.Create(wtEnterCompanyNames);
  EXPECT_TRUE(Texts(specify).isEmpty()) << "another window active";
  area.setActiveSubWindow(chart);
  EXPECT_EQ(Texts(specify), items);
  chart->close();
  // Lets events run until the items have gone. The result of the wait is not used, so it is the
  // check after it that fails if they stay.
  test::RunUntil([&] { return Texts(specify).isEmpty(); });
  EXPECT_TRUE(Texts(specify).isEmpty());
  control.Services.ChartName = nullptr;
  program.Stop();
}

}  // namespace
}  // namespace tw
