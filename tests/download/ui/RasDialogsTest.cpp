// The connection and download dialogs on the Qt loop, against a local HTTP
// server that runs on the same loop: what the labels, the event list, the
// messages and the logs show, Cancel during a transfer, and the name and
// password question with its time-out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "base/ScriptedUiPort.h"
#include "download/DialupDlg.h"
#include "download/FakeDialLine.h"
#include "download/LogText.h"
#include "download/ui/DialogRunHost.h"
#include "download/ui/FolderText.h"
#include "download/ui/LocalServer.h"
#include "download/ui/QtCredentialPrompt.h"
#include "download/ui/QtFetchDriver.h"
#include "download/ui/RasConnDlg.h"
#include "download/ui/RasDownDlg.h"
#include "download/ui/RasPasswordDlg.h"
#include "support/GoldenCases.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::LocalServer;
using test::TReply;
using test::TServedRequest;

std::vector<std::string> Items(const QListWidget* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
  return items;
}

// Lets the loop run until done says so, or 20 seconds pass on a machine
// that has stalled.
template <class Done>
bool RunLoopUntil(Done done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 20000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  return done();
}

class RasDialogsTest : public testing::Test {
 protected:
  RasDialogsTest() {
    limits.ConnectTimeout = 2s;
    limits.StallTimeout = 5s;
    fetch = std::make_unique<THttpFetch>(driver, limits);
    source.WebSite = server.Origin();
    source.PricesLocation = "[URL]/prices";
    source.Path = dir.path().string();
    source.User = "jo";
    source.Password = "right";
    source.PriceFile.Extension = "csv";
  }

  std::unique_ptr<TDownloadRun> Run(std::vector<std::string> files) {
    return std::make_unique<TDownloadRun>(line, *fetch, &prompt, connection, source, dkPrices,
                                          std::move(files), environment);
  }

  std::string Log() {
    return test::Replaced(
        test::Replaced(test::MaskedLog(dir / "download.log"), server.Origin(), "<server>"),
        dir.path().string(), "<folder>");
  }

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
};

TEST_F(RasDialogsTest, ASecondFileMissingShowsTheEventLogTheSummaryAndWaitsForCancel) {
  server.handler = [](const TServedRequest& r) {
    return r.target.ends_with("18032013.csv") ? TReply::Status(404, "Not Found")
                                              : TReply::Ok("new");
  };
  const auto run = Run({"15032013.csv", "18032013.csv"});
  TRasDownDlg dialog(*run, nullptr);
  dialog.show();
  EXPECT_FALSE(dialog.EventList()->isVisible());
  ASSERT_TRUE(RunLoopUntil([&] { return run->Stopped(); }));
  QCoreApplication::processEvents();

  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Download Partially Unsuccessful");
  EXPECT_NE(ui.messages[0].text.find("File:     18032013.csv\rError:   404 Not Found\r\r"
                                     "1 of the 2 files has not been successfully downloaded."),
            std::string::npos)
      << ui.messages[0].text;
  EXPECT_TRUE(dialog.isVisible()) << "a failed run waits for Cancel";
  EXPECT_TRUE(dialog.EventList()->isVisible());
  EXPECT_TRUE(dialog.ShowLogBox()->isChecked());
  EXPECT_EQ(dialog.Label("FileLabel")->text(), "18032013.csv");
  EXPECT_EQ(dialog.Label("CountLabel")->text(), "[2 of 2]");
  EXPECT_EQ(dialog.Label("WebStatus")->text(), "Download failed: 404 Not Found");
  EXPECT_EQ(dialog.Label("WebSiteLabel")->text().toStdString(), server.Origin());

  dialog.CancelButton()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(run->Finished());
  EXPECT_EQ(Items(dialog.EventList()), run->Log.Lines());
  test::CompareGolden(test::FixturePath("download-logs/dialog-second-missing.log"), Log());
  EXPECT_EQ(test::ReadBytes(dir / "15032013.csv"), "new");
  EXPECT_EQ(test::FolderNames(dir.path()),
            (std::vector<std::string>{"15032013.csv", "download.log"}));
}

TEST_F(RasDialogsTest, CancelDuringASlowTransferClosesAtOnceAndLeavesNoPartialFile) {
  test::WriteBytes(dir / "15032013.csv", "old");
  server.handler = [](const TServedRequest&) {
    TReply r = TReply::Ok(std::string(20000, 'x'));
    r.sendOnly = 3000;
    r.holdOpen = true;
    return r;
  };
  const auto run = Run({"15032013.csv", "18032013.csv"});
  TRasDownDlg dialog(*run, nullptr);
  dialog.show();
  ASSERT_TRUE(RunLoopUntil([&] { return dialog.ProgressBar()->value() > 0; }));
  EXPECT_EQ(dialog.ProgressBar()->maximum(), 20000);
  EXPECT_EQ(dialog.Label("PercentLabel")->text(), "15%");
  // The transfer hangs; the loop still answers.
  bool answered = false;
  QTimer::singleShot(0, [&answered] { answered = true; });
  ASSERT_TRUE(RunLoopUntil([&] { return answered; }));
  EXPECT_FALSE(run->Finished());

  dialog.CancelButton()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(run->Finished());
  EXPECT_FALSE(run->AllArrived());
  EXPECT_EQ(server.requests.size(), 1u);
  EXPECT_EQ(test::ReadBytes(dir / "15032013.csv"), "old");
  EXPECT_EQ(test::FolderNames(dir.path()),
            (std::vector<std::string>{"15032013.csv", "download.log"}));
  EXPECT_NE(test::ReadBytes(dir / "download.log").find("Web: Cancel button clicked"),
            std::string::npos);
  EXPECT_TRUE(ui.messages.empty());
}

// The program's host: the dialog shows modally and closes by itself once
// every file arrived.
TEST_F(RasDialogsTest, TheDialogHostRunsADownloadToItsEnd) {
  server.handler = [](const TServedRequest& r) { return TReply::Ok("prices of " + r.target); };
  TMasterFiles sources;
  sources.Count = 1;
  sources.Sources[1] = source;
  TDialogRunHost host(nullptr);
  TDialupDlg driver(host, line, *fetch, &prompt, connection, sources);
  const TDownloadOutcome outcome = driver.DownloadPriceFiles(1, {"15032013.csv", "18032013.csv"});
  EXPECT_FALSE(outcome.Failed) << outcome.Reason;
  EXPECT_EQ(test::ReadBytes(dir / "18032013.csv"), "prices of /prices/18032013.csv");
}

// A log-in refused stops the run with its status and event list shown:
// the dialog, placed over its owner as it opened, grows and stays inside
// the screen's available area, Cancel within reach.
TEST_F(RasDialogsTest, ADialogGrownByARefusedLogInStaysInsideTheScreen) {
  server.handler = [](const TServedRequest& r) {
    return r.target == "/login" ? TReply::Status(401, "Unauthorized") : TReply::Ok("new");
  };
  source.Location = "[URL]/login";
  TMasterFiles sources;
  sources.Count = 1;
  sources.Sources[1] = source;
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget owner;  // maximised
  owner.setGeometry(area);
  owner.show();
  TDialogRunHost host(&owner);
  TDialupDlg driver(host, line, *fetch, &prompt, connection, sources);
  QRect stopped;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&stopped] {
    auto* dialog = qobject_cast<TRasDownDlg*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->EventList()->isVisible()) return;
    stopped = dialog->frameGeometry();
    dialog->CancelButton()->click();
  });
  watch.start(5);
  EXPECT_TRUE(driver.DownloadPriceFiles(1, {"15032013.csv"}).Failed);
  ASSERT_FALSE(stopped.isNull()) << "the run stopped with its event list shown";
  EXPECT_TRUE(area.contains(stopped))
      << "the dialog lies at " << stopped.left() << "-" << stopped.right() << " by "
      << stopped.top() << "-" << stopped.bottom() << " in " << area.right() << " by "
      << area.bottom();
}

TEST_F(RasDialogsTest, TheConnectDialogAsksForTheLoginDialsAndClosesOnceConnected) {
  test::FakeDialLine dialLine;
  dialLine.outcomes = {test::FakeDialLine::Connects()};
  prompt.answers.push_back({TPromptAnswer::Outcome::Ok, "dialer", "secret", false});
  TOptInternet dialUp;
  dialUp.Server = "Home";
  dialUp.NeverDial = false;
  TConnectRun run(dialLine, &prompt, dialUp, dir.path());
  TRasConnDlg dialog(run, nullptr);
  dialog.show();
  ASSERT_TRUE(RunLoopUntil([&] { return !dialLine.dialledWith.empty(); }));
  EXPECT_EQ(dialog.EntryLabel()->text(), "Home");
  EXPECT_EQ(dialog.StatusLabel()->text(), "Dialing 'Home'");
  dialLine.Pump();
  ASSERT_TRUE(RunLoopUntil([&] { return !dialog.isVisible(); }));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(run.Connected());
  EXPECT_EQ(prompt.asked.size(), 1u);
  const std::vector<std::string> events = Items(dialog.EventList());
  EXPECT_NE(std::find(events.begin(), events.end(), "Con: Connected"), events.end());
  EXPECT_EQ(events.back(), "END LOG:");
  EXPECT_TRUE(fs::exists(dir / "connect.log"));
}

// The question as the program asks it: modal over the dialog in front.
TPromptAnswer AskWith(const TPromptRequest& request, std::function<void(TRasPasswordDlg&)> act) {
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<TRasPasswordDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(*dialog);
  });
  TQtCredentialPrompt prompt;
  return prompt.Ask(request);
}

TEST(RasPasswordDlg, TheAnswerIsWhatWasTypedWithThePasswordHidden) {
  const TPromptAnswer answer =
      AskWith({"WebSite:", "data.example.net", "jo", 2}, [](TRasPasswordDlg& d) {
        EXPECT_EQ(d.windowTitle(), "Enter Name and Password");
        EXPECT_EQ(d.PasswordBox()->echoMode(), QLineEdit::Password);
        EXPECT_EQ(d.focusWidget(), d.PasswordBox()) << "a user name is offered";
        QTest::keyClicks(d.PasswordBox(), "typed");
        EXPECT_EQ(d.PasswordBox()->displayText().indexOf("typed"), -1);
        d.SaveBox()->setChecked(true);
        QTest::keyClick(d.PasswordBox(), Qt::Key_Return);
      });
  EXPECT_EQ(answer.Given, TPromptAnswer::Outcome::Ok);
  EXPECT_EQ(answer.User, "jo");
  EXPECT_EQ(answer.Password, "typed");
  EXPECT_TRUE(answer.SavePassword);
}

TEST(RasPasswordDlg, TwoMinutesWithoutAKeyCloseItAsTimedOut) {
  const TPromptAnswer answer =
      AskWith({"WebSite:", "data.example.net", "", 2}, [](TRasPasswordDlg& d) {
        QTimer* timer = d.TimeOutTimer();
        EXPECT_EQ(timer->interval(), 120000);
        EXPECT_TRUE(timer->isActive());
        timer->stop();
        QTest::keyClicks(d.UserBox(), "j");
        EXPECT_TRUE(timer->isActive()) << "a key starts the time again";
        timer->start(0);  // the two minutes are up
      });
  EXPECT_EQ(answer.Given, TPromptAnswer::Outcome::TimedOut);

  const TPromptAnswer cancelled = AskWith({"Connection:", "Home", "", 0}, [](TRasPasswordDlg& d) {
    EXPECT_FALSE(d.TimeOutTimer()->isActive()) << "a connection's question waits";
    d.reject();
  });
  EXPECT_EQ(cancelled.Given, TPromptAnswer::Outcome::Cancelled);
}

}  // namespace
}  // namespace tw
