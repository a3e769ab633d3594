#include <gtest/gtest.h>

#include "base/ScriptedUiPort.h"
#include "download/DialupDlg.h"
#include "download/DialupDownloads.h"
#include "download/FakeDialLine.h"
#include "download/PollRunHost.h"
#include "download/ThreadServer.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

class DialupDlgTest : public testing::Test {
 protected:
  DialupDlgTest() {
    sources.Count = 1;
    TMasterFile& s = sources.Sources[1];
    s.WebSite = server.Origin();
    s.Location = "[URL]/login";
    s.PricesLocation = "[URL]/prices";
    s.Path = dir.path().string();
    s.User = "jo";
  }

  test::TempDir dir;
  test::ThreadServer server{"15Mar13\r\n", {"/prices/gone.csv"}};
  ScriptedUiPort ui;
  TMasterFiles sources;
  TOptInternet connection;
  TPollDriver driver;
  THttpFetch fetch{driver};
  TAlwaysOnLine line;
  TPollRunHost host{driver};
  test::ScriptedPrompt prompt;
  TDialupDlg dialup{host, line, fetch, &prompt, connection, sources};
};

TEST_F(DialupDlgTest, ALoginTypedForARunThatSucceedsIsKeptAsTheUserChose) {
  for (bool save : {false, true}) {
    prompt.answers.push_back({TPromptAnswer::Outcome::Ok, "jo2", "typed", save});
    sources.Sources[1].User = "jo";
    sources.Sources[1].Password.clear();
    const TDownloadOutcome outcome = dialup.DownloadPriceFile(1, "15032013.csv");
    EXPECT_FALSE(outcome.Failed) << outcome.Reason;
    EXPECT_TRUE(outcome.CredentialsChanged);
    EXPECT_EQ(sources.Sources[1].User, "jo2");
    EXPECT_EQ(sources.Sources[1].Password, save ? "typed" : "");
  }
  EXPECT_EQ(prompt.asked.size(), 2u);
}

TEST_F(DialupDlgTest, AFailedRunKeepsNoLoginAndSaysWhy) {
  prompt.answers.push_back({TPromptAnswer::Outcome::Ok, "jo2", "typed", true});
  const TDownloadOutcome outcome = dialup.DownloadPriceFiles(1, {"15032013.csv", "gone.csv"});
  EXPECT_TRUE(outcome.Failed);
  EXPECT_FALSE(outcome.CredentialsChanged);
  EXPECT_EQ(sources.Sources[1].User, "jo");
  EXPECT_NE(outcome.Reason.find("1 of the 2 files"), std::string::npos) << outcome.Reason;
  EXPECT_EQ(test::ReadBytes(dir / "15032013.csv"), "15Mar13\r\n");
  ASSERT_EQ(ui.messages.size(), 1u) << "the summary, for the one watching";
}

TEST_F(DialupDlgTest, TheFilesTheServerDoesNotHaveAreNamedOnlyWhenTheyAreAllThatFailed) {
  sources.Sources[1].Password = "kept";
  struct Case {
    std::vector<std::string> files;
    std::vector<std::string> notFound;
  };
  const Case cases[] = {
      {{"15032013.csv", "gone.csv", "18032013.csv"}, {"gone.csv"}},
      {{"gone.csv", "../18032013.csv"}, {}},  // a name refused is another failure
      {{"19032013.csv"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files.front() + " and " + std::to_string(c.files.size() - 1) + " more");
    const TDownloadOutcome outcome = dialup.DownloadPriceFiles(1, c.files);
    EXPECT_EQ(outcome.Failed, c.files.size() > 1);
    EXPECT_EQ(outcome.NotFound, c.notFound);
  }
  EXPECT_EQ(test::ReadBytes(dir / "18032013.csv"), "15Mar13\r\n") << "the day after one missing";
  EXPECT_TRUE(prompt.asked.empty());
}

// A complete update reads the days that arrived and tells the days the
// server does not have in its one summary: a download whose only failures
// were such days closes as on success, with no message and no wait for
// Cancel. Any other failure, and a download for a caller that does not
// pass missing days over, still stops with its message and waits.
TEST_F(DialupDlgTest, DaysTheServerDoesNotHaveCloseTheRunAsOnSuccessOnlyWhenPassedOver) {
  sources.Sources[1].Password = "kept";
  TDialupDownloads downloads(dialup);
  struct Case {
    bool skipsMissingDays;
    std::vector<std::string> files;
    std::vector<std::string> notFound;
    const char* heading;  // of the download's own message; empty: none
  };
  const Case cases[] = {
      {true, {"15032013.csv", "gone.csv", "18032013.csv"}, {"gone.csv"}, ""},
      {true, {"gone.csv"}, {"gone.csv"}, ""},
      {true, {"gone.csv", "../18032013.csv"}, {}, "Download Unsuccessful"},
      {false,
       {"15032013.csv", "gone.csv", "18032013.csv"},
       {"gone.csv"},
       "Download Partially Unsuccessful"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files.front() + " and " + std::to_string(c.files.size() - 1) + " more" +
                 (c.skipsMissingDays ? ", passed over" : ""));
    ui.messages.clear();
    const TMissingDays missing = c.skipsMissingDays ? TMissingDays::Skip : TMissingDays::Fail;
    const TDownloadOutcome outcome = c.files.size() == 1
                                         ? downloads.PriceFile(1, c.files[0], missing)
                                         : downloads.PriceFiles(1, c.files, missing);
    EXPECT_TRUE(outcome.Failed);
    EXPECT_EQ(outcome.NotFound, c.notFound);
    const std::string log = test::ReadBytes(dir / "download.log");
    // The host here presses Cancel for a run that stopped to wait for it.
    EXPECT_EQ(log.find("Web: Cancel button clicked") != std::string::npos, *c.heading != 0) << log;
    if (*c.heading) {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].heading, c.heading);
    } else {
      EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].heading;
      EXPECT_NE(log.find("Web: Not on the server, passed over: gone.csv\r\n"), std::string::npos)
          << log;
      EXPECT_NE(outcome.Reason.find("gone.csv"), std::string::npos) << outcome.Reason;
    }
  }
}

TEST_F(DialupDlgTest, NothingIsFetchedWithoutAFileAndConnectingHereDialsNothing) {
  EXPECT_FALSE(dialup.Download(0, dkPrices, "", {}).Failed);
  EXPECT_TRUE(server.Paths().empty());
  connection.NeverDial = false;
  const TConnectOutcome connected = dialup.Connect(dir.path());
  EXPECT_FALSE(connected.Failed);
  EXPECT_FALSE(connected.AlreadyConnected);
  EXPECT_NE(test::ReadBytes(dir / "connect.log")
                .find("Con: Connection is always on. Assume already connected."),
            std::string::npos);
}

}  // namespace
}  // namespace tw
