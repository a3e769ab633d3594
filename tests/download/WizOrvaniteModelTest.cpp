/*
 * Drives the model behind the data service wizard without a window: answers go in through its
 * setters, Next and Back move between pages, and the results are read from the controls and from
 * the program's shared records such as MasterFiles and ActiveConnection. Show has to come first,
 * as it fills the controls from those records. Choices reach the records while the wizard is still
 * open; Next on the Finished page keeps them and adds the data source, while Cancel puts back what
 * Show found. Tests that run several wizards in a row therefore end each with Cancel, or restore
 * or set the records before the next.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "download/DownloadTestEnv.h"
#include "download/WizOrvaniteModel.h"

namespace tw {
namespace {

using Conn = TWizConnection;

class WizOrvaniteModelTest : public ::testing::Test {
 protected:
  // WalkForward picks "Work" on the dial-up page, so that name has to stay among these entries.
  WizOrvaniteModelTest() { down.setup.PhonebookEntries = {"Home dial-up", "Work"}; }

  // Answers every page on the way forward as the path needs, noting the
  // pages passed, and stops on the Finished page.
  std::vector<int> WalkForward(TWizOrvaniteModel& wizard, Conn connection) {
    // Holds the Finished page as its last entry, added after the loop. The longest path, by modem
    // or proxy, takes six steps to get there, so the limit of ten is reached only when a page
    // refuses to move on, and the test then fails instead of hanging. The Download page has no
    // case below because its preset choice is enough for Next.
    std::vector<int> pages;
    for (int step = 0; step < 10 && wizard.Page() != wpFinished; ++step) {
      pages.push_back(wizard.Page());
      switch (wizard.Page()) {
        case wpSubscribe:
        case wpSubscribe5:
          wizard.SetSubscribed(wizard.Page(), true);
          break;
        case wpDetails:
          wizard.SetUser("ab123cde");
          wizard.SetPassword("service-secret");
          break;
        case wpAccess:
          wizard.SetInternetAccess(true);
          break;
        case wpConnection:
          wizard.ChooseConnection(connection);
          break;
        case wpInternet:
          wizard.ChooseDialupEntry("Work");
          break;
        case wpProxy:
          wizard.SetProxyAddress("proxy.example.net");
          wizard.SetProxyPort("3128");
          break;
      }
      EXPECT_TRUE(wizard.NextEnabled()) << wizard.Page();
      // Next returns true only when it finishes the wizard, so a plain page change has to return
      // false.
      EXPECT_FALSE(wizard.Next());
    }
    pages.push_back(wizard.Page());
    return pages;
  }

  // Starts from the page the wizard is on, which is not in the result; the first page ends the
  // walk because Back is disabled there.
  std::vector<int> WalkBack(TWizOrvaniteModel& wizard) {
    std::vector<int> pages;
    for (int step = 0; step < 10 && wizard.BackEnabled(); ++step) {
      wizard.Back();
      pages.push_back(wizard.Page());
    }
    return pages;
  }

  test::DownloadEnv down;
};

// Paths are written as page numbers: 0 wpSubscribe, 1 wpSubscribe5, 2 wpDetails, 3 wpAccess, 4
// wpConnection, 5 wpInternet, 6 wpProxy, 7 wpDownload, 8 wpFinished. The forward list ends with 8,
// and the back list leaves it out.
struct WizardPathCase {
  bool closePrices;
  Conn connection;
  std::vector<int> forward;
  std::vector<int> back;
};

TEST_F(WizOrvaniteModelTest, NextAndBackFollowTheConnectionChosen) {
  // The kind of service decides the first page, 0 for closing prices and 1 for OCHLV, and the
  // connection decides what lies between 4 and 7: nothing for broadband, 5 for a modem, 6 for a
  // proxy. Going back has to skip the same pages that going forward skipped.
  const WizardPathCase cases[] = {
      {true, Conn::Broadband, {0, 2, 3, 4, 7, 8}, {7, 4, 3, 2, 0}},
      {true, Conn::Modem, {0, 2, 3, 4, 5, 7, 8}, {7, 5, 4, 3, 2, 0}},
      {true, Conn::Proxy, {0, 2, 3, 4, 6, 7, 8}, {7, 6, 4, 3, 2, 0}},
      {false, Conn::Broadband, {1, 2, 3, 4, 7, 8}, {7, 4, 3, 2, 1}},
      {false, Conn::Modem, {1, 2, 3, 4, 5, 7, 8}, {7, 5, 4, 3, 2, 1}},
      {false, Conn::Proxy, {1, 2, 3, 4, 6, 7, 8}, {7, 6, 4, 3, 2, 1}},
  };
  for (const WizardPathCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.closePrices) + " " +
                 std::to_string(static_cast<int>(c.connection)));
    TWizOrvaniteModel wizard(c.closePrices, down.setup);
    wizard.Show();
    EXPECT_EQ(WalkForward(wizard, c.connection), c.forward);
    EXPECT_EQ(wizard.NextCaption(), "&Finish");
    EXPECT_EQ(WalkBack(wizard), c.back);
    EXPECT_EQ(wizard.NextCaption(), "&Next  >");
    // Undoes the connection chosen in this case, so the next wizard shows the records as they were
    // before.
    wizard.Cancel();
  }
}

TEST_F(WizOrvaniteModelTest, NextWaitsForEachPagesAnswer) {
  // An empty server with dialling allowed is shown as a modem without internet access, which
  // leaves each of the pages below waiting for an answer.
  ActiveConnection = {};
  ActiveConnection.Server = "";
  ActiveConnection.NeverDial = false;
  TWizOrvaniteModel wizard(true, down.setup);
  wizard.Show();
  ASSERT_EQ(wizard.Controls().Connection, Conn::Modem);
  EXPECT_FALSE(wizard.NextEnabled());  // "No" is preset
  EXPECT_TRUE(wizard.SubscribeNowEnabled(wpSubscribe));
  // Calling Next while it is disabled has to leave the page as it is, not just rely on a greyed
  // button.
  wizard.Next();
  EXPECT_EQ(wizard.Page(), wpSubscribe);
  wizard.SetSubscribed(wpSubscribe, true);
  wizard.Next();
  EXPECT_FALSE(wizard.NextEnabled());  // no user name
  wizard.SetUser("ab123cde");
  wizard.Next();
  EXPECT_EQ(wizard.Page(), wpAccess);
  EXPECT_FALSE(wizard.NextEnabled());  // no dial-up entry, no broadband, no proxy
  wizard.SetInternetAccess(true);
  wizard.Next();
  // The connection page needs no answer here, since the modem was preset by Show; the two calls go
  // from Access over Connection to Internet.
  wizard.Next();
  EXPECT_EQ(wizard.Page(), wpInternet);
  EXPECT_FALSE(wizard.NextEnabled());  // no entry chosen
  // Back works although the page is incomplete, and another connection then leads to another page.
  wizard.Back();
  wizard.ChooseConnection(Conn::Proxy);
  wizard.Next();
  EXPECT_EQ(wizard.Page(), wpProxy);
  wizard.SetProxyAddress("proxy.example.net");
  EXPECT_FALSE(wizard.NextEnabled());  // no port
  wizard.SetProxyPort("8080");
  EXPECT_TRUE(wizard.NextEnabled());
  // A login in the proxy's address keeps the page, told, the address
  // without it; the settings file that would keep it is readable by others.
  wizard.SetProxyAddress("http:/px:S3cret@proxy.example.net");
  EXPECT_FALSE(wizard.Next());
  EXPECT_EQ(wizard.Page(), wpProxy);
  EXPECT_EQ(wizard.Controls().ProxyAddress, "http:/proxy.example.net");
  EXPECT_EQ(down.Headings(), std::vector<std::string>{"Password in Address"});
  // The second press goes through, because the address left in the control no longer holds a
  // login.
  wizard.Next();
  EXPECT_EQ(wizard.Page(), wpDownload);
  wizard.Cancel();
}

struct WizardFinishCase {
  Conn connection;
  TWizDownload download;
  TOptInternet connectionAfter;
  // The frequencies expected in the source for the download choice: Daily gives 1 and 1,
  // WeeklyAllDays 7 and 1, WeeklyFridayOnly 7 and 7.
  int saveFreq, downFreq;
};

// Sets the five fields the wizard's connection pages decide; the others keep the defaults of
// TOptInternet. A server of "-" goes with broadband and proxy, where nothing is dialled.
TOptInternet WizConnection(const char* server, bool neverDial, bool useProxy,
                           const char* proxyAddress, const char* proxyPort) {
  TOptInternet connection;
  connection.Server = server;
  connection.NeverDial = neverDial;
  connection.UseProxy = useProxy;
  connection.ProxyAddress = proxyAddress;
  connection.ProxyPort = proxyPort;
  return connection;
}

TEST_F(WizOrvaniteModelTest, FinishOnAFreshSettingsFolderMakesSourceOneOfThePathTaken) {
  const WizardFinishCase cases[] = {
      {Conn::Broadband, TWizDownload::Daily, WizConnection("-", true, false, "", ""), 1, 1},
      {Conn::Modem, TWizDownload::WeeklyAllDays, WizConnection("Work", false, false, "", ""), 7, 1},
      {Conn::Proxy, TWizDownload::WeeklyFridayOnly,
       WizConnection("-", true, true, "proxy.example.net", "3128"), 7, 7},
  };
  // The snapshot is taken after loading, so each case starts from the loaded defaults and not from
  // the source the previous case added.
  down.setup.LoadAll();
  const TDownSnapshot fresh = TDownSnapshot::Take();
  for (const WizardFinishCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.connection));
    fresh.Restore();
    // The change flag and the notices live in the test environment, so they are reset by hand;
    // left over from one case, they would let the next pass without having set them.
    down.setup.DownChanged = false;
    down.notices.clear();
    TWizOrvaniteModel wizard(false, down.setup);
    wizard.Show();
    // Chosen before the walk, as WalkForward leaves the Download page at whatever is set.
    wizard.ChooseDownload(c.download);
    wizard.SetPromptOnStart(false);
    WalkForward(wizard, c.connection);
    ASSERT_TRUE(wizard.Next());

    TMasterFile expected;
    // The expected record starts from the same defaults the service source has, so only the log-in
    // and the frequencies are spelled out. Sources are numbered from 1.
    TMasterFiles::SetOrvaniteOchlvSource(expected);
    expected.User = "ab123cde";
    expected.Password = "service-secret";
    expected.SaveFreq = c.saveFreq;
    expected.DownFreq = c.downFreq;
    ASSERT_EQ(MasterFiles.Count, 1);
    EXPECT_EQ(MasterFiles.Sources[1], expected);
    EXPECT_EQ(MasterFiles.CurrentSource, 1);
    EXPECT_EQ(ActiveConnection, c.connectionAfter);
    // Finishing has to bring both connection records to the path taken, not just the active one.
    EXPECT_EQ(Connection1, c.connectionAfter);
    EXPECT_TRUE(MiscDown.UpdateByCode);
    EXPECT_FALSE(MiscDown.PromptOnOpen);
    EXPECT_TRUE(down.setup.DownChanged);
    EXPECT_EQ(down.notices, (std::vector<std::string>{"list", "sources"}));
    EXPECT_TRUE(std::filesystem::is_directory(expected.Path));
  }
}

TEST_F(WizOrvaniteModelTest, ANewServiceSourceComesFirstAndAnExistingOneIsResetInPlace) {
  // With A at 1 and B at 2, the new service source goes in at 1 and becomes current, which moves A
  // to 2 and makes the count 3.
  test::DefineSources({"A", "B"});
  MasterFiles.CurrentSource = 2;
  TWizOrvaniteModel first(true, down.setup);
  first.Show();
  EXPECT_FALSE(first.Controls().Subscribed[wpSubscribe]);
  WalkForward(first, Conn::Broadband);
  ASSERT_TRUE(first.Next());
  ASSERT_EQ(MasterFiles.Count, 3);
  EXPECT_EQ(MasterFiles.Sources[2].Name, "A");
  EXPECT_EQ(MasterFiles.CurrentSource, 1);

  // Edited since: the re-run keeps the log-in and frequencies only.
  TMasterFile& close = MasterFiles.Sources[1];
  close.Name = "ORVANITECLOSE";
  close.Path = "/elsewhere";
  close.SaveFreq = close.DownFreq = 7;
  MasterFiles.SetSortOrder('M');
  int two = 2;
  // Exchanges the service source with A, so the re-run has to find it by what it is and not by its
  // place.
  MasterFiles.SwapSources(two, 1);  // now at 2
  TWizOrvaniteModel again(true, down.setup);
  again.Show();
  EXPECT_TRUE(again.Controls().Subscribed[wpSubscribe]);
  EXPECT_TRUE(again.Controls().Subscribed[wpSubscribe5]);
  EXPECT_EQ(again.Controls().Password, "service-secret");
  EXPECT_EQ(again.Controls().Download, TWizDownload::WeeklyFridayOnly);
  // No page is answered: the subscription, log-in and connection come from the records of the
  // first run, so Next is enabled throughout. Were one page to refuse, the loop would run out and
  // the Next below would not finish.
  for (int step = 0; step < 10 && again.Page() != wpFinished; ++step) again.Next();
  ASSERT_TRUE(again.Next());
  // Still three sources, so the re-run added no second service source; name and path are back to
  // the defaults, at place 2.
  ASSERT_EQ(MasterFiles.Count, 3);
  TMasterFile expected;
  TMasterFiles::SetOrvaniteCloseSource(expected);
  expected.User = "ab123cde";
  expected.Password = "service-secret";
  expected.SaveFreq = expected.DownFreq = 7;
  EXPECT_EQ(MasterFiles.Sources[2], expected);
  EXPECT_EQ(MasterFiles.CurrentSource, 2);
}

TEST_F(WizOrvaniteModelTest, CancelLeavesEveryRecordAsShownWhateverWasClicked) {
  test::DefineSources({"A"});
  // A proxy address is stored although no proxy is used, so a Cancel that restored just the fields
  // in use would be noticed.
  ActiveConnection = WizConnection("Work", false, false, "old.proxy", "80");
  Connection1 = ActiveConnection;
  const TDownSnapshot before = TDownSnapshot::Take();
  for (const Conn clicked : {Conn::Broadband, Conn::Modem, Conn::Proxy}) {
    TWizOrvaniteModel wizard(true, down.setup);
    wizard.Show();
    WalkForward(wizard, clicked);
    // One more change from the Finished page, so the records differ from the snapshot even where
    // the walk itself chose the modem already in use.
    wizard.ChooseConnection(Conn::Proxy);
    EXPECT_NE(TDownSnapshot::Take(), before);  // a click takes effect at once
    wizard.Cancel();
    EXPECT_EQ(TDownSnapshot::Take(), before);
  }
  // Neither the changes nor their undoing may mark the settings as changed or notify the rest of
  // the program.
  EXPECT_FALSE(down.setup.DownChanged);
  EXPECT_TRUE(down.notices.empty());
}

TEST_F(WizOrvaniteModelTest, ShowingTakesTheConnectionInUse) {
  struct ShowCase {
    TOptInternet active;
    Conn connection;
    bool access;
    const char* entry;
  };
  // Entry names match by exact case, so "work" shows a modem with access but no chosen entry. An
  // empty server means no access for a modem, yet with a proxy in use access is still shown.
  const ShowCase cases[] = {
      {WizConnection("Work", false, false, "", ""), Conn::Modem, true, "Work"},
      {WizConnection("work", false, false, "", ""), Conn::Modem, true, ""},
      {WizConnection("", false, false, "", ""), Conn::Modem, false, ""},
      {WizConnection("-", true, false, "", ""), Conn::Broadband, true, ""},
      {WizConnection("", true, true, "p", "1"), Conn::Proxy, true, ""},
  };
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(c.active.Server);
    ActiveConnection = c.active;
    ActiveConnection.User = "dialer";
    ActiveConnection.Password = "dial-secret";
    TWizOrvaniteModel wizard(true, down.setup);
    wizard.Show();
    const TWizControls& shown = wizard.Controls();
    EXPECT_EQ(shown.Connection, c.connection);
    EXPECT_EQ(shown.InternetAccess, c.access);
    EXPECT_EQ(shown.DialupEntry, c.entry);
    EXPECT_EQ(shown.DialupUser, "dialer");
    EXPECT_EQ(shown.ProxyAddress, c.active.ProxyAddress);
  }
}

TEST_F(WizOrvaniteModelTest, AChosenDialupEntryStartsWithoutTheOldLogIn) {
  // The log-in belongs to "Home dial-up"; the walk then switches to "Work", so keeping it would
  // send one entry's password to another.
  ActiveConnection = WizConnection("Home dial-up", false, false, "", "");
  ActiveConnection.User = "dialer";
  ActiveConnection.Password = "dial-secret";
  TWizOrvaniteModel wizard(true, down.setup);
  wizard.Show();
  WalkForward(wizard, Conn::Modem);  // chooses "Work"
  ASSERT_TRUE(wizard.Next());
  EXPECT_EQ(ActiveConnection.Server, "Work");
  EXPECT_EQ(ActiveConnection.Password, "");
  EXPECT_EQ(ActiveConnection.User, "");
}

TEST_F(WizOrvaniteModelTest, TheServiceNamesItsPagesAndWarnsOfTheOtherServicesUserName) {
  TWizOrvaniteModel close(true, down.setup);
  close.Show();
  EXPECT_EQ(close.Title(), "Closing Prices: Have you subscribed?");
  EXPECT_EQ(close.DetailsExplanation(),
            "You need to enter details of your subscription to Orvanite Works's Closing price "
            "data service.");
  const std::vector<std::string> closeSteps = close.FinishedSteps();
  EXPECT_EQ(closeSteps.front(), "      Create a folder to hold the download files.");
  EXPECT_EQ(closeSteps[1],
            std::string(18, ' ') + "[" + TMasterFiles::DefaultSourceFolder("OrvaniteClose") + "]");
  // The same name, "ab123cde", is accepted for closing prices here and draws a warning for OCHLV
  // below, while "abcdefghi" passes there without one.
  close.SetUser("ab123cde");
  close.LeaveUser();
  EXPECT_TRUE(down.env.port.messages.empty());

  TWizOrvaniteModel ochlv(false, down.setup);
  ochlv.Show();
  EXPECT_EQ(ochlv.Title(), "OCHLV Data: Have you subscribed?");
  EXPECT_EQ(ochlv.FinishedSteps().front(), "      Set the Company files data type to OCHLV.");
  // The OCHLV steps are those of closing prices with the data type step put in front.
  EXPECT_EQ(ochlv.FinishedSteps().size(), closeSteps.size() + 1);
  ochlv.SetUser("abcdefghi");
  ochlv.LeaveUser();
  EXPECT_TRUE(down.env.port.messages.empty());
  ochlv.SetUser("ab123cde");
  ochlv.LeaveUser();
  EXPECT_EQ(down.Headings(), std::vector<std::string>{"Check User Name"});
  EXPECT_FALSE(ochlv.NoConnectionsFound());
  // The wizard already exists when the entries are cleared, so the answer has to come from the
  // setup at the time of the call.
  down.setup.PhonebookEntries.clear();
  EXPECT_TRUE(ochlv.NoConnectionsFound());
}

}  // namespace
}  // namespace tw
