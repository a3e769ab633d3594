#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "base/Clock.h"
#include "base/WindowTags.h"
#include "download/DownSwitch.h"
#include "download/ListTestEnv.h"
#include "download/PollRunHost.h"
#include "download/ThreadServer.h"

namespace tw {
namespace {

using Lines = std::vector<std::string>;

// The main window's child windows and the download windows' factory: list
// windows carry their tags and leave the model's view alone.
class FakeDownWindows : public TDownWindows, public TMainFormPort {
 public:
  struct Window {
    TWindowRef ref;
    int tag;
    bool maximised;
  };
  std::vector<Window> windows;
  Lines log;
  bool makes = true;

  TWindowRef Open(int tag) {
    windows.push_back({++last_, tag, true});
    return last_;
  }
  int Count(int tag) const {
    return static_cast<int>(std::count_if(windows.begin(), windows.end(),
                                          [tag](const Window& w) { return w.tag == tag; }));
  }

  TWindowRef CreateListWindow(int source, TEnterMasterModel&) override {
    if (!makes) return 0;
    log.push_back("Create " + std::to_string(source));
    return Open(wtDownloadListBase + source);
  }
  bool IsMaximised(TWindowRef ref) const override {
    for (const Window& w : windows)
      if (w.ref == ref) return w.maximised;
    return false;
  }
  void CoverAndMaximise(TWindowRef ref) override {
    log.push_back("CoverAndMaximise");
    for (Window& w : windows)
      if (w.ref == ref) w.maximised = true;
  }
  bool ShowServiceWizard(TWizOrvaniteModel&) override { return false; }
  bool ShowDownloadOptions(int page) override {
    if (options) options();
    return false;
  }
  std::function<void()> options;  // what the options dialog changes
  void ShowAddCodes(TAddCodesMode mode) override {
    log.push_back(mode == TAddCodesMode::AddCodes ? "AddCodes" : "EditNames");
  }

  std::vector<TWindowRef> ChildWindows() const override {
    std::vector<TWindowRef> refs;
    for (const Window& w : windows) refs.push_back(w.ref);
    return refs;
  }
  TWindowRef ActiveChild() const override { return windows.empty() ? 0 : windows.back().ref; }
  int TagOf(TWindowRef ref) const override {
    for (const Window& w : windows)
      if (w.ref == ref) return w.tag;
    return 0;
  }
  std::string ActiveFormName() const override { return {}; }
  void CloseWindow(TWindowRef ref) override { ReleaseWindow(ref); }
  void ReleaseWindow(TWindowRef ref) override {
    std::erase_if(windows, [ref](const Window& w) { return w.ref == ref; });
  }
  void SetApplicationTitle(const std::string&) override {}
  void WakeMessageLoop() override {}
  void RebuildRecentMenus() override {}
  TStatus MoveToTrash(const std::string&) override { return TStatus::Ok(); }

 private:
  TWindowRef last_ = 0;
};

class DownSwitchListsTest : public testing::Test {
 protected:
  DownSwitchListsTest() {
    GenSwitch().MainForm = &windows;
    GenSwitch().StartingUp = false;
    control.Lists = &env.services;
    control.Windows = &windows;
    env.Entries({{"AAA", 1}});
    env.list().SetSortMode('F');
    env.list().SetListDate("14Mar13");
    env.list().Close();
  }
  ~DownSwitchListsTest() override {
    for (int source = 1; source <= 5; ++source) control.CloseDownloadList(source);
    GenSwitch().MainForm = nullptr;
    GenSwitch().StartingUp = true;
    GenSwitch().Windows.WindowLimitWarned = false;
  }

  test::ListEnv env;
  FakeDownWindows windows;
  TDownSwitch control{SetupFile(), env.selected};
};

TEST_F(DownSwitchListsTest, ReopeningAnOpenListMakesNoSecondWindowAndReplacesAutoUpdate) {
  env.ui().QueueAnswer(mrNo);  // "Refresh List / Files"
  control.OpenListWindow(1, true);
  EXPECT_EQ(env.Headings(), (Lines{"Refresh List / Files"}));
  ASSERT_NE(control.OpenList(1), nullptr);
  EXPECT_TRUE(control.OpenList(1)->AutoUpdate);

  windows.windows[0].maximised = false;
  control.ShowDownloadList(1);
  EXPECT_EQ(windows.Count(wtDownloadListBase + 1), 1);
  EXPECT_FALSE(control.OpenList(1)->AutoUpdate);
  EXPECT_EQ(windows.log, (Lines{"Create 1", "CoverAndMaximise"}));
  EXPECT_EQ(env.Headings().size(), 1u) << "a list with entries is offered nothing more";
}

TEST_F(DownSwitchListsTest, AClosedWindowIsNeverUsedAgain) {
  control.ShowDownloadList(1);
  EXPECT_TRUE(control.ListWindowOpen(1));
  windows.ReleaseWindow(windows.windows[0].ref);
  EXPECT_FALSE(control.ListWindowOpen(1));
  EXPECT_FALSE(control.CommandEnabled(1, TListCommand::UpdateListAndFiles));
  control.ShowDownloadList(1);
  EXPECT_EQ(windows.log, (Lines{"Create 1", "Create 1"}));
  EXPECT_TRUE(control.CommandEnabled(1, TListCommand::UpdateListAndFiles));
}

TEST_F(DownSwitchListsTest, WithoutAWindowAListOpensOnlyForARunWithNobodyWatching) {
  windows.makes = false;
  control.ShowDownloadList(1);
  EXPECT_FALSE(control.ListWindowOpen(1));

  BatchMode = true;
  control.ShowDownloadList(1);
  ASSERT_TRUE(control.ListWindowOpen(1));
  control.SetUnattended(1, true);
  EXPECT_TRUE(control.CommandEnabled(1, TListCommand::CompleteUpdate));
  SetClock([] { return MakeLocalTime(2013, 3, 19, 10); });
  EXPECT_FALSE(control.RunCommand(1, TListCommand::CompleteUpdate)) << "no day arrives";
  SetClock({});
  EXPECT_NE(control.CommandFailure(1).find("the download from Prices failed"), std::string::npos);
  control.CloseDownloadList(1);
  EXPECT_FALSE(control.ListWindowOpen(1));
  EXPECT_EQ(control.CommandFailure(1), "");
}

// A list never built has nothing to update: the failure names the build
// the window offers, for a source that downloads its names and for one
// whose names file another program leaves in its folder.
TEST_F(DownSwitchListsTest, AnUpdateOfAListNeverBuiltSaysHowToBuildIt) {
  const struct {
    int method;
    const char* build;
  } cases[] = {{dmInternet, "\"Complete build\" button (Maintenance panel)"},
               {dmIndependent, "\"Create list/files\" button (Maintenance panel)"}};
  BatchMode = true;
  MasterFiles.Sources[1].ListFile = "never";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.build);
    MasterFiles.Sources[1].Method = c.method;
    control.ShowDownloadList(1);
    EXPECT_FALSE(control.RunCommand(1, TListCommand::UpdateListAndFiles));
    EXPECT_EQ(control.CommandFailure(1),
              "its download list has no entries yet; build the list first with the " +
                  std::string(c.build) +
                  " of its window (Entries | Download lists | Prices) and run the update again");
    control.CloseDownloadList(1);
  }
  EXPECT_TRUE(env.ui().messages.empty());
}

// The build offered when a list never built opens, and the rebuild asked
// for at start-up, end as the window's own build does: by telling what
// reads the prices of names that have none yet.
TEST_F(DownSwitchListsTest, ABuildOutsideTheWindowsCallsEndsByTellingWhatReadsThePrices) {
  MasterFiles.Sources[1].ListFile = "never";
  env.downloads.bodies = {{"names.csv", "AAA,Alpha plc\r\n"}};
  env.ui().QueueAnswer(mrYes);  // "Complete Build": create them automatically
  env.ui().QueueAnswer(mrOk);   // "Create Download List"
  control.ShowDownloadList(1);
  EXPECT_EQ(env.Headings(), (Lines{"Complete Build", "Create Download List", "Complete Build"}));
  EXPECT_EQ(env.ui().messages.back().kind, MsgKind::Information);

  env.ui().messages.clear();
  env.ui().QueueAnswer(mrOk);  // "Add New Names"
  EXPECT_TRUE(control.RunCommand(1, TListCommand::CompleteRebuild));
  EXPECT_EQ(env.Headings(), (Lines{"Add New Names", "Complete Build"}));
}

TEST_F(DownSwitchListsTest, OpenAndUpdateCurrentClosesEveryChildWindowWhateverHappens) {
  // The user cancels at the window-limit warning: no list opens.
  for (int tag : {101, 102, 103, 104, 105}) windows.Open(tag);
  env.ui().QueueAnswer(mrCancel);
  control.OpenAndUpdateCurrent();
  EXPECT_EQ(env.Headings(), (Lines{"Open Windows"}));
  EXPECT_TRUE(windows.windows.empty());
  EXPECT_TRUE(env.downloads.log.empty());

  // A list never loaded gets its first update.
  env.list().SetListDate(NoListDate);
  env.list().Close();
  windows.Open(101);
  env.ui().QueueAnswer(mrNo);  // "Refresh List / Files"
  SetClock([] { return MakeLocalTime(2013, 3, 19, 10); });
  MasterFiles.Sources[1].DaysAvailable = 2;
  env.downloads.bodies = {{"15032013.csv", "AAA,1\r\n"}, {"18032013.csv", "AAA,2\r\n"}};
  control.OpenAndUpdateCurrent();
  SetClock({});
  EXPECT_EQ(env.downloads.log, (Lines{"PriceFiles 15032013.csv 18032013.csv"}));
  EXPECT_EQ(env.files.log.size(), 4u);
  EXPECT_TRUE(windows.windows.empty());

  // A dated list is left as it is.
  env.downloads.log.clear();
  control.OpenAndUpdateCurrent();
  EXPECT_TRUE(env.downloads.log.empty());
  EXPECT_TRUE(windows.windows.empty());
}

// The wizard's Finish is one command: a first build whose names download
// failed has told it, and no update follows to fail and tell it again.
TEST_F(DownSwitchListsTest, AfterTheWizardAFailedBuildEndsTheCommandWithOneMessage) {
  (void)env.list().DeleteRecordsIf([](const TDownloadRec&) { return true; });
  env.list().SetListDate(NoListDate);
  env.list().Close();
  env.downloads.tellsFailure = true;
  SetClock([] { return MakeLocalTime(2013, 3, 19, 10); });
  control.OpenAndUpdateCurrent();
  SetClock({});
  EXPECT_EQ(env.downloads.log, (Lines{"NamesFile names.csv"}));
  EXPECT_EQ(env.Headings(), (Lines{"Download Failed"}));
  EXPECT_TRUE(windows.windows.empty());
}

TEST_F(DownSwitchListsTest, LoadDaysTellsTheDaysAvailableAfterTheListsDate) {
  SetClock([] { return MakeLocalTime(2013, 3, 19, 10); });
  struct Case {
    const char* listDate;
    int daysRequested;
    const char* fixedName;
    int count;
    bool dateMode;
  };
  const Case cases[] = {
      {"14Mar13", 5, "", 2, true}, {"18Mar13", 5, "", 0, true},        {"???????", 3, "", 3, true},
      {"???????", 1, "", 1, true}, {"14Mar13", 5, "latest", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.listDate) + " " + std::to_string(c.daysRequested));
    env.list().SetListDate(c.listDate);
    env.list().Close();
    MasterFiles.Sources[1].PriceFile.FileName = c.fixedName;
    const TLoadDays days = control.LoadDays(1, c.daysRequested);
    EXPECT_EQ(days.ListDate, c.listDate);
    EXPECT_EQ(days.AvailableTo, "18Mar13");
    EXPECT_EQ(days.Count, c.count);
    EXPECT_EQ(days.DateMode, c.dateMode);
  }
  SetClock({});
}

class ChosenHistory : public THistoryDialogPort {
 public:
  std::optional<THistoryChoice> answer;
  bool Choose(const std::vector<std::string>&, const std::string&,
              THistoryChoice& choice) override {
    if (answer) choice = *answer;
    return answer.has_value();
  }
};

class CopiedHistories : public THistoryCopyPort {
 public:
  Lines calls;
  void CopyHistoryFile(const std::string& companiesFile, const std::filesystem::path& historyFile,
                       const std::string& name) override {
    calls.push_back(companiesFile + " " + historyFile.filename().string() + " " + name);
  }
};

TEST_F(DownSwitchListsTest, ThePriceHistoryIsCopiedOnlyWhenItArrived) {
  test::ThreadServer server{"01Mar13,1.5\r\n", {"/hist/GONE.csv"}};
  TMasterFile& source = MasterFiles.Sources[1];
  source.WebSite = server.Origin();
  source.HistsLocation = "[URL]/hist";
  TOptInternet connection;
  TPollDriver driver;
  THttpFetch fetch{driver};
  TAlwaysOnLine line;
  TPollRunHost host{driver};
  TDialupDlg dialup{host, line, fetch, nullptr, connection, MasterFiles};
  ChosenHistory dialog;
  CopiedHistories copy;
  control.Dialup = &dialup;
  control.HistoryDialog = &dialog;
  control.HistoryCopy = &copy;

  THistoryDownload result = control.DownloadPriceHistory({"Heron"}, "Heron", "heron");
  EXPECT_FALSE(result.Failed) << "Cancel is no failure";
  dialog.answer = THistoryChoice{"Gone Ltd", "GONE", 1};
  result = control.DownloadPriceHistory({"Gone Ltd"}, "Gone Ltd", "gone");
  EXPECT_TRUE(result.Failed);
  EXPECT_TRUE(copy.calls.empty());

  dialog.answer = THistoryChoice{"Heron", "HF", 1};
  result = control.DownloadPriceHistory({"Heron"}, "Heron", "heron");
  EXPECT_FALSE(result.Failed);
  EXPECT_EQ(copy.calls, (Lines{"heron HF.csv Heron"}));

  control.HistoryDialog = nullptr;
  EXPECT_TRUE(control.DownloadPriceHistory({"Heron"}, "Heron", "heron").Failed)
      << "no dialog, no download";
}

// The options dialog may sort the sources: the program's list then reads
// the list of the source now at the number, not the one it had open.
TEST_F(DownSwitchListsTest, AfterTheOptionsTheProgramsListFollowsTheSourcesNewOrder) {
  MasterFiles.Count = 2;
  MasterFiles.Sources[2] = MasterFiles.Sources[1];
  MasterFiles.Sources[2].Name = "Evening";
  MasterFiles.Sources[2].ListFile = "evening";
  TDownloadList evening;
  TPriceDataList eveningPrices;
  evening.SelectSource(2);
  evening.SetListDate("11Mar13");
  evening.Close();
  SetClock([] { return MakeLocalTime(2013, 3, 19, 10); });
  EXPECT_EQ(control.LoadDays(1, 5).ListDate, "14Mar13");

  windows.options = [] { std::swap(MasterFiles.Sources[1], MasterFiles.Sources[2]); };
  control.ShowDownloadOptions(0);
  EXPECT_EQ(control.LoadDays(1, 5).ListDate, "11Mar13");
  SetClock({});
}

// A price file handed to the program is updated from as nobody watching
// is: its update counts as done only when it ran to its end, the list
// taking the file's day. One that stops still says why; a Cancel is the
// user's own.
TEST_F(DownSwitchListsTest, AHandedPriceFileCountsAsUpdatedOnlyWhenItsUpdateRanToItsEnd) {
  const struct {
    const char* what;
    const char* bytes;
    bool cancelled;  // in the Portfolio updater's progress
    bool updated;
    Lines told;
    const char* listDate;
  } cases[] = {
      {"no prices in it",
       "<html>Service unavailable</html>\r\n",
       false,
       false,
       {"Update Stopped"},
       "14Mar13"},
      {"cancelled", "AAA,8\r\n", true, false, {}, "14Mar13"},
      {"read and written", "AAA,8\r\n", false, true, {}, "15Mar13"},
  };
  const std::string handed = (env.folder / "15032013.csv").string();
  BatchMode = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    env.ui().messages.clear();
    env.PriceFile("15032013.csv", c.bytes);
    env.files.portfolios.Cancelled = c.cancelled;
    control.ShowDownloadList(1);
    EXPECT_EQ(control.UpdateFromFile(1, handed), c.updated);
    control.CloseDownloadList(1);
    EXPECT_EQ(env.Headings(), c.told);
    TDownloadList list;
    list.SelectSource(1);
    EXPECT_EQ(list.GetListDate(), c.listDate);
    list.Close();
  }
}

}  // namespace
TEST_F(DownSwitchListsTest, TheAddCodesDialogOpensInTheModeAskedAndOnlyWithTheWindows) {
  EXPECT_TRUE(control.OffersAddCodes());
  control.ShowAddCodes();
  control.ShowEditNamesToCodes();
  EXPECT_EQ(windows.log, (Lines{"AddCodes", "EditNames"}));

  control.Windows = nullptr;
  EXPECT_FALSE(control.OffersAddCodes());
  control.ShowAddCodes();
  EXPECT_EQ(windows.log.size(), 2u);
}

}  // namespace tw
