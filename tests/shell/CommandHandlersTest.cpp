/*
 * Drives command ids, report codes and chart codes through one dispatcher and checks which calls
 * come out of it, and in what order. The dispatcher talks to fakes that log their calls as text: a
 * test sets the fakes' answers, such as which file kinds are loaded or whether a delete goes
 * ahead, triggers the command and compares the log with a string. An empty string means that no
 * logged call was made. The active security, the names index, the data folders and the download
 * options are globals shared by the tests, so the fixture resets them afterwards.
 */
#include <gtest/gtest.h>

#include "CommandFakes.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "data/PriceDataList.h"
#include "settings/OptDownload.h"
#include "shell/CommandTable.h"

namespace tw {
namespace {

using Id = TCommandId;

using test::Joined;

class CommandHandlersTest : public testing::Test {
 protected:
  void TearDown() override {
    ClearSecurityID();
    NamesIndex().Clear();
    DataPaths[fkCompanies].clear();
    MiscDown.UpdateByCode = false;
  }
  // Take empties the log as it hands it over, so the result holds only the calls made since the
  // previous Take, and a test can run several commands in a row.
  std::string Run(Id id) {
    fakes_.dispatcher.Execute(id, {100, 50, 40, 30});
    return Joined(fakes_.Take());
  }

  // GoogleTest builds a new fixture for each test, so the answers set here and the log start
  // afresh; only the globals need TearDown.
  test::BoundFakes fakes_;
};

TEST_F(CommandHandlersTest, ReportCodesOpenTheirReportOnceTheKindIsLoaded) {
  // With the three kinds loaded the file check succeeds, so an empty log is due to the code
  // itself. The number logged is the kind: 1 Portfolio, 2 Companies, 3 Bank.
  fakes_.gen.loadedKinds = {fkPortfolio, fkCompanies, fkBank};
  const struct {
    int code;
    const char* calls;
  } cases[] = {
      {101, "gen.EnsureFileLoaded(1); port.OpenCurrentSummary(button)"},
      {102, "gen.EnsureFileLoaded(1); port.OpenHistoricSummary(button)"},
      {103, "gen.EnsureFileLoaded(1); port.OpenTransactionsReport(button)"},
      {104, "gen.EnsureFileLoaded(1); port.OpenDividendsReport(button)"},
      {105, "gen.EnsureFileLoaded(1); port.OpenAssocFilesReport(button)"},
      {201, "gen.EnsureFileLoaded(2); comp.OpenCompPricesReport(button)"},
      {301, "gen.EnsureFileLoaded(3); bank.OpenTransactionsReport(button)"},
      // Reports this edition does not carry: no question, no report.
      {111, ""},
      {114, ""},
      {202, ""},
      {203, ""},
      {401, ""},
      {504, ""},
      {0, ""},
      {999, ""},
  };
  for (const auto& c : cases) {
    fakes_.dispatcher.DispatchReport(c.code, TClickSender::Button);
    EXPECT_EQ(Joined(fakes_.Take()), c.calls) << c.code;
  }
  // The sender travels through to the report: code 103 logs "menu" here and "button" in the table.
  fakes_.dispatcher.DispatchReport(103, TClickSender::Menu);
  EXPECT_EQ(Joined(fakes_.Take()), "gen.EnsureFileLoaded(1); port.OpenTransactionsReport(menu)");
}

TEST_F(CommandHandlersTest, ReportOfAKindNotLoadedOffersTheOpenDialogAndStopsOnCancel) {
  // Nothing is loaded and the fake dialog loads nothing, so the log must end at the check.
  fakes_.dispatcher.DispatchReport(201, TClickSender::Button);
  EXPECT_EQ(Joined(fakes_.Take()), "gen.EnsureFileLoaded(2)");

  fakes_.gen.openDialogLoads = true;
  fakes_.dispatcher.DispatchReport(201, TClickSender::Button);
  EXPECT_EQ(Joined(fakes_.Take()), "gen.EnsureFileLoaded(2); comp.OpenCompPricesReport(button)");
}

// Codes 1 to 300 go unchanged to PlotAFixedScreen; 301 to 400 go to PlotScreen less 300, so 399
// becomes 99. The pairs 0/1, 300/301 and 400/401 pin the edges, where an off-by-one would show.
TEST_F(CommandHandlersTest, ChartCodesPlotFixedOrCustomScreensInTheirRanges) {
  const struct {
    int code;
    const char* calls;
  } cases[] = {
      {1, "comp.PlotAFixedScreen(1)"},
      {5, "comp.PlotAFixedScreen(5)"},
      {300, "comp.PlotAFixedScreen(300)"},
      {301, "comp.PlotScreen(1)"},
      {305, "comp.PlotScreen(5)"},
      {399, "comp.PlotScreen(99)"},
      {400, "comp.PlotScreen(100)"},
      {0, ""},
      {401, ""},
      {1001, ""},
      {-3, ""},
  };
  for (const auto& c : cases) {
    fakes_.dispatcher.DispatchChart(c.code);
    EXPECT_EQ(Joined(fakes_.Take()), c.calls) << c.code;
  }
}

TEST_F(CommandHandlersTest, OpenAndEditButtonsOpenTheWindowOnlyWhenAFileIsLoaded) {
  // No Portfolio loaded and the Open dialog cancelled: no window opens.
  EXPECT_EQ(Run(Id::BarPortfolio), "gen.EnsureFileLoaded(1)");
  EXPECT_EQ(Run(Id::BarBank), "gen.EnsureFileLoaded(3)");

  fakes_.gen.openDialogLoads = true;
  EXPECT_EQ(Run(Id::BarPortfolio), "gen.EnsureFileLoaded(1); port.OpenPortfolioUpdate()");
  EXPECT_EQ(Run(Id::BarPrices), "gen.EnsureFileLoaded(2); comp.OpenCompPricesWindow()");
}

TEST_F(CommandHandlersTest, FileCommandsRefreshTheWindowOnlyWhenTheyTookPlace) {
  fakes_.gen.loadedKinds = {fkPortfolio};
  // A delete that did not happen must leave the file loaded and skip the refresh calls that follow
  // a real one.
  fakes_.gen.deleted = false;
  EXPECT_EQ(Run(Id::FileDeletePort), "gen.DeleteFileOfKind(1)");
  EXPECT_TRUE(fakes_.gen.loadedKinds.count(fkPortfolio));

  fakes_.gen.deleted = true;
  EXPECT_EQ(Run(Id::FileDeletePort),
            "gen.DeleteFileOfKind(1); gen.FileModified(1); gen.ShowCurrentFile(1); "
            "gen.UpdateMenus()");

  // For rename and description only the refused path is checked: the log ends at the question.
  fakes_.gen.renamed = false;
  EXPECT_EQ(Run(Id::FileRenameBank), "gen.RenameFile(3)");
  fakes_.gen.descriptionChanged = false;
  EXPECT_EQ(Run(Id::FileDescComp), "gen.EditFileDescription(2)");
}

TEST_F(CommandHandlersTest, NamePopupOpensTheCompaniesFileOfTheActiveName) {
  DataPaths[fkCompanies] = "/data/comp";
  // The record gives file, name and code. The handler finds it by the active security and joins
  // folder, file and extension: "/data/comp", "shares" and ".pr7".
  NamesIndex().AddRecord({"shares", "Acme", "ACM"});
  CurrentSecurity = {"Acme", "ACM", "", ""};
  EXPECT_EQ(Run(Id::NamePopupOpenComp),
            "gen.AskSaveModified(2); gen.OpenFile(2,/data/comp/shares.pr7); "
            "comp.SelectNameInPricesWindow(Acme,ACM)");

  // Each failing answer cuts the chain one step earlier: a failed open drops the selection of the
  // name, then a refused save drops the open as well.
  fakes_.gen.opened = false;
  EXPECT_EQ(Run(Id::NamePopupOpenComp),
            "gen.AskSaveModified(2); gen.OpenFile(2,/data/comp/shares.pr7)");
  fakes_.gen.saveAllowed = false;
  EXPECT_EQ(Run(Id::NamePopupOpenComp), "gen.AskSaveModified(2)");
}

TEST_F(CommandHandlersTest, NamePopupFindsACompaniesFileNamedBeyondAscii) {
  // The index keeps the file's name as the data files do (byte 0xE9 for
  // "é"); the disc spells it in UTF-8.
  DataPaths[fkCompanies] = "/data/comp";
  // The closing quote has to follow \xE9 directly: a hex escape swallows any further hex digits.
  NamesIndex().AddRecord({"caf\xE9", "Bistro", "BIS"});
  CurrentSecurity = {"Bistro", "BIS", "", ""};
  EXPECT_EQ(Run(Id::NamePopupOpenComp),
            "gen.AskSaveModified(2); gen.OpenFile(2,/data/comp/café.pr7); "
            "comp.SelectNameInPricesWindow(Bistro,BIS)");
}

TEST_F(CommandHandlersTest, NamePopupTellsWhichNameHasNoCompaniesFile) {
  const struct {
    bool byCode;
    const char* code;
    const char* text;
  } cases[] = {
      {false, "ZZZ", "Cannot find Companies file for Nobody plc"},
      {true, "ZZZ", "Cannot find Companies file for ZZZ"},
      {true, "", "Cannot find Companies file for Nobody plc"},
  };
  for (const auto& c : cases) {
    // Handed to nothing, the port still receives the messages, so it must exist before Run. A new
    // one per case starts with an empty list, which the size check relies on.
    ScriptedUiPort ui;
    MiscDown.UpdateByCode = c.byCode;
    // The code is named only when updating by code and the code is not empty; otherwise the text
    // falls back to the name.
    CurrentSecurity = {"Nobody plc", c.code, "", ""};
    EXPECT_EQ(Run(Id::NamePopupOpenComp), "");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].heading, "Companies File");
    EXPECT_EQ(ui.messages[0].text, c.text);
    EXPECT_EQ(ui.messages[0].kind, MsgKind::Warning);
  }
}

TEST_F(CommandHandlersTest, ChartFileButtonsHoldAutoPlotWhileTheyStep) {
  TCommandDispatcher& dispatcher = fakes_.dispatcher;
  bool pausedDuringStep = false;
  // The pause is over by the time Run returns, so it has to be sampled from inside the step.
  fakes_.comp.duringStep = [&] { pausedDuringStep = dispatcher.PauseTicked(); };

  // Without AutoPlot, Pause never stays ticked.
  EXPECT_EQ(Run(Id::ChartPause), "");
  EXPECT_FALSE(dispatcher.PauseTicked());
  EXPECT_EQ(Run(Id::ChartNextFile), "comp.PlotNextFile()");
  EXPECT_FALSE(pausedDuringStep);

  // With AutoPlot running, a step pauses it and lets it go on after.
  dispatcher.SetAutoPlotTicked(true);
  EXPECT_EQ(Run(Id::ChartPrevFile), "comp.PlotPrevFile()");
  EXPECT_TRUE(pausedDuringStep);
  EXPECT_FALSE(dispatcher.PauseTicked());

  // Already paused: the step leaves the pause alone.
  Run(Id::ChartPause);
  EXPECT_TRUE(dispatcher.PauseTicked());
  EXPECT_EQ(Run(Id::ChartNextFile), "comp.PlotNextFile()");
  EXPECT_TRUE(dispatcher.PauseTicked());
  Run(Id::ChartPause);
  EXPECT_FALSE(dispatcher.PauseTicked());
}

TEST_F(CommandHandlersTest, PopupsRunTheChosenItemAndNothingWhenClosedWithoutChoice) {
  fakes_.gen.loadedKinds = {fkPortfolio};
  const struct {
    Id button;
    int code;
    const char* calls;
  } cases[] = {
      {Id::BarNew, 0, ""},
      {Id::BarNew, fkBank, "gen.NewFile(3)"},
      {Id::LeftNew, fkCompanies, "gen.NewFile(2)"},
      {Id::BarOpen, fkPortfolio, "gen.OpenFileDialog(1)"},
      {Id::BarSave, 0, ""},
      {Id::BarSave, fkPortfolio, "gen.SaveCurrentFile(1)"},
      // The report chooser is no button: a maximised report keeps its choices.
      {Id::BarReports, 103, "gen.EnsureFileLoaded(1); port.OpenTransactionsReport(none)"},
      {Id::BarReports, 0, ""},
      {Id::BarCharts, 5, "comp.PlotAFixedScreen(5)"},
      {Id::BarCharts, 0, ""},
  };
  for (const auto& c : cases) {
    // Run only opens the popup and drains the log; the choice arrives later through the stored
    // callback, with 0 for a popup closed without one. The log read afterwards holds the choice's
    // calls alone.
    Run(c.button);
    ASSERT_TRUE(fakes_.gen.chosen) << CommandRow(c.button).Caption;
    fakes_.gen.chosen(c.code);
    EXPECT_EQ(Joined(fakes_.Take()), c.calls) << CommandRow(c.button).Caption << " " << c.code;
  }
}

}  // namespace
}  // namespace tw
