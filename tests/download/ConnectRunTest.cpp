#include <gtest/gtest.h>

#include "base/ScriptedUiPort.h"
#include "download/ConnectRun.h"
#include "download/FakeDialLine.h"
#include "download/LogText.h"
#include "support/GoldenCases.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using test::FakeDialLine;

TOptInternet DialUpConnection(int attempts, int delay) {
  TOptInternet connection;
  connection.Server = "Office line";
  connection.NeverDial = false;
  connection.User = "jo";
  connection.Password = "line-secret";
  connection.Attempts = attempts;
  connection.Delay = delay;
  return connection;
}

// Delivers the line's states and ticks once a "second" until the run
// finishes or the ticks run out; nothing waits.
void Drive(TRun& run, FakeDialLine& line, int ticks = 40) {
  run.Begin();
  for (int i = 0; i < ticks && !run.Finished(); ++i) {
    while (line.Pump()) {
    }
    if (!run.Finished()) run.Tick();
  }
}

class ConnectRunTest : public testing::Test {
 protected:
  test::TempDir dir;
  ScriptedUiPort ui;
  FakeDialLine line;
  test::ScriptedPrompt prompt;
};

TEST_F(ConnectRunTest, ABusyLineIsDialledTheAttemptsGivenWithTheDelayBetween) {
  TConnectRun run(line, &prompt, DialUpConnection(3, 4), dir.path());
  Drive(run, line);
  EXPECT_EQ(line.dialledWith.size(), 3u);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Cannot Connect");
  EXPECT_EQ(ui.messages[0].text, "Could not connect to Office line\r\r[After 3 attempts]");
  EXPECT_FALSE(run.Finished()) << "the dialog stays open until Cancel";
  run.Cancel();
  EXPECT_FALSE(run.Connected());
  test::CompareGolden(test::FixturePath("download-logs/connect-busy.log"),
                      test::MaskedLog(dir / "connect.log"));
}

TEST_F(ConnectRunTest, ARefusedLoginIsNotRedialledButAskedAgain) {
  line.outcomes = {FakeDialLine::Refused(), FakeDialLine::Connects()};
  prompt.answers.push_back({TPromptAnswer::Outcome::Ok, "jo", "typed-secret", false});
  TConnectRun run(line, &prompt, DialUpConnection(5, 4), dir.path());
  Drive(run, line);
  ASSERT_TRUE(run.Finished());
  EXPECT_TRUE(run.Connected());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Access Denied");
  ASSERT_EQ(prompt.asked.size(), 1u);
  EXPECT_EQ(prompt.asked[0].TargetLabel, "Connection:");
  EXPECT_EQ(prompt.asked[0].User, "jo");
  ASSERT_EQ(line.dialledWith.size(), 2u);
  EXPECT_EQ(line.dialledWith[1].Password, "typed-secret");
  // Typed but not to be saved: kept for the entry without its password.
  ASSERT_EQ(line.kept.size(), 1u);
  EXPECT_FALSE(line.kept[0].second);
  const std::string log = test::ReadBytes(dir / "connect.log");
  EXPECT_EQ(log.find("Waiting for"), std::string::npos);
  EXPECT_NE(log.find("Con: Cannot connect to Office line"), std::string::npos);
  EXPECT_EQ(log.find("secret"), std::string::npos);
}

TEST_F(ConnectRunTest, WhatNeedsNoDiallingConnectsAtOnce) {
  const struct {
    bool neverDial, useProxy;
    std::optional<std::string> active;
    const char* status;
  } cases[] = {
      {true, false, std::nullopt, "Con: Never dial. Assume already connected."},
      {false, true, std::nullopt, "Con: Connected to proxy server proxy.test:3128"},
      {false, true, "Office line", "Con: Already connected. Do not use proxy"},
      {true, false, "Office line", "Con: Already connected to Office line"},
  };
  for (const auto& c : cases) {
    FakeDialLine quiet;
    quiet.active = c.active;
    TOptInternet connection = DialUpConnection(5, 4);
    connection.NeverDial = c.neverDial;
    connection.UseProxy = c.useProxy;
    connection.ProxyAddress = "proxy.test";
    connection.ProxyPort = "3128";
    TConnectRun run(quiet, &prompt, connection, dir.path());
    Drive(run, quiet);
    EXPECT_TRUE(run.Connected()) << c.status;
    EXPECT_TRUE(quiet.dialledWith.empty()) << c.status;
    const auto& lines = run.Log.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.status), lines.end()) << c.status;
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ConnectRunTest, NoAttemptsStillDialsOnceAndUnattendedAsksNothing) {
  TConnectRun run(line, nullptr, DialUpConnection(0, 4), dir.path());
  Drive(run, line);
  EXPECT_EQ(line.dialledWith.size(), 1u);
  EXPECT_TRUE(run.Finished()) << "unattended, giving up ends the run";
  EXPECT_TRUE(ui.messages.empty());

  FakeDialLine noLogin;
  TOptInternet connection = DialUpConnection(3, 4);
  connection.Password.clear();
  TConnectRun asking(noLogin, nullptr, connection, dir.path());
  Drive(asking, noLogin);
  EXPECT_TRUE(asking.Finished());
  EXPECT_TRUE(noLogin.dialledWith.empty());
  EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(ConnectRunTest, ADialThatCannotStartCountsAsAFailedAttempt) {
  line.outcomes = {{633, {}}, FakeDialLine::Connects()};
  TConnectRun run(line, &prompt, DialUpConnection(2, 1), dir.path());
  Drive(run, line);
  EXPECT_TRUE(run.Connected());
  EXPECT_EQ(line.dialledWith.size(), 2u);
}

TEST(ConnectProcedure, ADroppedConnectionIsNoticedByTheFiveSecondCheck) {
  FakeDialLine line;
  line.outcomes = {FakeDialLine::Connects()};
  std::vector<std::string> shown;
  TConnectProcedure procedure(
      line, nullptr, TConnectTexts::ForDownload(), DialUpConnection(1, 1),
      {[&](const std::string& s) { shown.push_back(s); }, [](const std::string&) {}, [] {}, [] {}});
  procedure.Start();
  line.Pump();
  ASSERT_TRUE(procedure.LineAlive());
  EXPECT_TRUE(procedure.DialledByUs());
  line.status = kConnectionGone;
  for (int i = 0; i < 4; ++i) procedure.Tick();
  EXPECT_TRUE(procedure.LineAlive()) << "checked every five seconds only";
  procedure.Tick();
  EXPECT_FALSE(procedure.LineAlive());
  EXPECT_EQ(line.hangUps, 1);
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Connection closed"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Dialling..."), shown.end());
}

}  // namespace
}  // namespace tw
