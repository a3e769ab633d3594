/*
 * Drives the window registry over a test main form and checks which windows it releases, how it
 * orders the recent ones and when it asks about the number open. Windows come into being through
 * the form's Open, while the recent list follows from NoteActiveWindow, so tests about recency
 * call both and tests about tags alone call Open. Results are read back from the form's released
 * and windows lists and from the port's messages. The window limit, batch mode and current files
 * are globals that a test sets after making its GenSwitchEnv. The last two tests check the window
 * caption built from the current file's state.
 */
#include <gtest/gtest.h>

#include "base/WindowCaption.h"
#include "base/WindowTags.h"
#include "services/GenSwitchTestSupport.h"
#include "services/WindowRegistry.h"
#include "settings/SetupFile.h"

namespace tw {
namespace {

using test::GenSwitchEnv;

// Opens a window and lets the registry see it become active, as the main
// window does.
TWindowRef OpenAndActivate(GenSwitchEnv& env, int tag) {
  // NoteActiveWindow takes no window, so the step relies on Open having made the new window the
  // form's active one.
  const TWindowRef window = env.mainForm.Open(tag);
  env.gen.Windows.NoteActiveWindow();
  return window;
}

// Moves an already open window to the front of the recent list. The form's active window has to be
// set first, because the registry takes it from there.
void Activate(GenSwitchEnv& env, TWindowRef window) {
  env.mainForm.active = window;
  env.gen.Windows.NoteActiveWindow();
}

TEST(WindowRegistry, AFifthWindowReleasesTheLeastRecentlyActivated) {
  GenSwitchEnv env;
  // The limit takes effect as windows are noted, so it is set before the first one opens.
  MiscOper.MaxWindows = 4;
  const TWindowRef a = OpenAndActivate(env, wtEnterTransactions);
  const TWindowRef b = OpenAndActivate(env, wtEnterDividends);
  const TWindowRef c = OpenAndActivate(env, wtCurrentSummary);
  const TWindowRef d = OpenAndActivate(env, wtEnterCompanyPrices);
  Activate(env, a);  // b is now the least recently activated
  // The list stands at a, d, c, b, most recent first. Noting e makes five against a limit of four,
  // so b at the end goes and e, a, d, c remain.
  const TWindowRef e = OpenAndActivate(env, wtEnterBankTransactions);

  EXPECT_EQ(env.mainForm.released, std::vector<TWindowRef>{b});
  EXPECT_EQ(env.gen.Windows.RecentWindows, (std::vector<TWindowRef>{e, a, d, c}));
}

TEST(WindowRegistry, WithoutALimitNoWindowIsReleased) {
  GenSwitchEnv env;
  // Zero means no limit, not room for no windows.
  MiscOper.MaxWindows = 0;
  for (int n = 0; n < 7; ++n) OpenAndActivate(env, wtEnterTransactions);
  EXPECT_TRUE(env.mainForm.released.empty());
  EXPECT_EQ(env.gen.Windows.RecentWindows.size(), 7u);
}

TEST(WindowRegistry, ClosedWindowsLeaveTheListAndTheLastOneEmptiesIt) {
  GenSwitchEnv env;
  const TWindowRef a = OpenAndActivate(env, wtEnterTransactions);
  const TWindowRef b = OpenAndActivate(env, wtEnterDividends);
  // The list is checked after the next NoteActiveWindow, which is where a window that has gone
  // from the form has to drop out.
  env.mainForm.CloseWindow(b);
  Activate(env, a);
  EXPECT_EQ(env.gen.Windows.RecentWindows, std::vector<TWindowRef>{a});
  env.mainForm.CloseWindow(a);
  // No window is left to become active here, and the call must still clear a from the list.
  env.gen.Windows.NoteActiveWindow();
  EXPECT_TRUE(env.gen.Windows.RecentWindows.empty());
}

TEST(WindowRegistry, TheWindowLimitQuestionIsAskedOnceAndYesTrimsToFour) {
  GenSwitchEnv env;
  // The question is held back during start-up, so the flag has to be off for it to appear at all.
  env.gen.StartingUp = false;
  MiscOper.MaxWindows = 0;
  for (int n = 0; n < 4; ++n) OpenAndActivate(env, wtEnterTransactions);
  EXPECT_TRUE(env.gen.Windows.CheckWindowLimit());  // four: no question
  EXPECT_TRUE(env.port.messages.empty());

  OpenAndActivate(env, wtEnterTransactions);
  OpenAndActivate(env, wtEnterTransactions);
  // The answer is queued ahead of the call, because CheckWindowLimit asks and acts on the reply
  // before it returns.
  env.port.QueueAnswer(mrYes);
  // Yes sets the limit to four and applies it at once: of the six windows two are released and
  // four stay. The result is true, so the opening that led to the question goes ahead.
  EXPECT_TRUE(env.gen.Windows.CheckWindowLimit());
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Open Windows");
  EXPECT_NE(env.port.messages[0].text.find("There are 6 open windows open in the program."),
            std::string::npos);
  EXPECT_EQ(MiscOper.MaxWindows, 4);
  // The limit is a stored setting, so changing it through the question must also mark the settings
  // as changed.
  EXPECT_TRUE(SetupFile().OperChanged);
  EXPECT_EQ(env.mainForm.windows.size(), 4u);
  EXPECT_EQ(env.mainForm.released.size(), 2u);

  // Three more windows are noted under the new limit of four, and the message count stays at one.
  for (int n = 0; n < 3; ++n) OpenAndActivate(env, wtEnterTransactions);
  EXPECT_TRUE(env.gen.Windows.CheckWindowLimit());
  EXPECT_EQ(env.port.messages.size(), 1u);
}

TEST(WindowRegistry, CancellingTheWindowLimitQuestionStopsTheOpening) {
  GenSwitchEnv env;
  env.gen.StartingUp = false;
  MiscOper.MaxWindows = 0;
  for (int n = 0; n < 5; ++n) OpenAndActivate(env, wtEnterTransactions);
  env.port.QueueAnswer(mrCancel);
  // False tells the caller not to open its window. Cancel leaves the limit at zero and all five
  // windows open, unlike Yes, which trims them.
  EXPECT_FALSE(env.gen.Windows.CheckWindowLimit());
  EXPECT_EQ(MiscOper.MaxWindows, 0);
  EXPECT_EQ(env.mainForm.windows.size(), 5u);
}

TEST(WindowRegistry, NoWindowLimitQuestionWhileStartingUpOrClosing) {
  GenSwitchEnv env;
  // Five windows are enough to bring up the question in the test above, so here its absence is due
  // to the flags and not to the count.
  for (int n = 0; n < 5; ++n) env.mainForm.Open(wtEnterTransactions);
  EXPECT_TRUE(env.gen.Windows.CheckWindowLimit());  // still starting up
  env.gen.StartingUp = false;
  // Start-up is over by now, so Closing alone has to hold the question back.
  env.gen.Closing = true;
  EXPECT_TRUE(env.gen.Windows.CheckWindowLimit());
  EXPECT_TRUE(env.port.messages.empty());
  // A suppressed check must not use up the question that is asked once.
  EXPECT_FALSE(env.gen.Windows.WindowLimitWarned);
}

TEST(WindowRegistry, ReleasingAKindTakesExactlyItsTagRange) {
  GenSwitchEnv env;
  env.mainForm.Open(wtEnterTransactions);
  // Company prices and the company names report both belong to the companies kind, though one is
  // an entry window and the other a report. The transactions, bank and chart windows lie outside
  // its tags and stay.
  const TWindowRef prices = env.mainForm.Open(wtEnterCompanyPrices);
  const TWindowRef names = env.mainForm.Open(wtCompanyNamesReport);
  env.mainForm.Open(wtEnterBankTransactions);
  env.mainForm.Open(wtChartBase + 2);
  env.gen.Windows.ReleaseWindowsOfKind(fkCompanies);
  EXPECT_EQ(env.mainForm.released, (std::vector<TWindowRef>{prices, names}));
}

TEST(WindowRegistry, DownloadListWindowsAreReleasedWhateverSourcesAreLeft) {
  GenSwitchEnv env;
  // One source is left, yet a window for the third is open. A release that ran from 1 to Count
  // would miss it, so the tags and not the count must decide.
  MasterFiles.Count = 1;
  const TWindowRef first = env.mainForm.Open(wtDownloadListBase + 1);
  const TWindowRef third = env.mainForm.Open(wtDownloadListBase + 3);
  env.mainForm.Open(wtEnterTransactions);
  env.gen.Windows.ReleaseDownloadListWindows();
  EXPECT_EQ(env.mainForm.released, (std::vector<TWindowRef>{first, third}));
}

TEST(WindowRegistry, ClosingBatchModeOrARunOverFilesLeavesEveryWindowAlone) {
  GenSwitchEnv env;
  MiscOper.MaxWindows = 1;
  const TWindowRef a = OpenAndActivate(env, wtEnterTransactions);
  // Opened without being noted, so the limit of one does not release a window before the checks
  // begin.
  env.mainForm.Open(wtEnterDividends);

  BatchMode = true;
  env.gen.Windows.ReleaseWindowsOfKind(fkPortfolio);
  // Batch mode is global and is switched off again, so that the steps below are held back by their
  // own conditions and not by this one.
  BatchMode = false;
  // A load in a run over files that fails with no file of its kind open.
  env.gen.Files.LoadFileOfKind(fkPortfolio, env.Normal(fkPortfolio, "Gone.ac7").string(), false,
                               true);
  // Closing stays set to the end of the test. The release, note, trim and close calls that follow
  // must each leave the form and the recent list as they are.
  env.gen.Closing = true;
  env.gen.Windows.ReleaseWindowsOfKind(fkPortfolio);
  env.gen.Windows.NoteActiveWindow();
  env.gen.Windows.TrimWindowList(0);
  env.gen.Windows.CloseActiveWindow();
  // While closing, even a window that is still on the form is reported as not open.
  EXPECT_FALSE(env.gen.Windows.IsWindowOpen(a, 0));
  EXPECT_TRUE(env.mainForm.released.empty());
  EXPECT_EQ(env.mainForm.windows.size(), 2u);
  EXPECT_EQ(env.gen.Windows.RecentWindows, std::vector<TWindowRef>{a});

  env.gen.Windows.CloseAllWindows();  // the one that still acts
  EXPECT_TRUE(env.mainForm.windows.empty());
}

TEST(WindowRegistry, AWindowIsOpenByReferenceAndTag) {
  GenSwitchEnv env;
  const TWindowRef window = env.mainForm.Open(wtEnterDividends);
  // Tag 0 asks about the reference alone; another tag must also equal the window's own, sign
  // included.
  EXPECT_TRUE(env.gen.Windows.IsWindowOpen(window, 0));
  EXPECT_TRUE(env.gen.Windows.IsWindowOpen(window, wtEnterDividends));
  EXPECT_FALSE(env.gen.Windows.IsWindowOpen(window, wtEnterTransactions));
  EXPECT_FALSE(env.gen.Windows.IsWindowOpen(window, -wtEnterDividends));
  env.mainForm.CloseWindow(window);
  EXPECT_FALSE(env.gen.Windows.IsWindowOpen(window, 0));
}

TEST(WindowCaption, ShowsTheFileWithItsModifiedAndLockedMarks) {
  GenSwitchEnv env;
  test::EditCurrent(fkPortfolio, [&](TCurrentFile& f) { f.Name = "Smith"; });
  struct Case {
    bool loaded, saved, locked;
    std::string caption;
  };
  // The plus stands for unsaved and the L for locked, in that order inside one pair of brackets.
  // With no file loaded the title stands alone, whatever the other two flags say.
  const Case cases[] = {
      {true, true, false, "Enter Dividends: Smith"},
      {true, false, false, "Enter Dividends: Smith (+)"},
      {true, true, true, "Enter Dividends: Smith (L)"},
      {true, false, true, "Enter Dividends: Smith (+L)"},
      {false, false, true, "Enter Dividends"},
  };
  for (const Case& c : cases) {
    // Changes the three flags alone, so the name set before the loop holds for every case.
    test::EditCurrent(fkPortfolio, [&](TCurrentFile& f) {
      f.Loaded = c.loaded;
      f.Saved = c.saved;
      f.Locked = c.locked;
    });
    EXPECT_EQ(WindowCaption(fkPortfolio, "Enter Dividends"), c.caption);
  }
}

// The model keeps "?" for what its single-byte text lacks; the caption is
// screen text and shows the name as the disc spells it.
TEST(WindowCaption, ShowsTheNameAsTheDiscSpellsIt) {
  GenSwitchEnv env;
  struct Case {
    const char* path;     // UTF-8
    const char* name;     // the model's (Windows-1252)
    const char* caption;  // UTF-8
  };
  // In the first case the model name is what the path gives in Windows-1252: Ł and ź have no code
  // there and turn into "?", while ó is F3. Since the two still agree, the caption takes the
  // path's spelling.
  const Case cases[] = {
      {"/d/Łódź lf.ac7",
       "?\xF3"
       "d? lf",
       "Update: Łódź lf"},
      {"/d/Caf\xC3\xA9 \xC2\xA3.ac7", "Caf\xE9 \xA3", "Update: Café £"},
      {"", "Caf\xE9", "Update: Café"},  // a new file, no path yet
      // A name that no longer follows the path is the model's own.
      {"/d/Łódź lf.ac7", "corrupt", "Update: corrupt"},
  };
  for (const Case& c : cases) {
    test::EditCurrent(fkPortfolio, [&](TCurrentFile& f) {
      f.Path = c.path;
      f.Name = c.name;
      f.Loaded = true;
      f.Saved = true;
      f.Locked = false;
    });
    EXPECT_EQ(WindowCaption(fkPortfolio, "Update"), c.caption) << c.path;
  }
}

}  // namespace
}  // namespace tw
