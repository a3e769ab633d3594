/*
 * Drives the opening of a file handed to the program, from its bare name to the loaded file, the
 * imported prices or the one message that explains a failure. HandedEnv joins the handler to fakes
 * for the host, the Companies import and the user's answers, with real files under a temporary
 * root. Answers are queued before the opening that asks for them, and the tests then compare the
 * recorded calls, the messages, the current file and the bytes on disk. Settings, the names index
 * and callbacks are shared between tests, so a test that changes them sets or clears what it
 * relies on.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "ShellTestEnv.h"
#include "base/FileOps.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "services/OpenWithFile.h"
#include "settings/MasterFiles.h"
#include "settings/OptDownload.h"
#include "shell/HandedFile.h"
#include "shell/ImportLayoutProbe.h"
#include "support/FaultyFileOps.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::GenSwitchEnv;
using test::ReadBytes;
using test::WriteBytes;

// Files handed over from a working directory of their own, with matching
// files off so that each opening touches one kind only.
struct HandedEnv : test::ShellEnv {
  test::FakeHost host;
  // Writes into the same list as the controllers, so one comparison covers the calls of both and
  // their order.
  test::FakeCompImport import{controllers.calls};
  TImportLayoutProbe probe;
  TSelectedList lists;
  // Constructed from host and lists, which must therefore stay declared above it.
  THandedFile handed{host, lists};
  fs::path work = root.path() / "work";

  HandedEnv() {
    MiscOper.MatchingFiles = false;
    fs::create_directories(work);
    handed.Probe = &probe;
  }
  void Open(const std::string& path) { handed.OpenHandedFile(path, true, work); }
  // Contents are listed beside the paths, so a changed byte shows up as well as a new or missing
  // file. Anything but a regular file is listed by path alone; reading the pipe would wait for a
  // writer that never comes.
  std::vector<std::string> Tree() const {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root.path()))
      paths.push_back(entry.path().string() + " " +
                      (entry.is_regular_file() ? ReadBytes(entry.path()) : ""));
    return paths;
  }
};

TEST(HandedFile, ANameIsTakenFromTheWorkingDirectoryThenFromItsKindsFolder) {
  HandedEnv env;
  GenSwitchEnv::PutFile(fkPortfolio, env.work / "Mine.ac7", "here");
  env.Open("Mine.ac7");
  EXPECT_EQ(Current(fkPortfolio).Path, (env.work / "Mine.ac7").string());

  // This name exists in the folder of its kind and not in the working directory, so the second
  // place to look is the one that answers.
  GenSwitchEnv::PutFile(fkBank, env.Normal(fkBank, "Current.ba3"), "there");
  env.Open("Current.ba3");
  EXPECT_EQ(Current(fkBank).Path, env.Normal(fkBank, "Current.ba3").string());
  EXPECT_TRUE(env.port.messages.empty());
  // One pair for each of the two openings.
  EXPECT_EQ(env.host.calls, (std::vector<std::string>{"Busy", "Idle", "Busy", "Idle"}));
}

TEST(HandedFile, AFileThatCannotBeOpenedGivesOneMessageWithItsReasonAndChangesNothing) {
  struct Row {
    const char* name;
    const char* reason;
    int openError;  // the system refuses to open it for reading
  };
  const Row rows[] = {
      {"Nope.ac7", "no such file or folder", 0},
      {"Folder.ac7", "it is a folder, not a file", 0},
      {"Pipe.ac7", "it is a pipe or a device, not a file", 0},  // nothing ever writes to it
      {"Locked.ac7", "permission denied", EACCES},
      {"notes.xyz", "it is not a file that this program can open", 0},
      {"chart.sc1", "it is not a file that this program can open", 0},  // no chart screens yet
  };
  // A new environment for each row, so that the single message and the unloaded Portfolio can only
  // come from the name under test.
  for (const Row& row : rows) {
    HandedEnv env;
    fs::create_directories(env.work / "Folder.ac7");
    ASSERT_EQ(::mkfifo((env.work / "Pipe.ac7").c_str(), 0600), 0);
    GenSwitchEnv::PutFile(fkPortfolio, env.work / "Locked.ac7", "secret");
    WriteBytes(env.work / "notes.xyz", "shopping list\r\n");
    WriteBytes(env.work / "chart.sc1", "screen\r\n");
    const std::vector<std::string> before = env.Tree();
    {
      // With failFrom at 0 the first operation already fails with the row's error; 1000 lies
      // beyond what one opening uses, so the other rows run undisturbed. The block ends the
      // replacement before the results are checked.
      test::FaultyFileOps refusing;
      refusing.failFrom = row.openError ? 0 : 1000;
      refusing.error = row.openError;
      ScopedFileOps scoped(refusing);
      env.Open(row.name);
    }
    ASSERT_EQ(env.port.messages.size(), 1u) << row.name;
    const MessageRequest& message = env.port.messages[0];
    EXPECT_EQ(message.heading, "Cannot Open File");
    EXPECT_NE(message.text.find((env.work / row.name).string()), std::string::npos) << row.name;
    EXPECT_NE(message.text.find(row.reason), std::string::npos) << message.text;
    EXPECT_FALSE(Current(fkPortfolio).Loaded) << row.name;
    EXPECT_EQ(env.Tree(), before) << row.name;
  }
}

TEST(HandedFile, APortfolioHandedOverAModifiedOneAsksFirstAndCancelKeepsTheOld) {
  HandedEnv env;
  env.Load(fkPortfolio, "Smith.ac7");
  env.Modify(fkPortfolio, "unsaved");
  GenSwitchEnv::PutFile(fkPortfolio, env.work / "Jones.ac7", "other");
  env.port.QueueAnswer(mrCancel);
  // A full path this time, which does not need the working directory.
  env.Open((env.work / "Jones.ac7").string());
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Save Current Portfolio File");
  EXPECT_EQ(Current(fkPortfolio).Name, "Smith");
  // Cancel must leave the document as it was, its unsaved text and its modified state included,
  // and not just the name.
  EXPECT_EQ(env.docs.contents[fkPortfolio], "unsaved");
  EXPECT_FALSE(Current(fkPortfolio).Saved);
}

TEST(HandedFile, SlashAAndAnEmptyNameAreNoFileNames) {
  HandedEnv env;
  env.Open("/A");
  env.Open("");
  EXPECT_TRUE(env.port.messages.empty());
  // Not even "Busy" is recorded: such arguments are dropped before the host is told of an opening.
  EXPECT_TRUE(env.host.calls.empty());
}

// A price history in the first import layout, named by its code.
void PutHistory(const fs::path& path) {
  WriteBytes(path, "02Apr13,101.5\r\n03Apr13,102\r\n04Apr13,99.25\r\n");
}

TEST(HandedFile, APriceHistoryAsksAboutTheModifiedCompaniesFileBeforeAnythingElse) {
  HandedEnv env;
  env.handed.CompImport = &env.import;
  env.Load(fkCompanies, "Shares.pr7");
  env.Modify(fkCompanies, "unsaved");
  PutHistory(env.work / "ABC.csv");
  // Loading and modifying the file have left calls of their own in the list. Once it is emptied,
  // the check at the end proves that neither the import nor a controller was reached before the
  // question was answered.
  env.controllers.calls.clear();
  env.port.QueueAnswer(mrCancel);
  env.Open("ABC.csv");
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Save Current Companies File");
  EXPECT_EQ(Current(fkCompanies).Name, "Shares");
  EXPECT_TRUE(env.controllers.calls.empty());
}

TEST(HandedFile, AHistoryOfAnUnknownCodeGoesIntoTempWhichTheSafeSaveReplaces) {
  HandedEnv env;
  env.handed.CompImport = &env.import;
  GenSwitchEnv::PutFile(fkCompanies, env.Normal(fkCompanies, "temp.pr7"), "left over");
  PutHistory(env.work / "ABC.csv");
  // Makes the save of the new "temp" fail, to show that the old file is not emptied or removed
  // before its replacement has been written.
  env.docs.refuse[fkCompanies] = TStatus::Of(StatusCode::Refused, "a text holds a line break");
  std::vector<int> pages;
  // The callback refers to the local vector and is taken off right after the opening; left in
  // place it would point to a vector that is gone once the test returns.
  GenSwitch().OnShowKindPage = [&pages](int kind) { pages.push_back(kind); };
  env.Open("ABC.csv");
  GenSwitch().OnShowKindPage = {};
  ASSERT_FALSE(pages.empty());
  // The save failed: the earlier "temp" file is still whole.
  EXPECT_EQ(GenSwitchEnv::ContentsOf(fkCompanies, env.Normal(fkCompanies, "temp.pr7")),
            "left over");
  EXPECT_EQ(Current(fkCompanies).Name, "temp");
  EXPECT_EQ(Current(fkCompanies).Description, "Temporary file");
  const std::vector<std::string>& calls = env.controllers.calls;
  // The call lists the name and then the code. Nothing is known about this code, so it serves as
  // the name too; for a known one the test below expects "Aldermore ALD".
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Import.CopyPrices ABC ABC"), calls.end());
  EXPECT_EQ(calls.back(), "Import.PlotPriceChart ABC");
  EXPECT_EQ(pages.back(), fkScreen) << "the speed bar turns to the charts";

  // Again, with the unsaved "temp" let go: the new one takes its place.
  env.docs.refuse.erase(fkCompanies);
  // "temp" is now the current file and still unsaved, so opening the history asks about it first.
  // No lets it go, and as saving works again the empty new file replaces "left over".
  env.port.QueueAnswer(mrNo);
  env.Open("ABC.csv");
  EXPECT_EQ(GenSwitchEnv::ContentsOf(fkCompanies, env.Normal(fkCompanies, "temp.pr7")), "");
}

// The history is named by its code: the Companies file holding the code
// takes it whether or not downloads match by code, even with no data
// source to name the code and no price yet in that file.
TEST(HandedFile, AHistoryGoesToTheCompaniesFileThatHoldsItsCode) {
  for (const bool byCode : {false, true}) {
    SCOPED_TRACE(byCode ? "matching by code" : "matching by name");
    HandedEnv env;
    env.handed.CompImport = &env.import;
    MiscDown.UpdateByCode = byCode;
    MasterFiles.CurrentSource = 0;
    GenSwitchEnv::PutFile(fkCompanies, env.Normal(fkCompanies, "General.pr7"), "names only");
    // The index is shared by the tests, so it is emptied before the two names go in and again at
    // the end of each round; a leftover code could send another test's history to the wrong file.
    NamesIndex().Clear();
    // Two companies in one file, so that finding the file is not enough: the code must also pick
    // Aldermore and not Barclays.
    for (const auto& [name, code] : {std::pair{"Barclays", "BRC"}, std::pair{"Aldermore", "ALD"}})
      NamesIndex().AddRecord({"General", name, code});
    NamesIndex().SortByName();
    PutHistory(env.work / "ALD.csv");
    env.Open("ALD.csv");
    EXPECT_EQ(Current(fkCompanies).Name, "General");
    const std::vector<std::string>& calls = env.controllers.calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Import.CopyPrices Aldermore ALD"),
              calls.end());
    EXPECT_TRUE(env.port.messages.empty());
    NamesIndex().Clear();
  }
}

// "temp" is a scratch file the next unknown code's history replaces: the
// user is told once, and only when prices went into it.
TEST(HandedFile, AHistoryPutIntoTempSaysSoOnce) {
  for (const bool stored : {true, false}) {
    HandedEnv env;
    env.handed.CompImport = &env.import;
    env.import.stores = stored;
    // With an empty index the code is unknown, which sends the history to "temp".
    NamesIndex().Clear();
    PutHistory(env.work / "ALD.csv");
    env.Open("ALD.csv");
    EXPECT_EQ(Current(fkCompanies).Name, "temp");
    // "temp" becomes the current file in both rounds, but the message depends on prices having
    // been stored: one message if they were, none if not.
    ASSERT_EQ(env.port.messages.size(), stored ? 1u : 0u);
    if (!stored) continue;
    EXPECT_EQ(env.port.messages[0].heading, "Prices in Temporary File");
    EXPECT_NE(env.port.messages[0].text.find("[ALD]"), std::string::npos);
    EXPECT_NE(env.port.messages[0].text.find("next price history"), std::string::npos);
  }
}

TEST(HandedFile, WithoutTheCompaniesImportAHistoryCannotBeOpened) {
  // CompImport is not set here, and the history is turned down with the same heading as a file
  // that cannot be read.
  HandedEnv env;
  PutHistory(env.work / "ABC.csv");
  env.Open("ABC.csv");
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Cannot Open File");
}

TEST(HandedFile, AChartScreenIsPlottedOnlyWhileTheCompaniesSideOffersCharts) {
  for (const bool charts : {false, true}) {
    HandedEnv env;
    env.import.charts = charts;
    env.handed.CompImport = &env.import;
    WriteBytes(env.work / "chart.sc1", "screen\r\n");
    env.Open("chart.sc1");
    // An import that is present but offers no charts still refuses: one message and no call. With
    // charts there is no message, and the plot call is the only one recorded.
    EXPECT_EQ(env.port.messages.size(), charts ? 0u : 1u);
    EXPECT_EQ(env.controllers.calls,
              charts ? std::vector<std::string>{"Import.PlotScreenFile chart.sc1"}
                     : std::vector<std::string>{});
  }
}

// A downloaded price file is updated from unattended; only an update that
// ran to its end closes the program, and the close asks about modified
// files as File | Exit does, whatever it answers.
TEST(HandedFile, ADownloadedPriceFileClosesTheProgramOnlyAfterItsUpdateRan) {
  using Calls = std::vector<std::string>;
  // CloseDownloadList and the host's Close appear only in the updated rows. Close comes after
  // Idle, when the opening itself is over. The first two rows expect the same calls, so a refused
  // close is neither repeated nor followed by anything else.
  const struct {
    const char* what;
    bool updated;
    bool closeAccepted;
    Calls down;
    Calls host;
  } cases[] = {
      {"updated, closed",
       true,
       true,
       {"Down.ShowDownloadList 2", "Down.UpdateFromFile 2", "Down.CloseDownloadList 2"},
       {"Busy", "Idle", "Close"}},
      {"updated, the close cancelled",
       true,
       false,
       {"Down.ShowDownloadList 2", "Down.UpdateFromFile 2", "Down.CloseDownloadList 2"},
       {"Busy", "Idle", "Close"}},
      {"not updated (not started, failed or cancelled)",
       false,
       true,
       {"Down.ShowDownloadList 2", "Down.UpdateFromFile 2"},
       {"Busy", "Idle"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HandedEnv env;
    env.gen.DownSwitch = &env.down;
    env.down.fileUpdated = c.updated;
    env.host.closeAccepted = c.closeAccepted;
    // The 2 is handed on unchanged and comes back at the end of each recorded Down call.
    env.handed.ImportDownloadedFile((env.work / "050413.txt").string(), 2, true);
    EXPECT_EQ(env.controllers.calls, c.down);
    EXPECT_EQ(env.host.calls, c.host);
    // The close must be an attended one, or the questions about modified files would be passed
    // over.
    EXPECT_FALSE(env.host.closedUnattended);
    // Batch mode must be off again however the update ended, since the program may stay open
    // afterwards.
    EXPECT_FALSE(BatchMode);
  }
}

}  // namespace
}  // namespace tw
