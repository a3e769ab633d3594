// The general commands as the program carries them out, reached through
// the command table's rows, over the service object's fakes.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShellTestEnv.h"
#include "base/CurrentFile.h"
#include "base/WindowTags.h"
#include "services/DesktopPort.h"
#include "services/HelpTopics.h"
#include "settings/OptPresentation.h"
#include "shell/CommandDispatcher.h"
#include "shell/GenCommander.h"

namespace tw {
namespace {

using Id = TCommandId;

// Stands in for the main window: arranging, closing and popup calls are logged in order, while the
// last placement is kept in a field of its own.
class FakeFrame : public TMainFrame {
 public:
  std::vector<std::string> calls;
  TRect area{1920, 0, 1600, 1160};  // a second screen, right of the first
  TMainFormPlace place;
  std::function<void(int)> chosen;

  void CascadeWindows() override { calls.push_back("Cascade"); }
  void TileHorizontally() override { calls.push_back("TileHorizontally"); }
  void TileVertically() override { calls.push_back("TileVertically"); }
  TRect AvailableArea() const override { return area; }
  void PlaceMainWindow(const TMainFormPlace& p) override { place = p; }
  // The callback is stored, not run, so a test decides when the user picks an item and which one.
  void ShowAskPopup(TAskPopupKind, TScreenPoint at, std::function<void(int)> c) override {
    calls.push_back("Popup at " + std::to_string(at.X) + "," + std::to_string(at.Y));
    chosen = std::move(c);
  }
  bool CloseMainWindow() override {
    calls.push_back("Close");
    return true;
  }
};

// Records the file names the help opened.
class HelpDesktop : public TDesktopPort {
 public:
  // File names without their folder, so the expected lists do not depend on the temporary root.
  std::vector<std::string> pages;
  bool OpenUrl(const std::string&) override { return false; }
  bool OpenFile(const std::string& path) override {
    pages.push_back(std::filesystem::path(path).filename().string());
    return true;
  }
  bool StartOwnProcess(const std::string&, std::string&) override { return false; }
  bool OwnProcessRunning() const override { return false; }
  void CloseOwnProcess() override {}
};

// Child windows that show a help context of their own.
class HelpMainForm : public test::FakeMainForm {
 public:
  std::map<TWindowRef, int> contexts;
  // A window missing from the map answers 0, which makes the help fall back to the context of the
  // speed bar page.
  int HelpContextOf(TWindowRef window) const override {
    const auto found = contexts.find(window);
    return found == contexts.end() ? 0 : found->second;
  }
};

class GenCommanderTest : public testing::Test {
 protected:
  // Runs after the members are built. commands is constructed from env.gen and frame, so both must
  // stay declared before it.
  GenCommanderTest() { dispatcher.Targets.Gen = &commands; }
  // MiscPres outlives the fixture; without this reset a bar style chosen in one test would be the
  // starting state of the next.
  ~GenCommanderTest() override { MiscPres = {}; }

  test::ShellEnv env;
  FakeFrame frame;
  TGenCommander commands{env.gen, frame};
  TCommandDispatcher dispatcher;
};

TEST_F(GenCommanderTest, TheServicesOfLaterPartsOfTheProgramStayDisabledAndTheBoundOnesAreOffered) {
  for (Id id : {Id::FileNewPort, Id::FileOpenBank, Id::FileSaveComp, Id::FileDeletePort,
                Id::FileDescBank, Id::FileExit, Id::WindowCascade, Id::WindowScreenLeft,
                Id::ToolbarTabbed, Id::FileBarBelow, Id::BarNew, Id::BarReports})
    EXPECT_TRUE(dispatcher.Available(id)) << static_cast<int>(id);
  // Neither Housekeeping nor Options is set here, and these calls are refused until one of them
  // is; the tests further down bind them.
  for (TGenCall call : {TGenCall::ShowBackup, TGenCall::ShowOperationOptions,
                        TGenCall::ShowAboutProgram, TGenCall::ShowWelcomeWizard})
    EXPECT_FALSE(commands.Offers(call)) << static_cast<int>(call);
  for (TGenCall call :
       {TGenCall::PrintActiveWindow, TGenCall::PrinterSetup, TGenCall::SaveReportToFile,
        TGenCall::ShowCalculator, TGenCall::ShowHelpContents, TGenCall::ShowContextHelp,
        TGenCall::OpenManual, TGenCall::OpenWebPage})
    EXPECT_TRUE(commands.Offers(call)) << static_cast<int>(call);
  EXPECT_FALSE(commands.Offers(TGenCall::AskDownloadPrices));
  EXPECT_FALSE(commands.Offers(TGenCall::ShowDownloadOptions));
  EXPECT_FALSE(commands.Offers(TGenCall::ShowNameCheck));
  // The same commands object answers differently once the switch is set, so the offer is worked
  // out from env.gen at each call and not fixed at construction.
  env.gen.DownSwitch = &env.down;
  EXPECT_TRUE(commands.Offers(TGenCall::AskDownloadPrices));
  EXPECT_TRUE(commands.Offers(TGenCall::ShowDownloadOptions));
}

TEST_F(GenCommanderTest, HelpShowsTheActiveWindowsTopicElseTheSpeedBarPages) {
  // The program path is shared by the whole test program, so it is remembered here and put back at
  // the end.
  const std::string program = ProgPath();
  SetProgPath(env.root.path() / "program");
  std::filesystem::create_directories(HelpPath());
  for (std::string_view page :
       {kHelpContentsPage, kHelpIndexPage, HelpPageOf(9380), HelpPageOf(1060)})
    test::WriteBytes(std::filesystem::path(HelpPath()) / std::string(page), "<html/>");
  HelpDesktop desktop;
  HelpMainForm form;
  env.gen.Help.Desktop = &desktop;
  env.gen.MainForm = &form;
  // The topic used when no window is open or the active one has no context.
  commands.PageHelpContext = [] { return 9380; };

  // With no window open the first help call gives the page of 9380. Once a window with context
  // 1060 is active, LeftHelp and BarHelp both give its page. The later window answers 0, so
  // LeftHelp returns to 9380. The contents and index items ignore the active window throughout.
  dispatcher.Execute(Id::LeftHelp);
  dispatcher.Execute(Id::HelpContents);
  form.contexts[form.Open(wtCurrentSummary)] = 1060;
  dispatcher.Execute(Id::LeftHelp);
  dispatcher.Execute(Id::BarHelp);
  dispatcher.Execute(Id::HelpIndex);
  form.Open(wtTransactionsReport);  // a window without a context of its own
  dispatcher.Execute(Id::LeftHelp);
  dispatcher.Execute(Id::HelpContents);

  const std::string page(HelpPageOf(9380)), print(HelpPageOf(1060));
  EXPECT_EQ(desktop.pages, (std::vector<std::string>{page, "contents.htm", print, print,
                                                     "index.htm", page, "contents.htm"}));
  // desktop and form are locals, but env lives on until the fixture is torn down, so its pointers
  // to them must be replaced before this test returns.
  env.gen.Help.Desktop = nullptr;
  env.gen.MainForm = &env.mainForm;
  SetProgPath(program);
}

TEST_F(GenCommanderTest, TheOptionsItemsOpenTheirDialogsAtTheirPagesOnceAnOpenerIsBound) {
  struct FakeOpener : TOptionsOpener {
    std::vector<std::string> calls;
    void ShowOperationOptions(int page) override {
      calls.push_back("Operation " + std::to_string(page));
    }
    void ShowPresentationOptions(int page) override {
      calls.push_back("Presentation " + std::to_string(page));
    }
    void ShowCostOptions(int page) override { calls.push_back("Costs " + std::to_string(page)); }
  } opener;
  // Checked before the opener is set: without one the item is disabled, not merely without effect.
  EXPECT_FALSE(dispatcher.Available(Id::OptOperDeletionDates));
  commands.Options = &opener;
  for (Id id : {Id::OptOperDeletionDates, Id::OptOperMisc, Id::OptPresReportLayout,
                Id::OptPresBasicChart, Id::OptCostTaxRates, Id::OptCostDealingCosts})
    dispatcher.Execute(id);
  // Each item carries its own page number, and the group it belongs to decides which of the three
  // dialogs is called.
  EXPECT_EQ(opener.calls, (std::vector<std::string>{"Operation 3", "Operation 7", "Presentation 1",
                                                    "Presentation 2", "Costs 0", "Costs 1"}));
}

TEST_F(GenCommanderTest, BackupWelcomeAndAboutRunOnceTheirWindowsAreBound) {
  struct Windows : THousekeeping {
    std::vector<std::string> shown;
    void ShowBackup() override { shown.push_back("backup"); }
    void ShowRestore() override { shown.push_back("restore"); }
    void ShowWelcomeWizard() override { shown.push_back("welcome"); }
    void ShowAboutProgram() override { shown.push_back("about"); }
    void ShowAboutComputer() override { shown.push_back("computer"); }
  } windows;
  commands.Housekeeping = &windows;
  // Two of these items, in the tools and the help menu, lead to the same wizard, which is why
  // "welcome" is expected twice.
  for (Id id : {Id::FileBackup, Id::FileRestore, Id::ToolsWizardsWelcome, Id::HelpWelcome,
                Id::HelpAboutProgram, Id::HelpAboutComputer})
    dispatcher.Execute(id);
  EXPECT_EQ(windows.shown, (std::vector<std::string>{"backup", "restore", "welcome", "welcome",
                                                     "about", "computer"}));
}

TEST_F(GenCommanderTest, ScreenPositionsAreHalvesOfTheScreenTheWindowIsOn) {
  // Half of the 1600 wide area is 800. The left half starts at 1920 and the right one at 1920 +
  // 800 = 2720, so the window stays on the second screen; computed from 0 it would jump to the
  // first.
  dispatcher.Execute(Id::WindowScreenLeft);
  EXPECT_EQ(frame.place, (TMainFormPlace{false, {1920, 0, 800, 1160}}));
  dispatcher.Execute(Id::WindowScreenRight);
  EXPECT_EQ(frame.place, (TMainFormPlace{false, {2720, 0, 800, 1160}}));
  dispatcher.Execute(Id::WindowScreenFull);
  EXPECT_TRUE(frame.place.Maximised);
}

TEST_F(GenCommanderTest, WindowCommandsReachTheFrameAndTheWindowRegistry) {
  // Two windows are needed: WindowClose must leave one of them open, and WindowCloseAll must still
  // find one to close.
  env.mainForm.Open(wtEnterTransactions);
  env.mainForm.Open(wtEnterDividends);
  for (Id id : {Id::WindowCascade, Id::WindowTileHorz, Id::WindowTileVert, Id::FileExit})
    dispatcher.Execute(id);
  EXPECT_EQ(frame.calls,
            (std::vector<std::string>{"Cascade", "TileHorizontally", "TileVertically", "Close"}));
  dispatcher.Execute(Id::WindowClose);
  EXPECT_EQ(env.mainForm.windows.size(), 1u);
  dispatcher.Execute(Id::WindowCloseAll);
  EXPECT_TRUE(env.mainForm.windows.empty());
}

TEST_F(GenCommanderTest, BarStylesAreKeptInThePresentationSettingsAndShown) {
  std::vector<std::string> shown;
  // Both callbacks hold a reference to the local list, so they are taken off again at the end of
  // the test.
  env.gen.OnToolBarStyle = [&](int style) { shown.push_back("bars " + std::to_string(style)); };
  env.gen.OnFileBarStyle = [&](int place) { shown.push_back("file bar " + std::to_string(place)); };
  // 0 is the single bar, so choosing it again must neither mark the settings as changed nor call
  // the callback; the list below therefore starts with "bars 1".
  MiscPres.ToolBar = 0;
  dispatcher.Execute(Id::ToolbarSingle);  // already the single bar
  EXPECT_FALSE(SetupFile().PresChanged);
  dispatcher.Execute(Id::ToolbarTabbed);
  dispatcher.Execute(Id::FileBarBottom);
  EXPECT_EQ(MiscPres.ToolBar, 1);
  EXPECT_EQ(MiscPres.FileBar, 3);
  EXPECT_TRUE(SetupFile().PresChanged);
  EXPECT_EQ(shown, (std::vector<std::string>{"bars 1", "file bar 3"}));
  env.gen.OnToolBarStyle = nullptr;
  env.gen.OnFileBarStyle = nullptr;
}

TEST_F(GenCommanderTest, TheNewPopupOpensBelowItsButtonAndCreatesTheChosenKind) {
  // The button's rectangle is left 300, top 40, width 50, height 36. The popup opens at its lower
  // left corner: x is 300 and y is 40 + 36 = 76.
  dispatcher.Execute(Id::BarNew, {300, 40, 50, 36});
  EXPECT_EQ(frame.calls, std::vector<std::string>{"Popup at 300,76"});
  // The answer must be queued before the choice is made, because the question for the new file's
  // name is asked while the callback runs.
  env.port.QueueFileName({"Current", "Joint account"});
  frame.chosen(fkBank);
  EXPECT_EQ(Current(fkBank).Name, "Current");
  EXPECT_EQ(Current(fkBank).Description, "Joint account");
  EXPECT_EQ(env.port.fileRequests.at(0).question, FileQuestion::NewFile);
}

TEST_F(GenCommanderTest, AChangedDescriptionMarksTheFileModifiedAndRefreshesItsWindows) {
  env.Load(fkBank, "Current.ba3");
  // The same text as the first queued answer, so that the first command changes nothing and the
  // file still counts as saved.
  SetCurrentDescription(fkBank, "High street");
  env.port.QueueFileName({"", "High street"});
  dispatcher.Execute(Id::FileDescBank);  // unchanged
  EXPECT_TRUE(Current(fkBank).Saved);
  env.port.QueueFileName({"", "Joint account"});
  dispatcher.Execute(Id::FileDescBank);
  EXPECT_EQ(Current(fkBank).Description, "Joint account");
  EXPECT_FALSE(Current(fkBank).Saved);
  // The count covers both commands: one refresh in total means that the unchanged description
  // caused none.
  EXPECT_EQ(std::count(env.controllers.calls.begin(), env.controllers.calls.end(),
                       "Bank.RefreshCaptions"),
            1);
  // The two earlier questions are dropped from the record, so an empty list afterwards proves that
  // nothing was asked for a kind with no file loaded.
  env.port.fileRequests.clear();
  dispatcher.Execute(Id::FileDescPort);  // no Portfolio loaded
  EXPECT_TRUE(env.port.fileRequests.empty());
}

}  // namespace
}  // namespace tw
