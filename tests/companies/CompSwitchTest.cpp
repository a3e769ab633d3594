// The Companies controller against fake windows and dialogs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/CurrentFile.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "base/WindowTags.h"
#include "companies/CompSwitch.h"
#include "companies/CompSwitchFakes.h"
#include "data/CompaniesTestTable.h"
#include "data/CompaniesTextFile.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "settings/OptDownload.h"
#include "shell/DataDocuments.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test gets a controller wired to fakes, with a loaded Companies file called "shares", an
// empty names index and prices looked up by name. The order of the members matters: the dialogs
// need the log inside windows, and comp refers to nearly all that stands before it, so it is made
// last and destroyed first.
class CompSwitchTest : public ::testing::Test {
 protected:
  CompSwitchTest() {
    gen.MainForm = &windows;
    NamesIndex().Clear();
    MiscDown.UpdateByCode = false;
    EditCurrent(fkCompanies, [](TCurrentFile& file) {
      file.Loaded = true;
      file.Name = "shares";
    });
  }
  // The names index is global, so entries left in it would be seen by the next test.
  ~CompSwitchTest() override { NamesIndex().Clear(); }

  // The window of the tag opened through the controller, as the user left
  // it; what that logged is forgotten.
  TWindowRef Have(int tag, bool maximised) {
    // Going through the controller lets it do its own bookkeeping, which windows.Open would
    // bypass. The tag must be one handled here and the dialogs must accept, otherwise no window
    // exists and the lookup below returns null.
    if (tag == wtEnterCompanyPrices) comp.OpenCompPricesWindow();
    if (tag == wtEnterCompanyNames) comp.OpenCompNamesWindow();
    if (tag == wtCompanyPricesReport) comp.OpenCompPricesReport(TClickSender::None);
    if (tag == wtCompanyNamesReport) comp.OpenCompNamesReport();
    // Takes the screen code from the tag, which suits only the low slots: slot 14, for example, is
    // opened by code 105.
    if (tag > wtChartBase) comp.PlotAFixedScreen(tag == 1101 ? 1 : tag - wtChartBase);
    FakeCompWindows::Window* window = windows.OfTag(tag);
    // Set directly, because calling Maximise could only turn the state on and would log a line.
    window->maximised = maximised;
    windows.active = window->ref;
    windows.log.clear();
    return window->ref;
  }
  // Puts a record straight into the global index, without a file on disc behind it.
  void IndexEntry(const std::string& file, const std::string& name, const std::string& code) {
    TPriceDataRec record;
    record.File = file;
    record.Name = name;
    record.Code = code;
    NamesIndex().AddRecord(record);
  }

  ProgramStateGuard state;
  ScriptedUiPort ui;
  TGenSwitch gen;
  FakeCompWindows windows;
  FakeCompDialogs dialogs{windows.log};
  FakeChartNameDialog chartName{windows.log};
  TCompanies companies;
  // Holds on to the fakes, so a test can change their answers at any time before a call.
  TCompSwitch comp{
      gen, companies, windows, {.Dialogs = &dialogs, .Charts = &windows, .ChartName = &chartName}};
};

TEST_F(CompSwitchTest, EntryWindowsAreMadeOrRaisedAndFilled) {
  comp.OpenCompPricesWindow();
  EXPECT_THAT(windows.log, ElementsAre("201 Create", "201 Maximise", "201 ShowContents"));
  windows.log.clear();
  // Imitates the user restoring the window. The second call must then hide the contents before
  // maximising and show them after, and must not create a second window.
  windows.OfTag(201)->maximised = false;
  comp.OpenCompPricesWindow();
  EXPECT_THAT(windows.log, ElementsAre("201 HideContents", "201 Maximise", "201 ShowContents"));
}

TEST_F(CompSwitchTest, WindowsTheProgramLacksAreNotOfferedAndOpenNothing) {
  // Built without the dialog, chart and chart-name ports, so these commands are lacking whatever
  // the windows offer.
  TCompSwitch bare(gen, companies, windows);
  // Takes away the two entry windows and the two reports, which the window port itself would
  // otherwise offer.
  windows.missing = {201, 202, 221, 222};
  for (TCompCall call :
       {TCompCall::OpenCompPricesWindow, TCompCall::OpenCompNamesReport,
        TCompCall::OpenCompPricesReport, TCompCall::ShowNameCheck, TCompCall::ShowCompaniesList,
        TCompCall::PlotAFixedScreen, TCompCall::PlotNextFile})
    EXPECT_FALSE(bare.Offers(call)) << static_cast<int>(call);
  EXPECT_FALSE(bare.CanPlotCharts());
  bare.OpenCompNamesWindow();
  bare.ShowNameCheck(2);
  bare.PlotAFixedScreen(1);
  EXPECT_THAT(windows.windows, IsEmpty());
  EXPECT_THAT(windows.log, IsEmpty());
  // The same missing tags do not affect charts: the controller that was given the chart ports
  // still offers them.
  EXPECT_TRUE(comp.Offers(TCompCall::PlotAFixedScreen));
}

TEST_F(CompSwitchTest, CancellingTheOpenWindowsWarningOpensNothing) {
  // Open writes nothing to the log, so the empty log checked below shows that the controller
  // neither created nor touched a window.
  for (int tag : {101, 102, 104, 121, 122}) windows.Open(tag, true);
  gen.StartingUp = false;
  // The answer must be queued first, because the question is asked inside the next call.
  ui.QueueAnswer(mrCancel);
  comp.OpenCompNamesWindow();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Open Windows");
  EXPECT_THAT(windows.log, IsEmpty());
  EXPECT_EQ(windows.windows.size(), 5u);
}

TEST_F(CompSwitchTest, ThePricesReportFollowsItsSpecifyDialogAndHowItWasAskedFor) {
  struct Case {
    bool open, maximised;
    TClickSender sender;
    bool ok;
    std::vector<std::string> log;
  };
  // A closed report is specified and then created. An open but restored one is only maximised by
  // the button, without a question. A maximised one is specified again and rebuilt by the button,
  // while the menu leaves it alone. Cancelling Specify stops each row that asks.
  const Case cases[] = {
      {false, false, TClickSender::Menu, true, {"Specify", "221 Create"}},
      {false, false, TClickSender::Menu, false, {"Specify"}},
      {true, false, TClickSender::Button, true, {"221 Maximise"}},
      {true, true, TClickSender::Button, true, {"Specify", "221 Rebuild"}},
      {true, true, TClickSender::Button, false, {"Specify"}},
      {true, true, TClickSender::Menu, true, {}},
  };
  for (const Case& c : cases) {
    windows.windows.clear();
    // Have opens the report through the Specify dialog, so the dialog must accept here; the answer
    // of the row is set only after that.
    dialogs.ok = true;
    if (c.open) Have(wtCompanyPricesReport, c.maximised);
    windows.log.clear();
    dialogs.ok = c.ok;
    // Only one of the three codes may act on the prices report. In the third row a second one
    // would find the report already maximised and add a "Specify" line.
    comp.RunReportCode(201, c.sender);
    comp.RunReportCode(202, c.sender);
    comp.RunReportCode(203, c.sender);
    EXPECT_EQ(windows.log, c.log) << c.open << c.maximised << c.ok;
  }
}

TEST_F(CompSwitchTest, AnUpdateWithNoFileLoadedReleasesOnlyTheCompaniesWindows) {
  // Tag 299 belongs to no fake window, yet it goes as well, so more than the four known Companies
  // windows is released. 104 and the chart stay open.
  for (int tag : {104, 201, 222, 299}) windows.Open(tag, true);
  Have(1101, true);
  EditCurrent(fkCompanies, [](TCurrentFile& file) { file.Loaded = false; });
  ReloadAll = true;
  comp.CompaniesFileChanged();
  EXPECT_THAT(windows.Tags(), ElementsAre(104, 1101));
  // The flag is cleared even though nothing was reloaded; left set, it would turn the next update
  // into a full reload.
  EXPECT_FALSE(ReloadAll);
}

TEST_F(CompSwitchTest, AnUpdateWithAFileLoadedReloadsRebuildsOrClosesAndReloadsCharts) {
  Have(wtEnterCompanyPrices, true);
  Have(wtCompanyPricesReport, true);
  Have(wtCompanyNamesReport, true);
  Have(1101, true);
  ReloadAll = true;
  // A changed file keeps every window open. The entry window must see ReloadAll still set, and the
  // flag is cleared only afterwards.
  comp.CompaniesFileChanged();
  EXPECT_THAT(windows.log,
              ElementsAre("201 Reload all", "221 Rebuild", "222 Rebuild", "1101 Reload prices"));
  EXPECT_FALSE(ReloadAll);
  windows.log.clear();
  // Opening another file closes the prices report but rebuilds the names report. The entry window
  // logs a plain "Reload", because the call before has cleared the flag.
  comp.CompaniesFileOpened();
  EXPECT_THAT(windows.log,
              ElementsAre("201 Reload", "221 Release", "222 Rebuild", "1101 Reload prices"));
}

TEST_F(CompSwitchTest, FixedScreensGoToTheirSlotsAndPlotTheirKind) {
  struct Case {
    int code;
    std::vector<std::string> log;
  };
  // The code chooses both the slot and the kind. Code 1 is basic chart 1 in slot 1, 105 is
  // indicator 5 in slot 14 and 202 is diagram 2 in slot 23. The last four codes name no screen, so
  // not even the name is asked for.
  const Case cases[] = {
      {1,
       {"Ask name", "1101 Create Plot Price", "1101 Kind 1", "1101 Name Chosen", "1101 Basic 1",
        "1101 ShowGrids"}},
      // The OCHL screen carries the money flow index below.
      {2,
       {"Ask name", "1102 Create Plot OCHL", "1102 Kind 2", "1102 Name Chosen", "1102 OCHL over 9",
        "1102 ShowGrids"}},
      {105,
       {"Ask name", "1114 Create Plot Meisels Indicator", "1114 Kind 14", "1114 Name Chosen",
        "1114 Price over 5", "1114 ShowGrids"}},
      {202,
       {"Ask name", "1123 Create Plot Kagi Diagram", "1123 Kind 23", "1123 Name Chosen",
        "1123 Diagram 2", "1123 ShowGrids"}},
      {0, {}},
      {10, {}},
      {113, {}},
      {203, {}},
  };
  for (const Case& c : cases) {
    // Windows of earlier rows stay open. Every row that plots uses a slot of its own and so still
    // logs a Create.
    windows.log.clear();
    comp.RunChartCode(c.code);
    EXPECT_EQ(windows.log, c.log) << c.code;
  }
  EXPECT_EQ(SlotCaption(9), "Plot Comparison");
  EXPECT_EQ(SlotCaption(25), "Custom Screen");
}

TEST_F(CompSwitchTest, AnOpenFixedScreenIsRestoredFirstAndReplottedOnceMaximised) {
  Have(1101, false);
  // Bringing back a restored chart neither asks for a name nor plots again.
  comp.PlotAFixedScreen(1);
  EXPECT_THAT(windows.log, ElementsAre("1101 HideGrids", "1101 Maximise", "1101 ShowGrids"));
  windows.log.clear();
  // The first call left the window maximised, so the same command now asks for a name and replots
  // in place.
  comp.PlotAFixedScreen(1);
  EXPECT_THAT(windows.log,
              ElementsAre("Ask name", "1101 Name Chosen", "1101 Basic 1", "1101 ShowGrids"));
  windows.log.clear();
  chartName.ok = false;
  comp.PlotAFixedScreen(1);
  // Cancel plots nothing, but the grids are still shown again.
  EXPECT_THAT(windows.log, ElementsAre("Ask name", "1101 ShowGrids"));
}

TEST_F(CompSwitchTest, AComparisonAsksForTheComparatorUnlessTheDefaultOneIsTaken) {
  // The comparator is the first question, so Cancel here ends the command before the main name is
  // asked for and before a window is made.
  chartName.ok = false;
  comp.PlotAFixedScreen(9);
  EXPECT_THAT(windows.log, ElementsAre("Caption Select Comparator", "Ask name"));
  EXPECT_THAT(windows.windows, IsEmpty());
}

TEST_F(CompSwitchTest, AReplottedComparisonKeepsItsComparatorAndOptionsReachEveryOpenChart) {
  Have(1109, true);
  // Set on the fake directly, since its SetComparatorName does not store anything. The replot must
  // read this name back and pass it on without asking a second question.
  windows.OfTag(1109)->chart->comparator.Name = "Index";
  comp.PlotAFixedScreen(9);
  EXPECT_THAT(windows.log, ElementsAre("Ask name", "1109 Name Chosen", "1109 Comparator Index",
                                       "1109 Basic 9", "1109 ShowGrids"));
  Have(1101, true);
  // The price chart was opened last but comes first, so the options follow the order of the slots
  // and not that of opening.
  comp.ApplyChartOptions();
  EXPECT_THAT(windows.log, ElementsAre("1101 Options", "1109 Options"));
}

TEST_F(CompSwitchTest, PlottingTheCurrentSecurityFromThePriceChartDoesNothing) {
  Have(1101, true);
  // A name is present, so the empty log comes from the price chart being active and not from a
  // lack of something to plot.
  CurrentSecurity.Name = "Gamma";
  comp.PlotCurrentSecurity();
  EXPECT_THAT(windows.log, IsEmpty());
}

TEST_F(CompSwitchTest, ThePortfolioTotalReplacesThePriceChartThroughTheEventLoop) {
  // The reference is kept because the tag is about to be shared: the new chart is 1101 too, and
  // only the reference tells the old one apart.
  const TWindowRef old = Have(1101, true);
  comp.PlotPortfolioTotal();
  EXPECT_TRUE(windows.Find(old)) << "not destroyed inside its own command";
  // The old chart is queued for closing before its replacement is created, yet it still exists
  // until the event loop runs.
  EXPECT_EQ(windows.log.front(), "1101 CloseLater");
  EXPECT_THAT(windows.log, ::testing::Contains("1101 Create Plot Price"));
  windows.RunEventLoop();
  EXPECT_FALSE(windows.Find(old));
  EXPECT_THAT(windows.Tags(), ElementsAre(1101));
}

TEST_F(CompSwitchTest, NavigationStepsTheNameDialogOnlyForAnActiveChart) {
  // With no chart active the dialog is not stepped, which would otherwise change the name without
  // any visible effect.
  comp.PlotNextName();
  EXPECT_THAT(windows.log, IsEmpty());
  Have(1103, true);
  comp.PlotNextName();
  comp.PlotPrevFile();
  EXPECT_THAT(windows.log, ElementsAre("Next name", "1103 Replot", "Prev file", "1103 Replot"));
  EXPECT_EQ(comp.ActiveChartSlot(), 3);
  // The chart is still open and active, but while the program closes it no longer counts, and 0
  // stands for no slot.
  gen.Closing = true;
  EXPECT_EQ(comp.ActiveChartSlot(), 0);
}

TEST_F(CompSwitchTest, AScreenFileTitleIsItsFirstLineCutAt256Bytes) {
  TempDir folder;
  struct Case {
    std::string bytes, title;
  };
  // Both kinds of line ending are left out of the title. A line of 300 bytes is cut to 256, and an
  // empty file gives an empty title.
  const Case cases[] = {
      {"My screen\r\nTRUE\r\n", "My screen"},
      {"Unix line\nrest", "Unix line"},
      {std::string(300, 'x'), std::string(256, 'x')},
      {"", ""},
  };
  for (const Case& c : cases) {
    WriteBytes(folder / "s.sc7", c.bytes);
    EXPECT_EQ(TCompSwitch::ReadScreenFileTitle((folder / "s.sc7").string()), c.title);
  }
  // A file that does not exist gives an empty title as well, not an exception.
  EXPECT_EQ(TCompSwitch::ReadScreenFileTitle((folder / "none.sc7").string()), "");
}

// Screen files on disc, as the chart windows read them (the fakes say what
// they store and whether they load).
class CustomScreenTest : public CompSwitchTest {
 protected:
  CustomScreenTest() {
    // Each file gets a title of its own, so the log shows which file was read.
    for (const char* name : {"a", "b", "c"})
      WriteBytes(File(name), std::string("Title ") + name + "\r\nmore\r\n");
  }
  std::string File(const std::string& name) const { return (folder / (name + ".sc1")).string(); }

  TempDir folder;
};

TEST_F(CustomScreenTest, AScreenFileOpensInTheCustomSlotAskingANameOnlyWhenItStoresNone) {
  struct Case {
    const char* what;
    // Three cases are kept apart: a name, an empty string for a file that stores none, and no
    // value for a damaged beginning.
    std::optional<std::string> stored;
    bool nameGiven;
    bool loads;
    std::vector<std::string> log;
    std::vector<int> tags;
  };
  // A stored name needs no question. Without one the name is asked for before the window is
  // created, so Cancel leaves nothing behind, and it is fixed before the load. A failed load
  // releases the window just created.
  const Case cases[] = {
      {"a stored name",
       "Acme",
       true,
       true,
       {"1125 Create Custom Screen", "1125 Kind 25", "1125 Load a.sc1",
        "1125 Screen a.sc1|Title a|Acme", "1125 ShowGrids"},
       {1125}},
      {"no stored name",
       "",
       true,
       true,
       {"Ask name", "1125 Create Custom Screen", "1125 Kind 25", "1125 Fixed Chosen",
        "1125 Load a.sc1", "1125 Screen a.sc1|Title a|", "1125 ShowGrids"},
       {1125}},
      {"no stored name, Cancel", "", false, true, {"Ask name"}, {}},
      {"a file that does not load",
       "Acme",
       true,
       false,
       {"1125 Create Custom Screen", "1125 Kind 25", "1125 Load a.sc1", "1125 Release"},
       {}},
      // Its name is not asked for: the load tells the user what is wrong.
      {"a damaged beginning",
       std::nullopt,
       true,
       false,
       {"1125 Create Custom Screen", "1125 Kind 25", "1125 Load a.sc1", "1125 Release"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    windows.storedScreenName = c.stored;
    chartName.ok = c.nameGiven;
    // Must be set before the call, since the chart copies it on creation.
    windows.screenFilesLoad = c.loads;
    comp.PlotScreenFile(File("a"));
    EXPECT_EQ(windows.log, c.log);
    EXPECT_EQ(windows.Tags(), c.tags);
    // Tags returns a copy, so releasing windows inside the loop is allowed. The next row then
    // starts without a custom screen, and the release lines are cleared from the log below.
    for (int tag : windows.Tags()) windows.ReleaseWindow(windows.OfTag(tag)->ref);
    windows.log.clear();
  }
  // A missing file, an empty path and a folder are turned down before a window is created.
  for (const std::string& nothing : {File("missing"), std::string(), folder.path().string()})
    comp.PlotScreenFile(nothing);
  comp.PlotCustomScreen(99, {});
  // The file is a good one here, so it is the number 0 alone that keeps the screen from opening.
  comp.PlotCustomScreen(0, File("a"));
  EXPECT_THAT(windows.log, IsEmpty());
}

TEST_F(CustomScreenTest, TheOpenCustomScreenShowsTheFileAskedForAndTheSameFileOnlyRaisesIt) {
  windows.storedScreenName = "Acme";
  comp.PlotScreenFile(File("a"));
  const TWindowRef window = windows.OfTag(1125)->ref;
  windows.log.clear();
  struct Step {
    std::string file;
    bool maximised;
    bool loads;
    std::vector<std::string> log;
  };
  // The steps build on each other, all in one window. The same file only raises it, and a
  // different one is loaded into it. The path with "." in it still counts as b, so paths are not
  // compared letter by letter. After c fails, asking for b loads nothing, which shows that the
  // failed file was not remembered as the one shown.
  const Step steps[] = {
      {File("a"), true, true, {"1125 Maximise", "1125 ShowGrids"}},
      {File("a"), false, true, {"1125 HideGrids", "1125 Maximise", "1125 ShowGrids"}},
      {File("b"),
       true,
       true,
       {"1125 Maximise", "1125 Load b.sc1", "1125 Screen b.sc1|Title b|Acme", "1125 ShowGrids"}},
      {(folder / "." / "b.sc1").string(), true, true, {"1125 Maximise", "1125 ShowGrids"}},
      // The screen of b stays, and stays the one shown.
      {File("c"), true, false, {"1125 Maximise", "1125 Load c.sc1", "1125 ShowGrids"}},
      {File("b"), true, true, {"1125 Maximise", "1125 ShowGrids"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.file);
    FakeCompWindows::Window& open = *windows.Find(window);
    open.maximised = step.maximised;
    // Changed on the open chart itself, because screenFilesLoad is read only when a chart is
    // created.
    open.chart->loads = step.loads;
    comp.PlotScreenFile(step.file);
    EXPECT_EQ(windows.log, step.log);
    windows.log.clear();
  }
  EXPECT_THAT(windows.Tags(), ElementsAre(1125));
  // With no stored name the question comes before anything happens to the window, so after Cancel
  // it is not even raised.
  windows.storedScreenName = "";
  chartName.ok = false;
  comp.PlotScreenFile(File("a"));
  EXPECT_THAT(windows.log, ElementsAre("Ask name")) << "Cancel changes nothing";
}

TEST_F(CompSwitchTest, TheActiveChartWindowNamesAPictureOfItsChart) {
  EXPECT_EQ(comp.ActiveChartNameCode(), "");
  Have(1103, true);
  windows.OfTag(1103)->chart->nameCode = "ABCD";
  EXPECT_EQ(comp.ActiveChartNameCode(), "ABCD");
  // The chart is still open, but the entry window is now active, and only an active chart gives a
  // name.
  Have(wtEnterCompanyPrices, true);
  EXPECT_EQ(comp.ActiveChartNameCode(), "");
}

TEST_F(CompSwitchTest, GetPriceAtDateReadsTheLoadedFileByNameOrByCode) {
  TempDir folder;
  MakeOpen(fkCompanies, folder / "shares.pr7");
  // Fills the table that comp was built with, so no file has to be read.
  FillTable(*companies.Prices, {"02Jan20", "03Jan20"},
            {{"Alpha", "AL", {1.5, 2.5}}, {"Beta", "BE", {3, 4}}});
  struct Case {
    bool byCode;
    const char *name, *code, *date;
    double price;
  };
  // By name, the code is ignored: Alpha with code BE gives Alpha's 1.5. By code, the code wins:
  // "be" gives Beta's 4 although the name is Alpha. An empty code falls back to the name, but an
  // unknown one does not. Upper and lower case are treated alike. A date that is not in the table
  // gives 0, and an unknown name or code gives -1.
  const Case cases[] = {
      {false, "alpha", "", "03Jan20", 2.5}, {false, "Alpha", "BE", "02Jan20", 1.5},
      {false, "Alpha", "", "04Jan20", 0},   {false, "Gamma", "AL", "02Jan20", -1},
      {true, "Alpha", "be", "03Jan20", 4},  {true, "Alpha", "", "02Jan20", 1.5},
      {true, "Alpha", "ZZ", "02Jan20", -1},
  };
  for (const Case& c : cases) {
    MiscDown.UpdateByCode = c.byCode;
    EXPECT_DOUBLE_EQ(comp.GetPriceAtDate(c.name, c.code, c.date), c.price)
        << c.byCode << c.name << c.code << c.date;
  }
}

// The index knows only the files of the Companies folder; a name of the
// loaded file, wherever that file was opened from, is still charted.
TEST_F(CompSwitchTest, TheActiveNameIsChartedWhenTheIndexOrTheLoadedFileHoldsIt) {
  TempDir folder;
  MakeOpen(fkCompanies, folder / "shares.pr7");
  FillTable(*companies.Prices, {"02Jan20", "03Jan20"}, {{"Alpha", "AL", {1.5, 2.5}}});
  // Beta is in the index but not in the loaded table, and Alpha the other way round, so each row
  // shows which of the two sources answered.
  IndexEntry("indexed", "Beta", "BE");
  struct Case {
    const char *name, *file;
    bool plotted;
  };
  // Alpha is accepted only when the security names the loaded file, in whatever case; with another
  // file or none it is refused, though the table holds it. Beta is found through the index without
  // a file name.
  const Case cases[] = {
      {"Alpha", "shares", true}, {"alpha", "SHARES", true},  {"Beta", "", true},
      {"Alpha", "other", false}, {"Gamma", "shares", false}, {"Alpha", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " in " + c.file);
    windows.log.clear();
    ui.messages.clear();
    CurrentSecurity = {};
    CurrentSecurity.Name = c.name;
    CurrentSecurity.CompaniesFile = c.file;
    comp.PlotActiveNameChart();
    // A chart appears in every row. When the name is refused, a message comes first and the user
    // is then asked for a name, which the fake supplies.
    EXPECT_THAT(windows.log, ::testing::Contains("1101 Basic 1"));
    EXPECT_EQ(std::count(windows.log.begin(), windows.log.end(), "Ask name"), c.plotted ? 0 : 1);
    ASSERT_EQ(ui.messages.size(), c.plotted ? 0u : 1u);
    if (!c.plotted) EXPECT_EQ(ui.messages[0].heading, "Cannot Plot Chart");
    windows.windows.clear();
    // Clearing the list bypasses ReleaseWindow, so the active window has to be reset by hand.
    windows.active = 0;
  }
}

TEST_F(CompSwitchTest, OpeningTheFileOfTheCurrentSecurityNeedsTheIndexToKnowIt) {
  CurrentSecurity.Name = "Nowhere";
  CurrentSecurity.Code = "NW";
  // With updating by code the message names the security by its code, NW, and not by its name.
  MiscDown.UpdateByCode = true;
  EXPECT_FALSE(comp.OpenFileOfCurrentSecurity());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Cannot Find Companies File");
  EXPECT_EQ(ui.messages[0].text, "Cannot find Companies file for NW");

  TempDir folder;
  // The index gives only the bare file name "shares"; the folder comes from here.
  DataPaths[fkCompanies] = folder.path().string();
  MakeOpen(fkCompanies, folder / "shares.pr7");
  IndexEntry("shares", "Nowhere", "NW");
  // The names window is opened and filled first and the name selected last, as there would be
  // nothing to select from before that.
  comp.EditActiveNameInNames();
  EXPECT_THAT(windows.log, ElementsAre("202 Create", "202 Maximise", "202 ShowContents",
                                       "202 Select Nowhere/NW"));
}

// Adding a name to a Companies file on disc, through the program's real
// documents and saver.
class AddNameTest : public CompSwitchTest {
 protected:
  // Unlike the base fixture, these tests start with no file loaded. The documents are real, so the
  // file has to come from the folder set here.
  AddNameTest() {
    DataPaths[fkCompanies] = folder.path().string();
    gen.Documents = &documents;
    EditCurrent(fkCompanies, [](TCurrentFile& file) { file = {}; });
    Companies().Clear();
  }
  // The table is global and would otherwise carry its names into later tests.
  ~AddNameTest() override { Companies().Clear(); }

  // Writes a Companies file with one date and the given number of numbered names, built in a table
  // of its own so that the loaded one is not touched.
  std::filesystem::path Write(const std::string& name, int names, bool locked = false) {
    TDatePrices table;
    FillTable(table, {"02Jan20"}, NumberedNames(1, names));
    TDataFileHeader header;
    header.Locked = locked;
    const auto path = folder / (name + ".pr7");
    WriteBytes(path, CompaniesTextBytes(header, false, table).Bytes);
    return path;
  }

  TempDir folder;
  TSelectedList lists;
  TDataDocuments documents{lists};
  // Works on the program's global table instead of the fixture's own, and has no dialogs or
  // charts. It stands after the documents, which in turn need the lists before them.
  TCompSwitch live{gen, Companies(), windows};
};

// The exponent is Trunc(log10 value) - 3, never above -1; the names index
// learns of the name only when it is next built.
TEST_F(AddNameTest, ANameIsAddedWithItsScaleAndSavedAtOnce) {
  struct Case {
    double typical;
    int exponent;
  };
  // 50 has a logarithm of about 1.7, cut to 1, and 1 - 3 gives -2. 100000 would give 5 - 3 = 2 and
  // is held at -1. Two rows do not come from the formula alone: 0 has no logarithm and is expected
  // as -1, and 0.001 is expected as -4 where the formula would give -6.
  const Case cases[] = {{100000, -1}, {50, -2}, {0, -1}, {9999, -1},
                        {999, -1},    {99, -2}, {1, -3}, {0.001, -4}};
  const auto path = Write("totals", 3);
  for (const Case& c : cases) {
    // All rows add to the same file, so each name must be different; a name already there would be
    // refused.
    const std::string name = "Total:  P" + std::to_string(c.typical);
    ASSERT_TRUE(live.AddNameToCompaniesFile("totals", name, c.typical)) << c.typical;
    const TDatePrices& table = *Companies().Prices;
    // Names are counted from 1, so the entry at NameCount is the last one, where the new name
    // belongs.
    EXPECT_EQ(table.Names[table.NameCount].Name, name);
    EXPECT_EQ(table.Names[table.NameCount].PriceExponent, c.exponent) << c.typical;
    EXPECT_TRUE(Current(fkCompanies).Saved);
    // Reads the file from disc, since the Saved flag alone would not show that the name was
    // written.
    EXPECT_NE(ReadBytes(path).find(name), std::string::npos);
  }
  EXPECT_EQ(NamesIndex().Count(), 0);
  EXPECT_THAT(ui.messages, IsEmpty());
}

TEST_F(AddNameTest, RefusalsLeaveTheFileAsItWas) {
  struct Case {
    const char* file;
    int names;
    bool locked;
    const char* name;
    const char* heading;  // empty: refused silently
  };
  // Only the full file brings a message. A locked file, a name already there in another case and
  // an empty name are refused without a word.
  const Case cases[] = {
      {"full", kMaxNames, false, "One more", "Companies File Full"},
      {"locked", 3, true, "One more", ""},
      {"holds", 3, false, "company 2", ""},
      {"empty", 3, false, "", ""},
  };
  for (const Case& c : cases) {
    const auto path = Write(c.file, c.names, c.locked);
    // The whole content is compared, so a save that changed nothing but the header would be
    // noticed too.
    const std::string before = ReadBytes(path);
    ui.messages.clear();
    EXPECT_FALSE(live.AddNameToCompaniesFile(c.file, c.name, 100000)) << c.file;
    EXPECT_EQ(ReadBytes(path), before) << c.file;
    if (*c.heading) {
      ASSERT_EQ(ui.messages.size(), 1u) << c.file;
      EXPECT_EQ(ui.messages[0].heading, c.heading);
      EXPECT_EQ(ui.messages[0].text, "File is full.");
    } else {
      EXPECT_THAT(ui.messages, IsEmpty()) << c.file;
    }
  }
}

TEST_F(AddNameTest, CancelAtTheSaveQuestionKeepsTheLoadedFile) {
  Write("first", 3);
  const auto other = Write("other", 3);
  ASSERT_TRUE(gen.Files.LoadFileOfKind(fkCompanies, (folder / "first.pr7").string(), false));
  // Marks the loaded file as changed, so that loading another one has to ask about saving first.
  gen.FileModified(fkCompanies);
  ui.QueueAnswer(mrCancel);
  EXPECT_FALSE(live.AddNameToCompaniesFile("other", "New", 100000));
  EXPECT_EQ(Current(fkCompanies).Name, "first");
  // Cancel leaves only the question itself, with no error message after it.
  EXPECT_EQ(ui.messages.size(), 1u);

  // No gives up the changes and lets the load go ahead, and it then fails because the file does
  // not exist. The messages were not cleared, so the error is the last of them.
  ui.QueueAnswer(mrNo);
  EXPECT_FALSE(live.AddNameToCompaniesFile("missing", "New", 100000));
  EXPECT_EQ(ui.messages.back().heading, "Cannot Open File");
}

}  // namespace
}  // namespace tw::test
