// The hosts of the Operation and Presentation options: what OK pushes into
// the loaded documents and which refreshes run in which order, what Cancel
// and the title-bar close put back, and what reaches the settings files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "OptionsFakes.h"
#include "base/CurrentFile.h"
#include "base/Folders.h"
#include "base/ScriptedUiPort.h"
#include "settings/OptPresentation.h"
#include "settings/SettingsTestEnv.h"
#include "settings/SetupFile.h"
#include "shell/OperOptionsHost.h"
#include "shell/OptionsDeleRules.h"
#include "shell/OptionsInfoRules.h"
#include "shell/OptionsMarginsRules.h"
#include "shell/OptionsMiscPresRules.h"
#include "shell/OptionsPathsRules.h"
#include "shell/PresOptionsHost.h"
#include "support/MemoryCredentialStore.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

// A fresh set of settings, fakes and both hosts for one case. The hosts share one services object,
// so their calls land in a single list in the order they happen.
struct OptionsEnv {
  test::SettingsEnv env;
  test::MemoryCredentialStore store;
  test::FakeOptionsServices services;
  TOperOptionsHost oper{services};
  TPresOptionsHost pres{services};

  // The folder and the credential store are set before LoadAll, so that loading already works with
  // both. Open files live in shared state, and forgetting them lets each case start with no
  // document loaded.
  OptionsEnv() {
    SetupFile().SetFolder(IniFilePath());
    SetupFile().SetCredentialStore(store);
    SetupFile().LoadAll();
    for (int kind : {fkPortfolio, fkCompanies, fkBank}) ForgetCurrent(kind);
  }
  // The shared SetupFile outlives this object, while the memory store is a member of it. Switching
  // back to the file credentials here, before the members go, keeps SetupFile from holding on to a
  // destroyed store.
  ~OptionsEnv() { SetupFile().SetCredentialStore(SetupFile().FileCredentials()); }
};

// The flags to raise before OK and the complete list of calls expected from it, order included.
struct OperOkCase {
  const char* name;
  TOperFlags flags;
  Calls expected;
};

TEST(OperOptionsHost, OkPushesAndRefreshesByTheRaisedFlags) {
  const Calls saveAndTrim = {"SaveCategory 0", "TrimWindowList 4", "CountBeforeDeleteDates"};
  // Wraps the three calls common to every case with a raised flag: the head is what must run
  // before the options are saved, the tail what must run after. Marking files as modified and
  // rebuilding menus or the index belong to the head, refreshing windows and reports to the tail.
  auto with = [&](Calls head, Calls tail) {
    Calls all = std::move(head);
    all.insert(all.end(), saveAndTrim.begin(), saveAndTrim.end());
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  const OperOkCase cases[] = {
      {"nothing changed", {}, {}},
      {"settings",
       {.Settings = true},
       with({}, {"Port.RefreshReports", "Comp.RefreshReports", "Bank.RefreshReports"})},
      {"folders",
       {.Folders = true, .NamesIndex = true},
       with({"RebuildRecentMenus", "BuildNameIndex"}, {})},
      {"portfolio data",
       {.PortData = true},
       with({"FileModified 1"}, {"Port.RefreshEntryWindows", "Port.RefreshReports", "UpdateMenus",
                                 "Comp.UpdatePortTotalItems"})},
      {"companies lock",
       {.NamesIndex = true, .CompData = true},
       with({"FileModified 2", "BuildNameIndex"},
            {"Comp.ReloadEntryWindows", "Comp.RefreshReports"})},
      {"bank data",
       {.BankData = true},
       with({"FileModified 3"}, {"Bank.RefreshEntryWindows", "Bank.RefreshReports"})},
  };
  for (const auto& c : cases) {
    OptionsEnv e;
    e.oper.Shown();
    // Set by hand after Shown, in place of the edits by which a page would raise them. With no
    // flag raised the list must stay empty, so OK does not even save.
    e.oper.Flags = c.flags;
    e.oper.Ok();
    EXPECT_EQ(e.services.calls, c.expected) << c.name;
  }
}

// Whether files are open, whether one date serves all files, whether the user edits the date on
// the page, and whether OK should then write it into the files.
struct DateCase {
  const char* name;
  bool loaded;
  bool same;
  bool edited;
  bool pushed;
};

// A date the Deletions page only showed never replaces the file's own.
TEST(OperOptionsHost, OkWritesADeletionDateOnlyWhenChangedOrForAllFiles) {
  const DateCase cases[] = {
      {"shown only", true, false, false, false},
      {"edited", true, false, true, true},
      {"for all files", true, true, false, true},
      {"no file", false, true, true, false},
  };
  for (const auto& c : cases) {
    OptionsEnv e;
    if (c.loaded) {
      test::LoadAsCurrent(fkPortfolio, "mine");
      test::LoadAsCurrent(fkBank, "cash");
    }
    // Set before Shown and Fill, so the page opens with the choice already made.
    DeletionDates.SameDiviDate = DeletionDates.SameBankDate = c.same;
    e.oper.Shown();
    TOptionsDeleRules rules(e.oper);
    rules.Fill();
    if (c.edited) {
      // Leaving the field with a new date is what counts as an edit, and this branch needs no flag
      // raised by hand.
      rules.LeaveDate(TOptionsDeleRules::Dividends, "05May05");
      rules.LeaveDate(TOptionsDeleRules::BankEntries, "06Jun06");
    } else {
      // Here the option dates change behind the page's back. The raised flag makes OK do its work,
      // as it would otherwise stop at once and prove nothing; the file's 01Jan20 may then give way
      // to 05May05 only when one date serves all files.
      e.oper.Flags.Settings = true;
      DeletionDates.DiviDate = "05May05";
      DeletionDates.BankDate = "06Jun06";
    }
    e.oper.Ok();
    EXPECT_EQ(e.services.portDate, c.pushed ? "05May05" : "01Jan20") << c.name;
    EXPECT_EQ(e.services.bankDate, c.pushed ? "06Jun06" : "02Feb21") << c.name;
    // The stored date alone cannot tell one push from two, so the calls are counted as well.
    const auto pushes = std::count(e.services.calls.begin(), e.services.calls.end(),
                                   "SetPortfolioDeleteDate 05May05");
    EXPECT_EQ(pushes, c.pushed ? 1 : 0) << c.name;
  }
}

TEST(OperOptionsHost, OkStoresTheChosenTotalFileAndAddsTheTotalName) {
  struct Case {
    const char* chosen;
    Calls expected;
  } cases[] = {
      {"-", {"FileModified 1", "SetPortfolioTotalFile "}},
      {"Sums.pr7", {"FileModified 1", "AddTotalName Sums", "SetPortfolioTotalFile Sums"}},
      {"TOTALS.pr7", {}},
  };
  for (const auto& c : cases) {
    OptionsEnv e;
    test::LoadAsCurrent(fkPortfolio, "mine");
    // The portfolio's date is made equal to the option's, so that no difference in dates gives OK
    // a reason to touch the portfolio.
    e.services.portDate = DeletionDates.DiviDate;
    e.oper.Shown();
    TOptionsInfoRules rules(e.oper);
    rules.FillTotalFile();
    // The portfolio holds the bare name totals; the page works with the extension added.
    EXPECT_EQ(e.oper.TotalFile, "totals.pr7");
    rules.ChooseTotalFile(c.chosen);
    e.oper.Flags.Settings = true;  // so that OK runs even for the same file
    e.oper.Ok();
    // Keeps just the calls about the portfolio file and its total, since the raised flag also
    // brings the usual save and refreshes. Calling rfind with position 0 tests for a prefix.
    Calls touched;
    for (const auto& call : e.services.calls)
      if (call.rfind("FileModified", 0) == 0 || call.rfind("AddTotal", 0) == 0 ||
          call.rfind("SetPortfolioTotal", 0) == 0)
        touched.push_back(call);
    EXPECT_EQ(touched, c.expected) << c.chosen;
  }
}

TEST(OperOptionsHost, CancelPutsBackFoldersOptionsAndLocksAndNothingElse) {
  OptionsEnv e;
  test::LoadAsCurrent(fkCompanies, "prices");
  // The folder is created for real, since Leave reports through its last argument whether it
  // accepts the path, and the test goes no further without that.
  const std::string other = (e.env.documents.path() / "Elsewhere").string();
  fs::create_directories(other);
  e.oper.Shown();
  const TOperSnapshot before = TOperSnapshot::Take();
  // Changed after the snapshot and not by the dialog, so Cancel must leave it alone. The snapshots
  // still compare equal afterwards, which means the recent files are no part of them.
  LastFiles.PortfolioFiles[0].FileName = "/outside/the/dialog.ac7";

  TOptionsPathsRules paths(e.oper);
  bool valid = false;
  paths.Leave(fkMiscellaneous, other, valid);
  ASSERT_TRUE(valid);
  // The rules object lasts for this statement only. What it changes stays behind in the host and
  // the shared settings, where Cancel has to find it.
  TOptionsInfoRules(e.oper).SetLocked(fkCompanies, true);
  MiscOper.MaxWindows = 9;
  e.oper.Cancel();

  EXPECT_EQ(TOperSnapshot::Take(), before);
  EXPECT_EQ(LastFiles.PortfolioFiles[0].FileName, "/outside/the/dialog.ac7");
  // The log is not cleared before Cancel, so this list covers the edits as well as the undoing. It
  // holds no save.
  EXPECT_EQ(e.services.calls,
            (Calls{"ShowCurrentFile 2", "ShowCurrentFile 2", "RebuildRecentMenus"}));
}

// Both hosts get the same answer in turn. After No, Bell goes from 55 back to 10 and the left
// margin from 3.5 back to 2.0 with no save; after Yes the new values stay and each host saves its
// own category; after Cancel the new values stay unsaved in the open dialog.
TEST(OptionsHosts, TheTitleBarCloseAsksOnlyAboutChangesWorthSaving) {
  struct Case {
    const char* name;
    int answer;
    bool closes;
    bool saved;
    bool restored;
  } cases[] = {
      {"Cancel keeps the dialog", mrCancel, false, false, false},
      {"No restores the snapshot", mrNo, true, false, true},
      {"Yes behaves like OK", mrYes, true, true, false},
  };
  for (const auto& c : cases) {
    OptionsEnv e;
    e.oper.Shown();
    e.pres.Shown();
    MiscOper.Bell = 55;
    e.oper.Flags.Settings = true;
    ReportMargins.LeftMargin = 3.5;
    e.pres.Flags.Settings = true;

    // One answer is queued for each question, just before the close that asks it. The message
    // count below confirms that each host asked exactly once.
    e.env.port.QueueAnswer(c.answer);
    EXPECT_EQ(e.oper.CloseQuery(AskOptionsFileModified), c.closes) << c.name;
    e.env.port.QueueAnswer(c.answer);
    EXPECT_EQ(e.pres.CloseQuery(AskOptionsFileModified), c.closes) << c.name;

    ASSERT_EQ(e.env.port.messages.size(), 2u) << c.name;
    EXPECT_EQ(e.env.port.messages[0].heading, "Options File Modified");
    EXPECT_EQ(e.env.port.messages[0].text,
              "The Options file has been modified.\r\rSave that file first?");
    const auto count = [&](const std::string& call) {
      return std::count(e.services.calls.begin(), e.services.calls.end(), call);
    };
    EXPECT_EQ(count("SaveCategory 0") + count("SaveCategory 1"), c.saved ? 2 : 0) << c.name;
    EXPECT_EQ(MiscOper.Bell, c.restored ? 10 : 55) << c.name;
    EXPECT_EQ(ReportMargins.LeftMargin, c.restored ? 2.0 : 3.5) << c.name;
  }
}

TEST(OptionsHosts, TheTitleBarCloseWithNoChangeWorthSavingAsksNothing) {
  OptionsEnv e;
  const std::string folder = e.env.documents.path().string();
  e.oper.Shown();
  const std::string stored = DataPaths[fkPortfolio];
  // No answer is queued, as this close must not ask. The portfolio path still has to match the one
  // read before the browse.
  TOptionsPathsRules(e.oper).Browsed(fkPortfolio, folder);
  EXPECT_TRUE(e.oper.CloseQuery(AskOptionsFileModified));
  EXPECT_TRUE(e.env.port.messages.empty());
  EXPECT_EQ(DataPaths[fkPortfolio], stored);
}

struct PresOkCase {
  const char* name;
  TPresFlags flags;
  Calls expected;
};

// Settings and Redraw lead to different work after the same save: Settings reapplies the report
// fonts and leaves the entry windows alone, Redraw does the reverse. Reports and the download
// lists are refreshed in both cases.
TEST(PresOptionsHost, OkSavesReappliesFontsAndRefreshesInOrder) {
  const PresOkCase cases[] = {
      {"nothing changed", {}, {}},
      {"settings",
       {.Settings = true},
       {"SaveCategory 1", "ApplyReportFonts", "Port.RefreshReports", "Comp.RefreshReports",
        "Bank.RefreshReports", "Down.RefreshListWindows"}},
      {"redraw only",
       {.Redraw = true},
       {"SaveCategory 1", "Port.RefreshEntryWindows", "Port.RefreshReports",
        "Comp.ReloadEntryWindows", "Comp.RefreshReports", "Bank.RefreshEntryWindows",
        "Bank.RefreshReports", "Down.RefreshListWindows"}},
  };
  for (const auto& c : cases) {
    OptionsEnv e;
    e.pres.Shown();
    e.pres.Flags = c.flags;
    e.pres.Ok();
    EXPECT_EQ(e.services.calls, c.expected) << c.name;
  }
}

TEST(PresOptionsHost, OkRedrawsChartsOnlyWhenTheBackgroundChanged) {
  OptionsEnv e;
  e.pres.Shown();
  e.pres.Flags.Settings = true;
  // Added to the loaded value, so the background differs whatever that value was. The Settings
  // flag is still needed, because OK does nothing when no flag is up.
  ChartDefaults.BackStrength += 10;
  e.pres.Ok();
  // Entry 0 is the save, so the charts are redrawn straight after it. If the list were shorter,
  // at() would throw and fail the test.
  EXPECT_EQ(e.services.calls.at(1), "RedrawChartWindows");
}

TEST(PresOptionsHost, CancelPutsTheBarsBackAndReappliesTheLiveEffects) {
  OptionsEnv e;
  e.pres.Shown();
  const TPresSnapshot before = TPresSnapshot::Take();
  TOptionsMiscPresRules rules(e.pres);
  // These setters act at once, before OK, so Cancel has to undo their effects on screen as well as
  // the stored values.
  rules.SetToolBar(1);
  rules.SetScroll(!MiscPres.Scroll);
  ReportFont.Size = 14;
  // Drops what the live changes logged, leaving only the calls made by Cancel in the list below.
  e.services.calls.clear();
  e.pres.Cancel();
  EXPECT_EQ(TPresSnapshot::Take(), before);
  EXPECT_EQ(
      e.services.calls,
      (Calls{"SetFileBarStyle 0", "SetToolBarStyle 0", "ApplyShowAllSecurities", "ApplySmartScroll",
             "RunHintHandler", "ClearStopLossMarks", "Port.RefreshEntryWindows",
             "Bank.RefreshEntryWindows", "Comp.ReloadEntryWindows", "Down.RefreshListWindows"}));
}

// --- The settings files.

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps the line ends as they are on disc, so two texts are equal only if the bytes
  // are. A file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // Splits at the newline alone: a carriage return stays on its line, and a final newline adds no
  // empty line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The content and the write time of each settings file. Entries are stored in category order and
// looked up by category number, so the numbering has to start at 0 and have no gaps.
struct FilesOnDisc {
  std::vector<std::string> texts;
  std::vector<fs::file_time_type> times;

  static FilesOnDisc Take() {
    FilesOnDisc files;
    for (int category = scOperation; category <= scCosts; ++category) {
      const fs::path path = SetupFile().IniPath(category);
      files.texts.push_back(ReadFile(path));
      // Throws if the file is missing, so the settings files must exist before a snapshot is
      // taken.
      files.times.push_back(fs::last_write_time(path));
    }
    return files;
  }
};

TEST(OptionsSettingsFiles, OkAfterOneMarginChangesExactlyThatKey) {
  OptionsEnv e;
  // Makes the save reach the disc; otherwise the fake would report success and the files would
  // never change.
  e.services.writeSettings = true;
  const FilesOnDisc before = FilesOnDisc::Take();
  e.pres.Shown();
  TOptionsMarginsRules(e.pres).Set(ReportMargins.TopMargin, 3.25);
  e.pres.Ok();
  const FilesOnDisc after = FilesOnDisc::Take();

  const auto old = Lines(before.texts[scPresentation]);
  const auto now = Lines(after.texts[scPresentation]);
  // The loop below indexes both lists by the same number, so a difference in length has to end the
  // test here.
  ASSERT_EQ(old.size(), now.size());
  std::vector<std::string> changed;
  for (std::size_t i = 0; i < old.size(); ++i)
    if (old[i] != now[i]) changed.push_back(now[i]);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].rfind("Top margin=", 0), 0u) << changed[0];
  // The write times show that the other files were not written at all, not even with the same
  // content.
  for (int category : {scOperation, scDownload, scCosts})
    EXPECT_EQ(after.times[category], before.times[category]) << category;
}

TEST(OptionsSettingsFiles, OkWithNoChangeAndCancelAfterChangesWriteNothing) {
  OptionsEnv e;
  e.services.writeSettings = true;
  test::LoadAsCurrent(fkBank, "cash");
  const FilesOnDisc before = FilesOnDisc::Take();

  // First round: each dialog is opened and closed with OK, with nothing changed. The second round
  // reuses the same hosts, changes a folder, a lock and a margin, and cancels.
  e.oper.Shown();
  e.oper.Ok();
  e.pres.Shown();
  e.pres.Ok();

  e.oper.Shown();
  e.pres.Shown();
  bool valid = false;
  TOptionsPathsRules(e.oper).Leave(fkBank, e.env.documents.path().string(), valid);
  TOptionsInfoRules(e.oper).SetLocked(fkBank, true);
  TOptionsMarginsRules(e.pres).Set(ReportMargins.LeftMargin, 1.5);
  e.oper.Cancel();
  e.pres.Cancel();

  // The host still holds the snapshot from when it was last shown, and a fresh one taken from the
  // live settings must equal it.
  EXPECT_EQ(TOperSnapshot::Take(), e.oper.Snapshot());
  EXPECT_EQ(TPresSnapshot::Take(), e.pres.Snapshot());
  const FilesOnDisc after = FilesOnDisc::Take();
  EXPECT_EQ(after.texts, before.texts);
  // Equal texts would not reveal a file rewritten with identical content; the times do.
  EXPECT_EQ(after.times, before.times);
}

}  // namespace
}  // namespace tw
