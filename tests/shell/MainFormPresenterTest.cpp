/*
 * Tests the main form presenter by what it sends to a fake window and asks of a fake program. The
 * usual path is to set the program's facts, call one presenter method, then read the view's last
 * values and the list of follow-ups. Setting facts alone changes nothing on the view; the
 * presenter must be called to look at them. Several tests reuse one presenter for many rows, so
 * they also prove that a later state fully replaces an earlier one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "MainFormFakes.h"
#include "base/FileKinds.h"
#include "shell/MainFormPresenter.h"
#include "shell/MainMenus.h"

namespace tw {
namespace {

using Id = TCommandId;
using test::FakeMainFormProgram;
using test::FakeMainFormView;

// The presenter is built from view and program, so it has to be declared after them. The framework
// makes a new fixture for each test, and nothing carries over between tests.
class MainFormPresenterTest : public testing::Test {
 protected:
  FakeMainFormView view;
  FakeMainFormProgram program;
  TMainFormPresenter presenter{view, program};

  // Makes the kind loaded, saved and unlocked in the program's facts. The presenter is not told.
  void Load(int kind, const std::string& name, const std::string& description = "") {
    program.files[kind] = {true, true, false, name, description};
  }
  // Takes the list and leaves it empty, so each check covers just what was asked since the
  // previous one. A bare call serves to throw away what the set-up caused.
  std::vector<std::string> FollowUps() { return std::exchange(program.followUps, {}); }
};

// ---- File panels ----

TEST_F(MainFormPresenterTest, FileEntriesShowNameMarksAndHint) {
  // The name gets a leading space, and the hint joins name and description with "-" for a missing
  // description. Modified is the reverse of the Saved flag: {true, false, true, "rpi", ""} shows "
  // rpi" with both marks. Each kind comes back unloaded in the second half, so text and marks left
  // from its loaded row would be caught.
  const struct {
    int kind;
    TFileFacts file;
    TFileEntry expected;
  } cases[] = {
      {fkPortfolio,
       {true, true, false, "Smith", "Family shares"},
       {" Smith", "Smith: Family shares", false, false}},
      {fkCompanies, {true, false, true, "rpi", ""}, {" rpi", "rpi: -", true, true}},
      {fkBank, {true, false, false, "Current", ""}, {" Current", "Current: -", true, false}},
      {fkPortfolio,
       {false, true, false, "-", ""},
       {" -", "No Portfolio file loaded", false, false}},
      {fkCompanies,
       {false, true, false, "-", ""},
       {" -", "No Companies file loaded", false, false}},
      {fkBank, {false, true, false, "-", ""}, {" -", "No Bank file loaded", false, false}},
  };
  for (const auto& c : cases) {
    program.files[c.kind] = c.file;
    // One call serves both panels and asks the program to refresh that kind's windows.
    presenter.ShowFileState(c.kind);
    EXPECT_EQ(view.FileBarEntry(c.kind), c.expected) << c.file.Name;
    EXPECT_EQ(view.SpeedBarEntry(c.kind), c.expected) << c.file.Name;
    EXPECT_EQ(FollowUps(),
              std::vector<std::string>{"RefreshWindowsOfKind(" + std::to_string(c.kind) + ")"});
  }
}

TEST_F(MainFormPresenterTest, FileBarEntryLeavesTheSpeedBarAndTheWindows) {
  Load(fkBank, "Current");
  presenter.ShowFileBarEntry(fkBank);
  EXPECT_EQ(view.FileBarEntry(fkBank).Text, " Current");
  // Uses count, since [] would add the speed bar's key and spoil the size checked at the end.
  EXPECT_FALSE((view.entries.count({TFilePanels::SpeedBar, fkBank})));
  EXPECT_TRUE(FollowUps().empty());
  // The kinds with no panel in this edition show nothing.
  presenter.ShowFileBarEntry(fkTips);
  presenter.ShowFileState(fkClub);
  // Still the Bank entry alone: fkTips and fkClub added none in either panel.
  EXPECT_EQ(view.entries.size(), 1u);
}

TEST_F(MainFormPresenterTest, ModifiedMarksFollowEverySavedFlag) {
  Load(fkPortfolio, "Smith");
  Load(fkCompanies, "rpi");
  Load(fkBank, "Current");
  // Two kinds are unsaved but only Companies is announced, which separates what follows the
  // announced kind from what is read afresh for all three.
  program.files[fkPortfolio].Saved = false;
  program.files[fkCompanies].Saved = false;
  presenter.MarkFileModified(fkCompanies);
  // The file bar shows every kind's state; the speed bar and the windows'
  // captions only the kind's. A price-index file shows "+" like any other.
  EXPECT_TRUE(view.FileBarEntry(fkPortfolio).Modified);
  EXPECT_TRUE(view.FileBarEntry(fkCompanies).Modified);
  EXPECT_FALSE(view.FileBarEntry(fkBank).Modified);
  EXPECT_TRUE(view.SpeedBarEntry(fkCompanies).Modified);
  // The key is missing altogether: the Portfolio's speed bar mark was not even sent as false.
  EXPECT_FALSE((view.modified.count({TFilePanels::SpeedBar, fkPortfolio})));
  EXPECT_EQ(FollowUps(), std::vector<std::string>{"RefreshCaptions(2)"});

  // The same call takes the mark away, as it reads the Saved flag anew and does not merely switch
  // marks on.
  program.files[fkCompanies].Saved = true;
  presenter.MarkFileModified(fkCompanies);
  EXPECT_FALSE(view.SpeedBarEntry(fkCompanies).Modified);
  EXPECT_FALSE(view.FileBarEntry(fkCompanies).Modified);
}

// No file is loaded here: the lock comes in as an argument and needs no file facts.
TEST_F(MainFormPresenterTest, LockedMarksShowInBothPanels) {
  presenter.ShowFileLocked(true, fkBank);
  EXPECT_TRUE(view.FileBarEntry(fkBank).Locked);
  EXPECT_TRUE(view.SpeedBarEntry(fkBank).Locked);
  presenter.ShowFileLocked(false, fkBank);
  EXPECT_FALSE(view.FileBarEntry(fkBank).Locked);
  presenter.ShowFileLocked(true, fkTips);
  // The two keys are the Bank's, one for each panel group. A kind without a panel adds none.
  EXPECT_EQ(view.locked.size(), 2u);
}

// ---- Enabling by the loaded files ----

// The items that follow each kind being loaded.
const std::vector<Id> kPortfolioItems = {Id::FileSavePort,
                                         Id::FileSaveAsPort,
                                         Id::FileRenamePort,
                                         Id::FileDeletePort,
                                         Id::FileDescPort,
                                         Id::PagePortSave,
                                         Id::PagePortUpdate,
                                         Id::PagePortTrans,
                                         Id::PagePortDivi,
                                         Id::PagePortCurrent,
                                         Id::PagePortHistoric,
                                         Id::PagePortTransReport,
                                         Id::PagePortDiviReport,
                                         Id::PageNamesSecurities,
                                         Id::PageNamesTypes,
                                         Id::PageNamesAssoc,
                                         Id::PageNamesSecuritiesReport,
                                         Id::PageNamesTypesReport,
                                         Id::PageNamesAssocReport,
                                         Id::EntriesPortUpdate,
                                         Id::EntriesTransactions,
                                         Id::EntriesDividends,
                                         Id::EntriesSecurities,
                                         Id::EntriesTypesOfSecurity,
                                         Id::EntriesPortCurrency,
                                         Id::EntriesAssocFiles,
                                         Id::ReportsPortSummaries,
                                         Id::ReportsCurrentSummary,
                                         Id::ReportsHistoricSummary,
                                         Id::ReportsAssocFilesSummary,
                                         Id::ReportsTransactions,
                                         Id::ReportsDividends,
                                         Id::ReportsSecurities,
                                         Id::ReportsTypesOfSecurity};
// A command often appears twice, as a speed bar page button and as a menu item; both must follow
// the same file.
const std::vector<Id> kCompaniesItems = {
    Id::FileSaveComp,     Id::FileSaveAsComp,       Id::FileDescComp,     Id::FileRenameComp,
    Id::FileDeleteComp,   Id::PageCompSave,         Id::PageCompNames,    Id::PageCompNamesReport,
    Id::PageCompPrices,   Id::PageCompPricesReport, Id::EntriesCompNames, Id::EntriesCompPrices,
    Id::ReportsCompNames, Id::ReportsCompPrices};
// Index files ("rpi", "cpi") are only read: they offer no adjustment.
const std::vector<Id> kAdjustItems = {Id::PageCompAdjust, Id::EntriesPriceAdjustments};
// Apart from the Companies list and its adjustments, every item here hangs on the Bank file alone.
const std::vector<Id> kBankItems = {Id::FileSaveBank,
                                    Id::FileSaveAsBank,
                                    Id::FileRenameBank,
                                    Id::FileDeleteBank,
                                    Id::FileDescBank,
                                    Id::PageBankSave,
                                    Id::PageBankTrans,
                                    Id::PageBankCategories,
                                    Id::PageBankTransReport,
                                    Id::PageBankCategoriesReport,
                                    Id::EntriesBankTransactions,
                                    Id::EntriesBankCategories,
                                    Id::EntriesBankCurrency,
                                    Id::ReportsBankTransactions,
                                    Id::ReportsBankCategories};
// One loaded file of whichever kind is enough for these, so they go off only when nothing is
// loaded.
const std::vector<Id> kAnyKindItems = {Id::FileDesc,   Id::FileSaveAs,   Id::FileRename,
                                       Id::FileDelete, Id::EntriesNames, Id::ReportsNames,
                                       Id::BarSave,    Id::PopupSave};

// The same presenter goes through all the rows, so items switched on by one row must be switched
// off again by the next. The row with nothing loaded comes first and the full one last.
TEST_F(MainFormPresenterTest, ItemsFollowTheLoadedKinds) {
  const struct {
    std::set<int> loaded;
    const char* companiesName;
  } cases[] = {{{}, "-"},
               {{fkPortfolio}, "-"},
               {{fkCompanies}, "Shares"},
               // Price-index files are Companies files like any other, but
               // for their prices' adjustments.
               {{fkCompanies}, "rpi"},
               {{fkCompanies}, "CPI"},
               {{fkBank}, "-"},
               {{fkPortfolio, fkCompanies, fkBank}, "Shares"}};
  for (const auto& c : cases) {
    program.files.clear();
    // The Companies name matters because it decides the adjustment items; the other kinds can
    // share a name.
    for (int kind : c.loaded) Load(kind, kind == fkCompanies ? c.companiesName : "Smith");
    presenter.EnableMenusByFiles();
    SCOPED_TRACE(testing::Message() << c.loaded.size() << " loaded, " << c.companiesName);
    for (Id id : kPortfolioItems) EXPECT_EQ(view.Allowed(id), c.loaded.count(fkPortfolio) > 0);
    for (Id id : kCompaniesItems) EXPECT_EQ(view.Allowed(id), c.loaded.count(fkCompanies) > 0);
    // The name alone makes an index file, and "CPI" stands beside "rpi" to cover capitals. The
    // check below still asks for a loaded file, since an unloaded "-" is no index file either.
    const bool indexFile = IsIndexCompaniesFile(c.companiesName);
    for (Id id : kAdjustItems)
      EXPECT_EQ(view.Allowed(id), c.loaded.count(fkCompanies) > 0 && !indexFile);
    for (Id id : kBankItems) EXPECT_EQ(view.Allowed(id), c.loaded.count(fkBank) > 0);
    for (Id id : kAnyKindItems) EXPECT_EQ(view.Allowed(id), !c.loaded.empty());
    // Saving and opening stay allowed in every row, even with no file loaded.
    EXPECT_TRUE(view.Allowed(Id::FileSave));
    EXPECT_TRUE(view.Allowed(Id::FileOpenPort));
    // The kinds no longer loaded lose their windows.
    std::vector<std::string> released;
    // The list is compared in order: Portfolio, Companies, Bank. With just the Bank file loaded it
    // is ReleaseWindowsOfKind(1), then ReleaseWindowsOfKind(2).
    for (int kind : {fkPortfolio, fkCompanies, fkBank})
      if (!c.loaded.count(kind))
        released.push_back("ReleaseWindowsOfKind(" + std::to_string(kind) + ")");
    EXPECT_EQ(FollowUps(), released);
  }
}

TEST_F(MainFormPresenterTest, PortfolioTotalNeedsAPortfolioThatKeepsOne) {
  // The total is claimed while no Portfolio is loaded, so the flag alone must not enable the
  // chart. The next two steps show that both conditions are needed.
  program.portfolioTotal = true;
  presenter.EnableMenusByFiles();
  EXPECT_FALSE(view.Allowed(Id::ChartsPortTotal));
  Load(fkPortfolio, "Smith");
  presenter.EnableMenusByFiles();
  EXPECT_TRUE(view.Allowed(Id::ChartsPortTotal));
  program.portfolioTotal = false;
  presenter.EnableMenusByFiles();
  EXPECT_FALSE(view.Allowed(Id::ChartsPortTotal));
}

// ApplyEnabled hands the view a complete set each time, so the presenter has to carry earlier
// decisions along. A set rebuilt from scratch by EnablePrintItems would lose the Specify items or
// notice the unloaded file too early.
TEST_F(MainFormPresenterTest, EachNotificationChangesOnlyItsOwnItems) {
  Load(fkPortfolio, "Smith");
  presenter.EnableMenusByFiles();
  // Drops the releases for the two kinds that were not loaded, so that the later check for no
  // follow-ups is fair.
  FollowUps();
  presenter.EnablePrintItems(true);
  for (Id id : {Id::FilePrint, Id::LeftPrint, Id::BarPrint, Id::ReportsSave})
    EXPECT_TRUE(view.Allowed(id));
  // The help context goes to both the menu item and the bar button, which open the same thing.
  presenter.EnableSpecifyItems(true, 4620);
  EXPECT_TRUE(view.Allowed(Id::ReportsSpecify));
  EXPECT_TRUE(view.Allowed(Id::BarSpecify));
  EXPECT_EQ(view.helpContexts[Id::ReportsSpecify], 4620);
  EXPECT_EQ(view.helpContexts[Id::BarSpecify], 4620);

  // Unloading the Portfolio changes nothing until the next menu update.
  program.files.clear();
  presenter.EnablePrintItems(false);
  EXPECT_TRUE(view.Allowed(Id::EntriesTransactions));
  EXPECT_FALSE(view.Allowed(Id::FilePrint));
  // Specify was switched on before printing was switched off, and is untouched by it.
  EXPECT_TRUE(view.Allowed(Id::ReportsSpecify));
  EXPECT_TRUE(FollowUps().empty());
  presenter.EnableMenusByFiles();
  EXPECT_FALSE(view.Allowed(Id::EntriesTransactions));
  // Only the first entry is checked: the Portfolio, kind 1, leads the release order.
  EXPECT_EQ(FollowUps().front(), "ReleaseWindowsOfKind(1)");
}

TEST_F(MainFormPresenterTest, WindowItemsFollowTheChildWindows) {
  const Id windowItems[] = {Id::WindowClose,    Id::WindowCloseAll, Id::WindowCascade,
                            Id::WindowTileHorz, Id::WindowTileVert, Id::LeftClose,
                            Id::LeftCloseAll};
  program.childWindows = 2;
  presenter.ActiveFormChange();
  EXPECT_EQ(FollowUps(), std::vector<std::string>{"NoteActiveWindow()"});
  // Once exactly: a change of window must not make the view follow it twice.
  EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "FollowActiveForm"), 1);
  for (Id id : windowItems) EXPECT_TRUE(view.Allowed(id));

  program.childWindows = 0;
  // While the program closes, its windows go one after another. The presenter then leaves the
  // items as they were and asks for no follow-up, although the count is already 0.
  program.closing = true;
  presenter.ActiveFormChange();
  EXPECT_TRUE(FollowUps().empty());
  for (Id id : windowItems) EXPECT_TRUE(view.Allowed(id));

  // The same count of 0 now disables the items, so it was the closing flag that held them.
  program.closing = false;
  presenter.ActiveFormChange();
  for (Id id : windowItems) EXPECT_FALSE(view.Allowed(id));
}

// A window shows its positions when activated; once the last window has
// gone nothing is left for them to describe.
TEST_F(MainFormPresenterTest, ThePositionsClearWhenTheLastWindowGoes) {
  presenter.Status.ShowRowPosition(0, 31, 500);
  presenter.Status.ShowSecondPosition(781, 780, 780);
  // With one window left the texts must survive the change; the clearing depends on the count
  // reaching 0.
  program.childWindows = 1;
  presenter.ActiveFormChange();
  EXPECT_EQ(view.texts[1], "0:31[500]");
  EXPECT_EQ(view.texts[2], "781:780[780]");

  program.childWindows = 0;
  presenter.ActiveFormChange();
  EXPECT_EQ(view.texts[1], "");
  EXPECT_EQ(view.texts[2], "");
}

// ---- Active name ----

TEST_F(MainFormPresenterTest, ActiveNameIsCutShownAndEnablesItsItems) {
  // The name ends at a tab or after 24 characters: "International Consolidated Airlines" becomes
  // "International Consolidat". The code is cut to 16. In the panel's text "&" is doubled, as a
  // single one would be taken for an accelerator mark, while the stored name and the hint keep it
  // single.
  const struct {
    const char* name;
    const char* code;
    const char* stored;
    const char* text;
    const char* hint;
  } cases[] = {
      {"Vodafone Group", "VOD", "Vodafone Group", "Vodafone Group",
       "Active name: Vodafone Group [VOD]"},
      {"R&D Holdings", "RD", "R&D Holdings", "R&&D Holdings", "Active name: R&D Holdings [RD]"},
      {"Smith\tCo", "SM", "Smith", "Smith", "Active name: Smith [SM]"},
      {"International Consolidated Airlines", "IAG", "International Consolidat",
       "International Consolidat", "Active name: International Consolidat [IAG]"},
      {"Short", "ABCDEFGHIJKLMNOPQRS", "Short", "Short", "Active name: Short [ABCDEFGHIJKLMNOP]"},
  };
  for (const auto& c : cases) {
    // Kind 0 names no file, which is enough to show the name and enable its items.
    presenter.SetActiveName(c.name, c.code, 0);
    EXPECT_EQ(program.activeName.Name, c.stored);
    EXPECT_EQ(view.texts[5], c.text);
    EXPECT_EQ(view.hints[5], c.hint);
    EXPECT_EQ(view.commandHints[Id::ActiveNameMenu],
              std::string("Actions for active name [") + c.stored + "]");
    for (Id id :
         {Id::ChartsActiveName, Id::ActiveNameMenu, Id::NamePopupPlotChart, Id::NamePopupOpenComp})
      EXPECT_TRUE(view.Allowed(id)) << c.name;
  }
  // The last row's code had 19 letters, and 16 of them are stored. The cut is made in the stored
  // name, not just in the hint.
  EXPECT_EQ(program.activeName.Code, "ABCDEFGHIJKLMNOP");
}

// The third field takes the Portfolio's file name and the fourth the Companies'. Name and code are
// the same in all three calls, so the record has to be renewed even when the name has not changed;
// otherwise "Smith" would stay beside "Shares". A Bank name leaves both empty.
TEST_F(MainFormPresenterTest, ActiveNameRemembersItsFile) {
  Load(fkPortfolio, "Smith");
  Load(fkCompanies, "Shares");
  presenter.SetActiveName("Tesco", "TSCO", fkPortfolio);
  EXPECT_EQ(program.activeName, (TActiveName{"Tesco", "TSCO", "Smith", ""}));
  presenter.SetActiveName("Tesco", "TSCO", fkCompanies);
  EXPECT_EQ(program.activeName, (TActiveName{"Tesco", "TSCO", "", "Shares"}));
  presenter.SetActiveName("Tesco", "TSCO", fkBank);
  EXPECT_EQ(program.activeName, (TActiveName{"Tesco", "TSCO", "", ""}));
}

// Panel 5 is shared by the active name and the balance. Setting the same name again must not write
// over a balance shown since; a different name takes the panel back.
TEST_F(MainFormPresenterTest, TheSameNameLeavesPanel5AsItIs) {
  presenter.SetActiveName("Tesco", "TSCO", 0);
  presenter.Status.ShowBalance("1,000.00");
  presenter.SetActiveName("Tesco", "TSCO", 0);
  EXPECT_EQ(view.texts[5], "1,000.00");
  presenter.SetActiveName("Unilever", "ULVR", 0);
  EXPECT_EQ(view.texts[5], "Unilever");
}

TEST_F(MainFormPresenterTest, AnEmptyNameClearsTheHintAndDisablesItsItems) {
  presenter.SetActiveName("Tesco", "TSCO", 0);
  // The code is still given: an empty name counts as no name whatever the code says.
  presenter.SetActiveName("", "TSCO", 0);
  EXPECT_EQ(view.texts[5], "");
  EXPECT_EQ(view.hints[5], "");
  EXPECT_EQ(view.commandHints[Id::ActiveNameMenu], "");
  for (Id id :
       {Id::ChartsActiveName, Id::ActiveNameMenu, Id::NamePopupPlotChart, Id::NamePopupOpenComp})
    EXPECT_FALSE(view.Allowed(id));
}

// Positions and name are shown first, so that each empty text below is one the reset has cleared.
TEST_F(MainFormPresenterTest, ResettingTheStatusBarClearsPositionsAndTheActiveName) {
  presenter.Status.ShowRowPosition(3, 12, 500);
  presenter.Status.ShowSecondPosition(1, 2, 0);
  presenter.SetActiveName("Tesco", "TSCO", 0);
  presenter.ResetStatusBar();
  for (int panel : {1, 2, 5}) {
    EXPECT_EQ(view.texts[panel], "") << panel;
    EXPECT_EQ(view.hints[panel], "") << panel;
  }
  // Clearing the panel is not enough: the program's stored name must go too, or later commands
  // would still act on it.
  EXPECT_EQ(program.activeName, TActiveName{});
  EXPECT_FALSE(view.Allowed(Id::ActiveNameMenu));
  // The fake's widths start at zero, so this also shows that the panels have been laid out.
  EXPECT_EQ(view.widths[1], 90);
}

// ---- Bars ----

TEST_F(MainFormPresenterTest, FileBarPlacementByPosition) {
  using P = TFileBarPlacement;
  // Positions 1 to 3 are the visible ones; any other number gives the same hidden placement as 0.
  // At 96 dpi the height is the 17 of the box plus a margin: 17 + 3 = 20, or 17 + 4 = 21 below the
  // toolbars.
  const struct {
    int position;
    P expected;
  } cases[] = {
      {0, {false, P::Bottom, 20, P::NoLine, 1}},
      {1, {true, P::AboveToolbars, 20, P::LineAtBottom, 0}},
      {2, {true, P::BelowToolbars, 21, P::LineAtTop, 2}},
      {3, {true, P::Bottom, 20, P::NoLine, 1}},
      {7, {false, P::Bottom, 20, P::NoLine, 1}},
      {-2, {false, P::Bottom, 20, P::NoLine, 1}},
  };
  for (const auto& c : cases) {
    // A new view and presenter for each row, because a presenter sends nothing when its position
    // is repeated, and no row should depend on the one before.
    FakeMainFormView fresh;
    TMainFormPresenter placing(fresh, program);
    placing.PlaceFileBar(c.position);
    EXPECT_EQ(fresh.placement, c.expected) << c.position;
    EXPECT_EQ(fresh.fileBar, c.expected.Visible) << c.position;
  }
  // At 144 dpi the margins are 4.5 (to even: 4) and 6.
  EXPECT_EQ(PlaceFileBar(1, 144, 17).Height, 21);
  // The margin of 4 grows by 144 / 96 to 6, and 17 + 6 = 23.
  EXPECT_EQ(PlaceFileBar(2, 144, 17).Height, 23);
}

// Comparing the number of calls catches even a call that sends the same values again. Position 0
// afterwards shows that a real change still goes through.
TEST_F(MainFormPresenterTest, RepeatingAFileBarPositionChangesNothing) {
  presenter.PlaceFileBar(2);
  const std::size_t calls = view.calls.size();
  presenter.PlaceFileBar(2);
  EXPECT_EQ(view.calls.size(), calls);
  presenter.PlaceFileBar(0);
  EXPECT_FALSE(view.fileBar);
}

TEST_F(MainFormPresenterTest, ToolbarStyleShowsOneBarAndTicksIt) {
  // Position 2 is a visible one, so the file bar is expected under both styles.
  program.fileBarSetting = 2;
  presenter.SetToolbarStyle(1);
  EXPECT_TRUE(view.speedBar);
  EXPECT_FALSE(view.singleBar);
  // The file bar shows where it was put under the tabbed bars too.
  EXPECT_TRUE(view.fileBar);
  EXPECT_TRUE(view.checked[Id::ToolbarTabbed]);
  EXPECT_FALSE(view.checked[Id::ToolbarSingle]);

  // Both ticks are sent on each change; the old style would otherwise stay ticked beside the new
  // one.
  presenter.SetToolbarStyle(0);
  EXPECT_FALSE(view.speedBar);
  EXPECT_TRUE(view.singleBar);
  EXPECT_TRUE(view.fileBar);
  EXPECT_FALSE(view.checked[Id::ToolbarTabbed]);
  EXPECT_TRUE(view.checked[Id::ToolbarSingle]);

  // Hidden stays hidden under either style; a position the file bar
  // does not have hides it, as placing it does.
  for (int setting : {0, 7})
    for (int style : {1, 5}) {
      // Setting and style vary separately, since the file bar's visibility must come from the
      // setting alone.
      program.fileBarSetting = setting;
      presenter.SetToolbarStyle(style);
      EXPECT_FALSE(view.fileBar) << setting << " " << style;
    }
}

// The sp constants are used as indexes into the page list, so their order and the list's must
// agree. A page added or moved in one place and not the other fails here.
TEST(SpeedBarPages, IndexesFollowTheBarsPages) {
  const auto& pages = ButtonBarPages();
  // An assertion that ends the test, because the lines below would index past the end of a shorter
  // list.
  ASSERT_EQ(pages.size(), static_cast<std::size_t>(spDownload + 1));
  EXPECT_EQ(pages[spPortfolio].Caption, "Portfolio");
  EXPECT_EQ(pages[spPortfolioNames].Caption, "P'folio names");
  EXPECT_EQ(pages[spBank].Caption, "Bank");
  EXPECT_EQ(pages[spCompanies].Caption, "Companies");
  EXPECT_EQ(pages[spCharts].Caption, "Charts");
  EXPECT_EQ(pages[spDownload].Caption, "Download");
}

TEST_F(MainFormPresenterTest, PageHelpContexts) {
  // Indexed by page number, in the bar's order; the first two pages share one help topic.
  const int contexts[] = {9380, 9380, 9950, 9760, 5110, 3420};
  for (int page = spPortfolio; page <= spDownload; ++page) {
    presenter.SpeedBarPageChanged(page);
    EXPECT_EQ(view.helpContexts[Id::LeftHelp], contexts[page]);
    // The presenter's own answer and the Help button must agree, whichever of them is used to open
    // help.
    EXPECT_EQ(presenter.PageHelpContext(), contexts[page]);
  }
}

TEST_F(MainFormPresenterTest, APageChangeShowsTheBankFileAgain) {
  Load(fkBank, "Current");
  presenter.SpeedBarPageChanged(spCharts);
  EXPECT_EQ(view.SpeedBarEntry(fkBank).Text, " Current");
  // The refresh of windows of kind 3, the Bank, comes along with its entry, the same follow-up
  // that ShowFileState causes.
  EXPECT_EQ(FollowUps(), std::vector<std::string>{"RefreshWindowsOfKind(3)"});
}

TEST_F(MainFormPresenterTest, KindPagesOfTheSpeedBar) {
  presenter.ShowKindToolbarPage(fkCompanies);
  EXPECT_EQ(view.page, spCompanies);
  // The test sent no page change of its own, so choosing the page in code must also set the Help
  // button.
  EXPECT_EQ(view.helpContexts[Id::LeftHelp], 9760);
  presenter.ShowKindToolbarPage(fkPortfolio);
  EXPECT_EQ(view.page, spPortfolio);
  presenter.ShowKindToolbarPage(fkBank);
  EXPECT_EQ(view.page, spBank);
  // The P'folio names page serves a Portfolio as well.
  presenter.SpeedBarPageChanged(spPortfolioNames);
  presenter.ShowKindToolbarPage(fkPortfolio);
  // SpeedBarPageChanged reports a page the user chose and does not set view.page. The value is
  // still the Bank page from before, which proves that no switch to the Portfolio page was asked
  // for.
  EXPECT_EQ(view.page, spBank);
  presenter.ShowKindToolbarPage(fkTips);
  // A kind without a page of its own leaves the bar where it is.
  EXPECT_EQ(view.page, spBank);
  presenter.ShowKindToolbarPage(fkScreen);  // a chart follows
  EXPECT_EQ(view.page, spCharts);
}

TEST_F(MainFormPresenterTest, ReportsButtonHelpByKind) {
  const struct {
    int kind;
    int context;
  } cases[] = {{fkPortfolio, 9720}, {fkCompanies, 9890}, {fkBank, 10050}, {fkIndex, 3950}};
  for (const auto& c : cases) {
    presenter.SetKindHelpContexts(c.kind);
    EXPECT_EQ(view.helpContexts[Id::BarReports], c.context);
  }
  // fkIndex, last in the table, set 3950, and a kind outside the table ends with the same context.
  presenter.SetKindHelpContexts(fkTips);
  EXPECT_EQ(view.helpContexts[Id::BarReports], 3950);
}

// ---- Downloads and charts ----

TEST_F(MainFormPresenterTest, DownloadListItemsTakeTheSourcesNames) {
  // Three sources for five places. Each source fills two commands, a page button and a menu item,
  // and the places past the last source are emptied, hidden and disabled.
  program.sources.Names = {"ZedeRada", "Shares & Co", "Manual"};
  presenter.UpdateDownloadListItems();
  const Id pages[] = {Id::PageDownList1, Id::PageDownList2, Id::PageDownList3, Id::PageDownList4,
                      Id::PageDownList5};
  const Id menus[] = {Id::EntriesDownloadList1, Id::EntriesDownloadList2, Id::EntriesDownloadList3,
                      Id::EntriesDownloadList4, Id::EntriesDownloadList5};
  const char* captions[] = {"ZedeRada", "Shares && Co", "Manual", "", ""};
  for (int n = 0; n < 5; ++n) {
    for (Id id : {pages[n], menus[n]}) {
      EXPECT_EQ(view.captions[id], captions[n]) << n;
      EXPECT_EQ(view.visible[id], n < 3) << n;
      EXPECT_EQ(view.Allowed(id), n < 3) << n;
    }
  }
  // Hints keep the single "&"; the doubling is for captions alone.
  EXPECT_EQ(view.commandHints[Id::PageDownList2],
            "Update: Shares & Co to download list to Portfolio/Companies files");
  EXPECT_TRUE(view.Allowed(Id::EntriesDownloadLists));
  EXPECT_TRUE(view.visible[Id::PageDownSetUpClose]);

  // With no source left, the places filled before must be hidden again and the parent menu item
  // disabled.
  program.sources.Names = {};
  presenter.UpdateDownloadListItems();
  EXPECT_FALSE(view.Allowed(Id::EntriesDownloadLists));
  EXPECT_FALSE(view.visible[Id::PageDownList1]);
}

TEST_F(MainFormPresenterTest, SetUpCloseHidesOnceAServiceSourceExists) {
  // Either of two names hides the item, in whatever case. The service stands second in the list,
  // so the whole list has to be searched.
  for (const char* service : {"OrvaniteClose", "orvaniteclose", "OrvaniteOCHLV"}) {
    program.sources.Names = {"ZedeRada", service};
    presenter.UpdateDownloadListItems();
    EXPECT_FALSE(view.visible[Id::PageDownSetUpClose]) << service;
  }
  // A longer name that merely begins like a service's is no match, and the item comes back after
  // having been hidden.
  program.sources.Names = {"OrvaniteCloser"};
  presenter.UpdateDownloadListItems();
  EXPECT_TRUE(view.visible[Id::PageDownSetUpClose]);
}

TEST_F(MainFormPresenterTest, DownloadItemsFollowTheCurrentSource) {
  const Id downloadItems[] = {Id::EntriesDownloadPrices, Id::BarDownload, Id::PopupDownloadPrices};
  // The program starts with no sources, so the items are off and the hint speaks of updating files
  // alone.
  presenter.UpdateDownloadItems();
  for (Id id : downloadItems) EXPECT_FALSE(view.Allowed(id));
  EXPECT_EQ(view.commandHints[Id::BarDownload], "Update Portfolio/Companies files");

  // Once the program reports a current source the three items come on together, and the hint gains
  // its download half.
  program.sources = {{"ZedeRada", "OrvaniteClose"}, 2, true};
  presenter.UpdateDownloadItems();
  for (Id id : downloadItems) EXPECT_TRUE(view.Allowed(id));
  EXPECT_EQ(view.commandHints[Id::BarDownload],
            "Automatically download prices; update Portfolio/Companies files");
}

TEST_F(MainFormPresenterTest, ChartNotificationsReachTheirButtons) {
  // The hints are given by position, in the order of the buttons, so two swapped entries would end
  // up on the wrong buttons.
  presenter.SetChartNavHints({"Previous file", "Previous name", "Next name", "Next file",
                              "Pause the chart", "Plot automatically"});
  EXPECT_EQ(view.commandHints[Id::ChartPrevFile], "Previous file");
  EXPECT_EQ(view.commandHints[Id::ChartPrevName], "Previous name");
  EXPECT_EQ(view.commandHints[Id::ChartNextName], "Next name");
  EXPECT_EQ(view.commandHints[Id::ChartNextFile], "Next file");
  EXPECT_EQ(view.commandHints[Id::ChartPause], "Pause the chart");
  presenter.CheckPauseItem(true);
  EXPECT_TRUE(view.checked[Id::ChartPause]);
  // The automatic plot tick has a view call of its own and does not go through the checked
  // commands.
  presenter.CheckAutoPlotItem(true);
  EXPECT_TRUE(view.autoPlot);
  // The fake starts with the bar shown, so it is hidden first to make ShowChartBar prove itself.
  view.chartNavBar = false;
  presenter.ShowChartBar();
  EXPECT_TRUE(view.chartNavBar);
  presenter.SetBusyLamp(true);
  EXPECT_TRUE(view.busy);
}

TEST_F(MainFormPresenterTest, HintsFollowTheHintOption) {
  // Without tips the hint goes to panel 0, where "&" is doubled as in the active name's panel.
  program.hintsAsTips = false;
  presenter.ApplicationHint("Save R&D");
  EXPECT_EQ(view.texts[0], "Save R&&D");
  presenter.Status.LayoutStatusBar();
  presenter.StatusBarMouseMove(5);
  // Moving over the bar replaces the last button's hint with the general one.
  EXPECT_EQ(view.texts[0], "Point at a button or box and a hint will appear here");
  program.hintsAsTips = true;
  presenter.ApplicationHint("Save R&D");
  EXPECT_TRUE(view.hintTips);
  // Once hints are shown as tips the panel is emptied, so that the same hint does not stand in two
  // places.
  EXPECT_EQ(view.texts[0], "");
}

}  // namespace
}  // namespace tw
