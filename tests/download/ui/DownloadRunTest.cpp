#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "base/ScriptedUiPort.h"
#include "download/DialupDlg.h"
#include "download/DownloadRun.h"
#include "download/FakeDialLine.h"
#include "download/LogText.h"
#include "download/ui/FolderText.h"
#include "download/ui/LocalServer.h"
#include "download/ui/QtFetchDriver.h"
#include "download/ui/QtRunHost.h"
#include "download/ui/TestCertificates.h"
#include "support/GoldenCases.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::LocalServer;
using test::TReply;
using test::TServedRequest;

// Every file under the folder, read whole.
std::string AllBytesUnder(const fs::path& folder) {
  std::string all;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) all += test::ReadBytes(entry.path()) + "\n";
  return all;
}

class DownloadRunTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    certsFolder_ = new test::TempDir;
    certs_ = test::MakeTestCertificates(certsFolder_->path());
  }
  static void TearDownTestSuite() {
    delete certsFolder_;
    certsFolder_ = nullptr;
  }

  DownloadRunTest() {
    limits.MaxBytes = 64 << 10;
    limits.ConnectTimeout = 2s;
    // Long enough for a machine under load; the slow server's test lowers it.
    limits.StallTimeout = 5s;
    fetch = std::make_unique<THttpFetch>(driver, limits, certs_.authority);
    source.WebSite = server.Origin();
    source.PricesLocation = "[URL]/prices";
    source.NamesLocation = "../names";
    source.Path = dir.path().string();
    source.User = "jo";
    source.Password = "right";
    source.PriceFile.Extension = "csv";
    server.handler = [](const TServedRequest& r) { return TReply::Ok("prices of " + r.target); };
  }

  // Runs until the run ends or stops on a failure (then closes it); the
  // loop waits for the servers' and the fetcher's events only.
  void Drive(TDownloadRun& run) {
    run.Begin();
    QElapsedTimer timer;
    timer.start();
    while (!run.Stopped() && timer.elapsed() < 20000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_TRUE(run.Stopped()) << "the run did not end";
    run.Close();
  }

  std::unique_ptr<TDownloadRun> Run(std::vector<std::string> files, bool attended = true,
                                    int kind = dkPrices) {
    auto run =
        std::make_unique<TDownloadRun>(line, *fetch, attended ? &prompt : nullptr, connection,
                                       source, kind, std::move(files), environment);
    run->Log.OnLine = [this](const std::string& line) { shown.push_back(line); };
    Drive(*run);
    return run;
  }

  void ExpectNoStagingFile() {
    for (const std::string& name : test::FolderNames(dir.path()))
      EXPECT_FALSE(name.ends_with(".tmp")) << name;
  }

  std::string Log() {
    return test::Replaced(
        test::Replaced(test::MaskedLog(dir / "download.log"), server.Origin(), "<server>"),
        dir.path().string(), "<folder>");
  }

  static inline test::TempDir* certsFolder_ = nullptr;
  static inline test::TTestCertificates certs_;

  test::TempDir dir;
  ScriptedUiPort ui;
  TQtFetchDriver driver;
  TFetchLimits limits;
  std::unique_ptr<THttpFetch> fetch;
  TAlwaysOnLine line;
  test::ScriptedPrompt prompt;
  LocalServer server;
  TMasterFile source;
  TOptInternet connection;
  TEnvironment environment = [](const char*) -> const char* { return nullptr; };
  std::vector<std::string> shown;
};

TEST_F(DownloadRunTest, EachFileArrivesUnderItsNameAndTheLogSaysSo) {
  test::WriteBytes(dir / "18032013.csv", "old");
  const auto run = Run({"15032013.csv", "18032013.csv"});
  EXPECT_TRUE(run->AllArrived());
  EXPECT_TRUE(run->FailureReason().empty());
  EXPECT_EQ(test::ReadBytes(dir / "15032013.csv"), "prices of /prices/15032013.csv");
  EXPECT_EQ(test::ReadBytes(dir / "18032013.csv"), "prices of /prices/18032013.csv");
  ASSERT_EQ(server.requests.size(), 2u);
  const TServedRequest& asked = server.requests[0];
  EXPECT_EQ(asked.method, "GET");
  EXPECT_EQ(asked.Header("user-agent"), THttpFetch::kUserAgent);
  EXPECT_EQ(asked.Header("accept"), THttpFetch::kAccept);
  EXPECT_EQ(asked.Header("accept-encoding"), "");
  EXPECT_TRUE(ui.messages.empty());
  ExpectNoStagingFile();
  test::CompareGolden(test::FixturePath("download-logs/download-two-files.log"), Log());
}

TEST_F(DownloadRunTest, AMissingSecondFileLeavesTheFirstAndTheOldSecond) {
  test::WriteBytes(dir / "18032013.csv", "old");
  server.handler = [](const TServedRequest& r) {
    return r.target.ends_with("18032013.csv") ? TReply::Status(404, "Not Found")
                                              : TReply::Ok("new");
  };
  const auto run = Run({"15032013.csv", "18032013.csv"});
  EXPECT_FALSE(run->AllArrived());
  EXPECT_EQ(test::ReadBytes(dir / "15032013.csv"), "new");
  EXPECT_EQ(test::ReadBytes(dir / "18032013.csv"), "old");
  EXPECT_EQ(run->NotFound(), std::vector<std::string>{"18032013.csv"});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Download Partially Unsuccessful");
  EXPECT_NE(ui.messages[0].text.find("File:     18032013.csv\rError:   404 Not Found\r\r"
                                     "1 of the 2 files has not been successfully downloaded."),
            std::string::npos)
      << ui.messages[0].text;
  EXPECT_NE(ui.messages[0].text.find("That is unlikely to be the problem."), std::string::npos);
  ExpectNoStagingFile();
  test::CompareGolden(test::FixturePath("download-logs/download-second-missing.log"), Log());
}

TEST_F(DownloadRunTest, OneFileThatFailsIsTheFile) {
  server.handler = [](const TServedRequest&) { return TReply::Status(500, "Server Error"); };
  const auto run = Run({"15032013.csv"});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Download Unsuccessful");
  EXPECT_NE(ui.messages[0].text.find("The file has not been"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "15032013.csv"));
  EXPECT_TRUE(run->NotFound().empty()) << "only a missing file is not found";
}

TEST_F(DownloadRunTest, ARefusedLoginAsksAgainAndTheNewLoginIsKeptForTheRun) {
  source.Location = "[URL]/login";
  source.Password = "wrong";
  const std::string good = "Basic " + QByteArray("jo:right").toBase64().toStdString();
  server.handler = [good](const TServedRequest& r) {
    if (r.Header("authorization") != good) return TReply::Status(401, "Unauthorized");
    return TReply::Ok("ok " + r.target);
  };
  ui.QueueAnswer(mrYes);
  prompt.answers.push_back({TPromptAnswer::Outcome::Ok, "jo", "right", true});
  const auto run = Run({"15032013.csv"});
  EXPECT_TRUE(run->AllArrived()) << test::ReadBytes(dir / "download.log");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Login Failed");
  ASSERT_EQ(prompt.asked.size(), 1u);
  EXPECT_EQ(prompt.asked[0].TargetLabel, "WebSite:");
  EXPECT_EQ(prompt.asked[0].TimeoutMinutes, 2);
  EXPECT_EQ(run->WebLogin().Password, "right");
  EXPECT_TRUE(run->SaveWebPassword());
  ASSERT_EQ(server.requests.size(), 3u);
  EXPECT_EQ(server.requests[2].Header("authorization"), good);
  const std::string log = test::ReadBytes(dir / "download.log");
  EXPECT_NE(log.find("Web: Login failed: 401 Unauthorized"), std::string::npos);
  EXPECT_NE(log.find("unencrypted"), std::string::npos);
}

TEST_F(DownloadRunTest, WithoutALoginPageNoLoginIsAsked) {
  const auto run = Run({"15032013.csv"});
  ASSERT_EQ(server.requests.size(), 1u);
  EXPECT_EQ(server.requests[0].target, "/prices/15032013.csv");
}

TEST_F(DownloadRunTest, RedirectionsAreFollowedFiveTimesAtMost) {
  for (int hops : {5, 6}) {
    server.requests.clear();
    server.handler = [this, hops](const TServedRequest& r) {
      const int n = static_cast<int>(server.requests.size());
      return n <= hops ? TReply::Redirect("/hop" + std::to_string(n)) : TReply::Ok("landed");
    };
    test::WriteBytes(dir / "15032013.csv", "old");
    const auto run = Run({"15032013.csv"}, false);
    EXPECT_EQ(run->AllArrived(), hops == 5) << hops;
    EXPECT_EQ(test::ReadBytes(dir / "15032013.csv"), hops == 5 ? "landed" : "old");
    if (hops == 6)
      EXPECT_NE(run->FailureReason().find("redirected more than 5"), std::string::npos);
  }
  ExpectNoStagingFile();
}

TEST_F(DownloadRunTest, NoLoginReachesAnotherOrigin) {
  LocalServer other;
  other.handler = [](const TServedRequest&) { return TReply::Ok("elsewhere"); };
  // A redirection off the web site, and a download location on another host.
  server.handler = [&](const TServedRequest&) { return TReply::Redirect(other.Url("/f")); };
  auto run = Run({"15032013.csv"});
  EXPECT_TRUE(run->AllArrived());
  EXPECT_FALSE(server.requests[0].Header("authorization").empty());
  source.PricesLocation = other.Url("/prices");
  run = Run({"18032013.csv"});
  EXPECT_TRUE(run->AllArrived());
  ASSERT_EQ(other.requests.size(), 2u);
  for (const TServedRequest& r : other.requests) EXPECT_EQ(r.Header("authorization"), "");
}

TEST_F(DownloadRunTest, AnHttpsRunNeverFollowsARedirectionToHttpOrAFile) {
  LocalServer secure(certs_.signedServer);
  source.WebSite = secure.Origin();
  for (const std::string& to : {server.Url("/plain"), std::string("file:///etc/passwd")}) {
    secure.handler = [to](const TServedRequest&) { return TReply::Redirect(to); };
    const auto run = Run({"15032013.csv"}, false);
    EXPECT_FALSE(run->AllArrived()) << to;
    EXPECT_NE(run->FailureReason().find("not allowed"), std::string::npos) << run->FailureReason();
  }
  EXPECT_TRUE(server.requests.empty());
  EXPECT_FALSE(fs::exists(dir / "15032013.csv"));
  ExpectNoStagingFile();
}

TEST_F(DownloadRunTest, AFailedTransferKeepsTheOldFileAndSaysWhy) {
  LocalServer refused;
  const std::string refusedOrigin = refused.Origin();
  const struct {
    const char* what;
    std::function<TReply()> reply;
    std::string webSite;
    const char* reason;
  } cases[] = {
      {"short body",
       [] {
         TReply r = TReply::Ok(std::string(5000, 'x'));
         r.sendOnly = 1200;
         return r;
       },
       {},
       "the file ends early: 1,200 of 5,000 bytes"},
      {"slow server",
       [] {
         TReply r;
         r.hang = true;
         return r;
       },
       {},
       "no data came for 1 second"},
      {"over the limit without a length",
       [] {
         TReply r = TReply::Ok(std::string(100 << 10, 'x'));
         r.announceLength = false;
         return r;
       },
       {},
       "the file is larger than 65,536 bytes"},
      {"empty", [] { return TReply::Ok(""); }, {}, "the server sent an empty file"},
      {"refused port", [] { return TReply::Ok("x"); }, "http://127.0.0.1:1",
       "cannot reach 127.0.0.1:1: it refused the connection"},
      {"unknown host", [] { return TReply::Ok("x"); }, "http://unknown-host.invalid",
       "cannot reach unknown-host.invalid: its name could not be looked up"},
  };
  limits.StallTimeout = 300ms;
  fetch = std::make_unique<THttpFetch>(driver, limits, certs_.authority);
  for (const auto& c : cases) {
    test::WriteBytes(dir / "15032013.csv", "old");
    server.handler = [&c](const TServedRequest&) { return c.reply(); };
    source.WebSite = c.webSite.empty() ? server.Origin() : c.webSite;
    const auto run = Run({"15032013.csv"}, false);
    EXPECT_FALSE(run->AllArrived()) << c.what;
    EXPECT_NE(run->FailureReason().find(c.reason), std::string::npos)
        << c.what << ": " << run->FailureReason();
    EXPECT_EQ(test::ReadBytes(dir / "15032013.csv"), "old") << c.what;
    ExpectNoStagingFile();
  }
  EXPECT_TRUE(ui.messages.empty()) << "unattended runs ask nothing";
}

TEST_F(DownloadRunTest, CancelAbortsTheTransferAndAsksForNothingMore) {
  test::WriteBytes(dir / "15032013.csv", "old");
  server.handler = [](const TServedRequest&) {
    TReply r = TReply::Ok(std::string(20000, 'x'));
    r.sendOnly = 3000;
    r.holdOpen = true;
    return r;
  };
  TDownloadRun run(line, *fetch, &prompt, connection, source, dkPrices,
                   {"15032013.csv", "18032013.csv", "19032013.csv"}, environment);
  run.View.Progress = [&](std::int64_t received, std::int64_t, const std::string&) {
    if (received > 0) run.Cancel();
  };
  Drive(run);
  EXPECT_TRUE(run.Finished());
  EXPECT_FALSE(run.AllArrived());
  EXPECT_EQ(server.requests.size(), 1u);
  EXPECT_EQ(test::ReadBytes(dir / "15032013.csv"), "old");
  EXPECT_EQ(test::FolderNames(dir.path()),
            (std::vector<std::string>{"15032013.csv", "download.log"}));
  EXPECT_NE(test::ReadBytes(dir / "download.log").find("Web: Cancel button clicked"),
            std::string::npos);
}

TEST_F(DownloadRunTest, OnlyCertificatesOfATrustedAuthorityForTheHostAreAccepted) {
  LocalServer trusted(certs_.signedServer);
  source.WebSite = trusted.Origin();
  EXPECT_TRUE(Run({"15032013.csv"}, false)->AllArrived());
  const struct {
    test::TTlsIdentity identity;
    const char* reason;
  } refused[] = {
      {certs_.selfSigned,
       "its certificate is signed by itself or by an authority this computer does not trust"},
      {certs_.otherName, "its certificate is made out for another name"},
  };
  for (const auto& c : refused) {
    LocalServer server(c.identity);
    source.WebSite = server.Origin();
    const auto run = Run({"18032013.csv"}, false);
    EXPECT_FALSE(run->AllArrived());
    EXPECT_EQ(run->FailureReason(),
              "The file has not been successfully downloaded (18032013.csv: cannot reach "
              "127.0.0.1:" +
                  std::to_string(server.Port()) + ": " + c.reason + ")");
    EXPECT_TRUE(server.requests.empty());
    EXPECT_FALSE(fs::exists(dir / "18032013.csv"));
  }
}

// A refused certificate is no matter of the connection or of waiting: the
// message says what to do about it, whether the log-in page or a file met
// it.
TEST_F(DownloadRunTest, ARefusedCertificateIsToldWithWhatToDoAboutIt) {
  THttpFetch systemTrusting(driver, limits);  // without the test's authority
  const struct {
    test::TTlsIdentity identity;
    THttpFetch* fetch;
    const char* reason;
    const char* advice;
  } cases[] = {
      {certs_.selfSigned, fetch.get(), "is signed by itself or by an authority",
       "put the authority's certificate, as a PEM file whose name ends in \".crt\", in "
       "/usr/local/share/ca-certificates and run update-ca-certificates as root"},
      {certs_.signedServer, &systemTrusting, "is not signed by an authority this computer trusts",
       "put the authority's certificate, as a PEM file whose name ends in \".crt\", in "
       "/usr/local/share/ca-certificates and run update-ca-certificates as root"},
      {certs_.otherName, fetch.get(), "is made out for another name",
       "Check that the web site's address is the name the provider gives for its site."},
  };
  for (const auto& c : cases) {
    for (const char* login : {"[URL]/login", ""}) {
      SCOPED_TRACE(std::string(c.reason) + (*login ? " at the log-in page" : " at a file"));
      ui.messages.clear();
      LocalServer tls(c.identity);
      source.WebSite = tls.Origin();
      source.Location = login;
      TDownloadRun run(line, *c.fetch, &prompt, connection, source, dkPrices, {"15032013.csv"},
                       environment);
      Drive(run);
      ASSERT_EQ(ui.messages.size(), 1u);
      const std::string& text = ui.messages[0].text;
      EXPECT_EQ(ui.messages[0].heading, *login ? "Cannot Reach Web Site" : "Download Unsuccessful");
      EXPECT_NE(text.find(std::string("its certificate ") + c.reason), std::string::npos) << text;
      EXPECT_NE(text.find(c.advice), std::string::npos) << text;
      for (const char* misleading : {"Check that this computer is connected to the internet",
                                     "You could wait", "the data is not available"})
        EXPECT_EQ(text.find(misleading), std::string::npos) << text;
    }
  }
  // Any other server that cannot be reached still points at the connection.
  ui.messages.clear();
  source.WebSite = "http://127.0.0.1:1";
  source.Location = "[URL]/login";
  Run({"15032013.csv"});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("Check that this computer is connected to the internet"),
            std::string::npos);
}

// Only a refused login asks for the user name and password again.
TEST_F(DownloadRunTest, ALoginPageThatCannotBeReadIsToldOnceAsWhatHappened) {
  source.Location = "[URL]/login";
  const struct {
    const char* webSite;
    const char* heading;
    const char* text;
  } cases[] = {
      {"http://unknown-host.invalid", "Cannot Reach Web Site",
       "Cannot reach unknown-host.invalid: its name could not be looked up.\r\r"},
      {"http://127.0.0.1:1", "Cannot Reach Web Site",
       "Cannot reach 127.0.0.1:1: it refused the connection.\r\r"},
      {"", "Cannot Check Login",
       "The log-in page of <server> could not be read: 500 Server Error.\r\rYou could wait"},
  };
  server.handler = [](const TServedRequest&) { return TReply::Status(500, "Server Error"); };
  for (const auto& c : cases) {
    ui.messages.clear();
    source.WebSite = *c.webSite ? c.webSite : server.Origin();
    const auto run = Run({"15032013.csv"});
    EXPECT_FALSE(run->AllArrived()) << c.webSite;
    ASSERT_EQ(ui.messages.size(), 1u) << c.webSite;
    EXPECT_EQ(ui.messages[0].heading, c.heading);
    EXPECT_TRUE(
        test::Replaced(ui.messages[0].text, server.Origin(), "<server>").starts_with(c.text))
        << ui.messages[0].text;
    EXPECT_EQ(ui.messages[0].buttons, unsigned(mbOK));
  }
  EXPECT_TRUE(prompt.asked.empty());
  EXPECT_EQ(server.requests.size(), 1u) << "only the log-in page";
}

TEST_F(DownloadRunTest, AServerThatCannotBeReachedIsNotAskedForTheOtherFiles) {
  source.WebSite = "http://127.0.0.1:1";
  const auto run = Run({"15032013.csv", "18032013.csv", "19032013.csv"});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Download Unsuccessful");
  EXPECT_TRUE(ui.messages[0].text.starts_with(
      "File:     15032013.csv\rError:   cannot reach 127.0.0.1:1: it refused the connection\r\r"
      "None of the files has been successfully downloaded."))
      << ui.messages[0].text;
  const std::string log = test::ReadBytes(dir / "download.log");
  EXPECT_NE(log.find("Download file 1: 15032013.csv"), std::string::npos);
  EXPECT_EQ(log.find("Download file 2"), std::string::npos);
}

TEST_F(DownloadRunTest, TheLogAndTheMessagesHoldNoPasswordAndNoControlCharacter) {
  // An address with a login in it is refused, and written without it.
  source.WebSite = "http://jo:S3cret@127.0.0.1:" + std::to_string(server.Port());
  connection.UseProxy = true;
  connection.ProxyAddress = "agent:Pr0xyPw@127.0.0.1";
  connection.ProxyPort = "3128";
  std::vector<std::string> sites;
  auto run = std::make_unique<TDownloadRun>(line, *fetch, &prompt, connection, source, dkPrices,
                                            std::vector<std::string>{"15032013.csv"}, environment);
  run->View.WebSite = [&](const std::string& site) { sites.push_back(site); };
  Drive(*run);
  std::string log = test::ReadBytes(dir / "download.log");
  for (const char* secret : {"S3cret", "Pr0xyPw"}) {
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    for (const std::string& site : sites) EXPECT_EQ(site.find(secret), std::string::npos);
  }
  EXPECT_NE(log.find("Web site : http://127.0.0.1:"), std::string::npos) << log;

  // A reason phrase and a file name that would write lines of their own,
  // or drive a terminal that reads 8-bit controls.
  source.WebSite = server.Origin();
  connection.UseProxy = false;
  server.handler = [](const TServedRequest&) {
    return TReply::Status(404, "Not\x1b[2J Found\x07\rWeb: Download successful \x9b[2J\xff");
  };
  run = Run({"day\r\nWeb: forged.csv", "15032013.csv"});
  log = test::ReadBytes(dir / "download.log");
  EXPECT_NE(log.find("Web: Download failed: 404 Not\\x1B[2J Found\\x07\\x0DWeb: Download "
                     "successful \\x9B[2J\\xFF\r\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("File   1: day\\x0D\\x0AWeb: forged.csv\r\n"), std::string::npos) << log;
  for (std::size_t at = 0; at < log.size(); ++at) {
    const auto c = static_cast<unsigned char>(log[at]);
    if (c == '\r' && at + 1 < log.size() && log[at + 1] == '\n')
      ++at;
    else
      EXPECT_FALSE(c < 0x20 || c == 0x7F || c >= 0x80) << "a raw control byte at " << at;
  }
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("Error:   404 Not\\x1B[2J"), std::string::npos);
  EXPECT_NE(ui.messages[0].text.find("successful \\x9B[2J\\xFF\r"), std::string::npos);
  for (const char c : ui.messages[0].text) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(c == '\r' || (byte >= 0x20 && byte != 0x7F && byte < 0x80)) << int(byte);
  }
}

TEST_F(DownloadRunTest, ProgressIsLoggedForEachTenthOrOnceASecondAtMost) {
  limits.MaxBytes = 4 << 20;
  fetch = std::make_unique<THttpFetch>(driver, limits, certs_.authority);
  std::string body;
  while (body.size() < (2 << 20)) body += "BARC,123.5,1000,1010,990,123456\r\n";
  for (bool announced : {true, false}) {
    server.handler = [&](const TServedRequest&) {
      TReply reply = TReply::Ok(body);
      reply.announceLength = announced;
      return reply;
    };
    auto run =
        std::make_unique<TDownloadRun>(line, *fetch, &prompt, connection, source, dkPrices,
                                       std::vector<std::string>{"15032013.csv"}, environment);
    // A clock that stands still: without a length only the first and the
    // last count are written.
    run->Now = [] { return std::chrono::steady_clock::time_point{}; };
    int events = 0;
    run->View.Progress = [&](std::int64_t, std::int64_t, const std::string&) { ++events; };
    Drive(*run);
    EXPECT_TRUE(run->AllArrived()) << run->FailureReason();
    std::vector<std::string> progress;
    for (const std::string& l : run->Log.Lines())
      if (l.starts_with("Web: Downloading: ")) progress.push_back(l);
    ASSERT_GT(events, 20) << "the body must come in many pieces";
    const std::string size = std::to_string(body.size());
    if (announced) {
      EXPECT_LE(progress.size(), 11u);
      EXPECT_EQ(progress.back(), "Web: Downloading: " + size + " of " + size + " bytes");
    } else {
      ASSERT_EQ(progress.size(), 2u);
      EXPECT_EQ(progress.back(), "Web: Downloading: " + size + " bytes of unknown size");
    }
  }
}

TEST_F(DownloadRunTest, TheSettingsProxyOrTheEnvironmentsIsUsedAndNamed) {
  LocalServer proxy;
  proxy.handler = [](const TServedRequest& r) { return TReply::Ok("via proxy " + r.target); };
  connection.UseProxy = true;
  connection.ProxyAddress = "127.0.0.1";
  connection.ProxyPort = std::to_string(proxy.Port());
  EXPECT_TRUE(Run({"15032013.csv"})->AllArrived());
  EXPECT_TRUE(server.requests.empty()) << "the settings' proxy only";
  ASSERT_EQ(proxy.requests.size(), 1u);
  EXPECT_EQ(proxy.requests[0].target, server.Url("/prices/15032013.csv"));
  EXPECT_NE(test::ReadBytes(dir / "download.log").find("Web: Using proxy: 127.0.0.1:"),
            std::string::npos);

  connection.UseProxy = false;
  const std::string fromEnvironment = "http://user:pw@127.0.0.1:" + std::to_string(proxy.Port());
  environment = [&](const char* name) -> const char* {
    return std::string_view(name) == "http_proxy" ? fromEnvironment.c_str() : nullptr;
  };
  EXPECT_TRUE(Run({"18032013.csv"})->AllArrived());
  EXPECT_EQ(proxy.requests.size(), 2u);
  const std::string log = test::ReadBytes(dir / "download.log");
  EXPECT_NE(log.find("Web: Using proxy from the environment: http://127.0.0.1:"), std::string::npos)
      << log;
  EXPECT_EQ(log.find("pw@"), std::string::npos);
}

// With a proxy set, the log-in goes through it as the files do. A proxy
// that cannot be used sends nothing anywhere, not even directly, and the
// log never claims a connection to it.
TEST_F(DownloadRunTest, EveryRequestGoesThroughTheProxySetOrNoneIsSent) {
  LocalServer proxy;
  const std::string good = "Basic " + QByteArray("jo:right").toBase64().toStdString();
  proxy.handler = [good](const TServedRequest& r) {
    if (r.target.ends_with("/login") && r.Header("authorization") != good)
      return TReply::Status(401, "Unauthorized");
    return TReply::Ok("via proxy " + r.target);
  };
  source.Location = "[URL]/login";
  connection.UseProxy = true;
  connection.ProxyAddress = "127.0.0.1";
  connection.ProxyPort = std::to_string(proxy.Port());
  EXPECT_TRUE(Run({"15032013.csv"})->AllArrived()) << test::ReadBytes(dir / "download.log");
  EXPECT_TRUE(server.requests.empty());
  ASSERT_EQ(proxy.requests.size(), 2u);
  EXPECT_EQ(proxy.requests[0].target, server.Url("/login"));
  EXPECT_EQ(proxy.requests[0].Header("authorization"), good);
  EXPECT_EQ(proxy.requests[1].target, server.Url("/prices/15032013.csv"));

  for (const char* address : {"px:S3cret@127.0.0.1", "http:/px:S3cret@127.0.0.1", ""}) {
    SCOPED_TRACE(address);
    proxy.requests.clear();
    connection.ProxyAddress = address;
    const auto run = Run({"15032013.csv"});
    EXPECT_FALSE(run->AllArrived());
    EXPECT_TRUE(server.requests.empty());
    EXPECT_TRUE(proxy.requests.empty());
    EXPECT_NE(run->FailureReason().find("proxy"), std::string::npos) << run->FailureReason();
    const std::string log = test::ReadBytes(dir / "download.log");
    EXPECT_EQ(log.find("Connected to proxy server"), std::string::npos) << log;
    EXPECT_NE(log.find("Con: Proxy: the proxy address"), std::string::npos) << log;
    EXPECT_EQ(log.find("S3cret"), std::string::npos) << log;
  }
}

// A proxy that is down is told as one that cannot be reached, never as
// connected; one that carried a request is told connected once, after it.
TEST_F(DownloadRunTest, TheProxyIsSaidToBeConnectedOnlyOnceARequestWentThroughIt) {
  LocalServer proxy;
  proxy.handler = [](const TServedRequest& r) { return TReply::Ok("via proxy " + r.target); };
  source.Location = "[URL]/login";
  connection.UseProxy = true;
  connection.ProxyAddress = "127.0.0.1";
  connection.ProxyPort = "1";  // nothing listens there
  EXPECT_FALSE(Run({"15032013.csv"})->AllArrived());
  std::string log = test::ReadBytes(dir / "download.log");
  EXPECT_EQ(log.find("Connected to proxy server"), std::string::npos) << log;
  EXPECT_NE(log.find("cannot reach the proxy server 127.0.0.1:1"), std::string::npos) << log;

  connection.ProxyPort = std::to_string(proxy.Port());
  EXPECT_TRUE(Run({"15032013.csv"})->AllArrived());
  log = test::ReadBytes(dir / "download.log");
  const std::string connected =
      "\r\nCon: Connected to proxy server 127.0.0.1:" + connection.ProxyPort + "\r\n";
  const std::size_t at = log.find(connected);
  ASSERT_NE(at, std::string::npos) << log;
  EXPECT_EQ(at, log.rfind(connected)) << log;
  EXPECT_LT(log.find("Web: Checking name/password..."), at) << log;
  EXPECT_LT(at, log.find("Web: Name/password OK")) << log;
}

TEST_F(DownloadRunTest, ThePasswordIsWrittenNowhereAndTheUserNameOnceInTheLog) {
  const std::string secret = "S3cr3t-Pa55w0rd";
  source.User = "jo-the-user";
  source.Password = secret;
  source.Location = "[URL]/login";
  server.handler = [](const TServedRequest& r) {
    return r.target == "/login" ? TReply::Status(403, "Forbidden") : TReply::Ok("x");
  };
  prompt.answers.push_back({TPromptAnswer::Outcome::Ok, "jo-the-user", secret, false});
  ui.QueueAnswer(mrYes);
  ui.QueueAnswer(mrNo);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const auto run = Run({"15032013.csv"});
  const std::string output =
      testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  EXPECT_FALSE(run->AllArrived());
  EXPECT_EQ(AllBytesUnder(dir.path()).find(secret), std::string::npos);
  EXPECT_EQ(output.find(secret), std::string::npos);
  for (const std::string& line : shown) EXPECT_EQ(line.find(secret), std::string::npos);
  for (const MessageRequest& m : ui.messages) EXPECT_EQ(m.text.find(secret), std::string::npos);
  EXPECT_EQ(run->FailureReason().find(secret), std::string::npos);
  const std::string log = test::ReadBytes(dir / "download.log");
  EXPECT_TRUE(log.find("\r\n\r\nUser name: jo-the-user\r\n") != std::string::npos);
  EXPECT_EQ(log.find("jo-the-user"), log.rfind("jo-the-user"));
}

TEST_F(DownloadRunTest, ANameThatIsNoPlainFileNameIsNeverAskedForOrSaved) {
  const auto run = Run({"../escape.csv", "a/b.csv", "C:x.csv", ""}, false);
  EXPECT_FALSE(run->AllArrived());
  EXPECT_TRUE(server.requests.empty());
  EXPECT_EQ(test::FolderNames(dir.path()), std::vector<std::string>{"download.log"});
  EXPECT_FALSE(fs::exists(dir.path().parent_path() / "escape.csv"));
}

TEST_F(DownloadRunTest, UnattendedTheProgramsHostRunsTheDownloadToItsEnd) {
  TMasterFiles sources;
  sources.Count = 1;
  sources.Sources[1] = source;
  server.handler = [](const TServedRequest& r) {
    return r.target.ends_with("18032013.csv") ? TReply::Status(404, "Not Found")
                                              : TReply::Ok("new");
  };
  TQtRunHost host;
  TDialupDlg dialup(host, line, *fetch, nullptr, connection, sources);
  const TDownloadOutcome arrived = dialup.DownloadPriceFiles(1, {"15032013.csv"});
  EXPECT_FALSE(arrived.Failed) << arrived.Reason;
  const TDownloadOutcome missing = dialup.DownloadPriceFiles(1, {"18032013.csv"});
  EXPECT_TRUE(missing.Failed);
  EXPECT_EQ(missing.Reason,
            "The file has not been successfully downloaded (18032013.csv: 404 Not Found)");
  EXPECT_TRUE(ui.messages.empty());
  const std::string log = test::ReadBytes(dir / "download.log");
  EXPECT_NE(log.find("Web: Download Unsuccessful\r\nWeb: File:     18032013.csv\r\n"),
            std::string::npos)
      << log;
}

// A names file that gives no code and name (a server's page of text sent
// with 200), one cut inside its last line, or a web page behind a
// byte-order mark, never replaces the file there: the download list would
// be purged against it.
TEST_F(DownloadRunTest, AFileThatIsNoNamesOrPriceFileKeepsTheOlderOne) {
  source.Name = "Prices";
  source.NameFile.FileName = "names";
  source.NameFile.Extension = "csv";
  source.NameFile.Layout = 1;
  source.NameFile.CodeFrom = 1;
  source.NameFile.PriceFrom = 2;
  const std::string old = "AAA,Alpha plc\r\nBBB,Bravo plc\r\n";
  const std::string marked = "\xEF\xBB\xBF<html><body>Try later</body></html>\r\n";
  const struct {
    const char* what;
    int kind;
    const char* file;
    std::string body;
    const char* reason;  // empty: the file is taken
  } cases[] = {
      {"a page of text as names", dkNames, "names.csv",
       "Service temporarily unavailable. Please try again later.\r\n",
       "names.csv: the server sent no names file: not one line of it gives a code and a name in "
       "the layout of Prices (it begins \"Service temporarily unavailable. Please try again "
       "later.\")"},
      {"names cut inside the last line", dkNames, "names.csv", "CCC,Charlie plc\r\nDD",
       "names.csv: the server sent the names file cut short: it ends inside its last line "
       "(\"DD\"), which gives a code and no name, so it was not saved"},
      {"a marked web page as names", dkNames, "names.csv", marked,
       "names.csv: the server sent a web page in place of the file"},
      {"a marked web page as prices", dkPrices, "15032013.csv", marked,
       "15032013.csv: the server sent a web page in place of the file"},
      {"names", dkNames, "names.csv", "CCC,Charlie plc\r\n", ""},
  };
  for (const auto& c : cases) {
    test::WriteBytes(dir / c.file, old);
    server.handler = [&c](const TServedRequest&) { return TReply::Ok(c.body); };
    const auto run = Run({c.file}, false, c.kind);
    const bool taken = std::string(c.reason).empty();
    EXPECT_EQ(run->AllArrived(), taken) << c.what;
    EXPECT_NE(run->FailureReason().find(c.reason), std::string::npos)
        << c.what << ": " << run->FailureReason();
    EXPECT_EQ(test::ReadBytes(dir / c.file), taken ? c.body : old) << c.what;
    ExpectNoStagingFile();
  }
}

TEST_F(DownloadRunTest, AFixedNameTakesEveryFile) {
  source.PriceFile.FileName = "latest";
  const auto run = Run({"15032013.csv", "18032013.csv"});
  EXPECT_TRUE(run->AllArrived());
  EXPECT_EQ(test::ReadBytes(dir / "latest.csv"), "prices of /prices/18032013.csv");
  EXPECT_FALSE(fs::exists(dir / "15032013.csv"));
}

}  // namespace
}  // namespace tw
