// The data-service wizard as a new user walks it: Finish on a fresh
// settings folder sets up the service's source and the connection and
// opens its list; Cancel puts back whatever the connection choices
// changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include "download/DownloadTestEnv.h"
#include "download/ui/FolderText.h"
#include "download/ui/WizOrvanite.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Runs the service wizard through its controller while a lambda clicks the buttons, then checks
// the download state left behind. RunWizard gives the scripted controller a callback;
// RunServiceWizard calls it with a model, the callback builds the dialog and runs the walk on it,
// and the returned flag tells the controller whether the user finished. Results are read from
// shared globals such as MasterFiles and ActiveConnection, from down.setup, and from the
// controller's log.
class WizOrvaniteTest : public ::testing::Test {
 protected:
  WizOrvaniteTest() {
    // The order matters later: index 1 in the wizard's entry box is "Work".
    down.setup.PhonebookEntries = {"Home", "Work"};
    down.setup.LoadAll();
    down.setup.MarkFirstRun();
  }

  // The wizard shown over the model the controller made; walk says what
  // the user does, and the wizard's result goes back to the controller.
  void RunWizard(std::function<void(TWizOrvanite&)> walk) {
    // walk is captured by value because control keeps this callback after RunWizard has returned.
    control.wizard = [walk](TWizOrvaniteModel& model) {
      TWizOrvanite wizard(model, nullptr);
      // show() does not block, so the walk runs straight after it. A walk that ends without
      // finishing leaves the result at Rejected, and the controller gets false.
      wizard.show();
      QApplication::setActiveWindow(&wizard);
      walk(wizard);
      return wizard.result() == QDialog::Accepted;
    };
    control.RunServiceWizard(TDownSwitch::kClosePricesService);
  }

  // Must stay above control, whose constructor takes references into it.
  test::DownloadEnv down;
  test::ScriptedDownSwitch control{down.setup, down.lists};
};

TEST_F(WizOrvaniteTest, FinishOnAFreshSettingsFolderSetsUpTheSourceAndItsConnection) {
  std::vector<int> pages;
  RunWizard([&pages](TWizOrvanite& w) {
    const auto next = [&] {
      // The index is taken before the click, so pages lists each page as it is left, the last one
      // included.
      pages.push_back(w.Pages()->currentIndex());
      w.NextButton()->click();
    };
    EXPECT_FALSE(w.NextButton()->isEnabled()) << "not subscribed yet";
    EXPECT_FALSE(w.BackButton()->isEnabled());
    w.SubscribedButton(wpSubscribe, true)->click();
    next();
    EXPECT_FALSE(w.NextButton()->isEnabled()) << "no user name yet";
    QTest::keyClicks(w.UserBox(), "ab123cde");
    QTest::keyClicks(w.PasswordBox(), "service-secret");
    EXPECT_EQ(w.PasswordBox()->echoMode(), QLineEdit::Password);
    next();
    w.AccessButton(true)->click();
    next();
    w.ConnectionButton(TWizConnection::Modem)->click();
    next();
    EXPECT_FALSE(w.NextButton()->isEnabled()) << "no dial-up entry chosen";
    w.EntryBox()->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which Qt keeps for choices made by the user,
    // so the signal is sent by hand.
    emit w.EntryBox()->activated(1);
    next();
    w.DownloadButton(TWizDownload::WeeklyAllDays)->click();
    next();
    EXPECT_EQ(w.NextButton()->text(), "&Finish");
    EXPECT_EQ(w.findChild<QLabel*>("TitleLabel")->text(), "You have done it!");
    next();
  });

  EXPECT_EQ(pages, (std::vector<int>{wpSubscribe, wpDetails, wpAccess, wpConnection, wpInternet,
                                     wpDownload, wpFinished}));
  // Stops the test here if no source was made, since Sources[1] is read next; sources count from
  // 1.
  ASSERT_EQ(MasterFiles.Count, 1);
  const TMasterFile& source = MasterFiles.Sources[1];
  EXPECT_EQ(source.Name, "OrvaniteClose");
  EXPECT_EQ(source.User, "ab123cde");
  EXPECT_EQ(source.Password, "service-secret");
  EXPECT_EQ(source.SaveFreq, 7);
  EXPECT_EQ(source.DownFreq, 1);
  EXPECT_TRUE(fs::is_directory(source.Path));
  EXPECT_EQ(MasterFiles.CurrentSource, 1);
  EXPECT_EQ(ActiveConnection.Server, "Work");
  EXPECT_FALSE(ActiveConnection.NeverDial);
  EXPECT_FALSE(ActiveConnection.UseProxy);
  EXPECT_EQ(Connection1.Server, "Work");
  EXPECT_TRUE(MiscDown.UpdateByCode);
  EXPECT_TRUE(down.setup.DownChanged);
  // The order counts: the source is opened only after the wizard has returned, and the 1 matches
  // CurrentSource.
  EXPECT_EQ(control.log, (std::vector<std::string>{"wizard", "OpenAndUpdateCurrent 1"}));
  EXPECT_EQ(down.notices, (std::vector<std::string>{"list", "sources"}));
}

TEST_F(WizOrvaniteTest, CancelAfterClickingEachConnectionTypeChangesNothing) {
  const TDownSnapshot before = TDownSnapshot::Take();
  const auto files = test::FilesIn(down.env.config.path());
  TOptInternet seen[3];
  RunWizard([&seen](TWizOrvanite& w) {
    w.SubscribedButton(wpSubscribe, true)->click();
    w.NextButton()->click();
    QTest::keyClicks(w.UserBox(), "ab123cde");
    w.NextButton()->click();
    w.AccessButton(true)->click();
    w.NextButton()->click();
    // Inside the lambda a failed ASSERT leaves only the lambda; the wizard then counts as
    // cancelled and the checks after RunWizard still run.
    ASSERT_EQ(w.Pages()->currentIndex(), wpConnection);
    int n = 0;
    for (TWizConnection kind :
         {TWizConnection::Proxy, TWizConnection::Modem, TWizConnection::Broadband}) {
      w.ConnectionButton(kind)->click();
      // A copy is needed, as Cancel restores ActiveConnection before the checks below run.
      seen[n++] = ActiveConnection;
    }
    w.CancelButton()->click();
  });

  // Shows that there was something to restore; without it the snapshot comparison would also pass
  // if the clicks did nothing.
  EXPECT_TRUE(seen[0].UseProxy) << "a click changes the connection at once";
  EXPECT_FALSE(seen[1].NeverDial);
  EXPECT_EQ(TDownSnapshot::Take(), before);
  EXPECT_EQ(test::FilesIn(down.env.config.path()), files);
  EXPECT_FALSE(down.setup.DownChanged);
  EXPECT_EQ(control.log, std::vector<std::string>{"wizard"});
  EXPECT_TRUE(down.env.port.messages.empty());
}

}  // namespace
}  // namespace tw
