#include <gtest/gtest.h>

#include "data/PriceDataList.h"
#include "download/DownloadTestEnv.h"
#include "download/OptDownHost.h"
#include "download/OptionsInternet.h"
#include "download/OptionsMiscDown.h"
#include "settings/IniFile.h"

namespace tw {
namespace {

class OptDownHostTest : public ::testing::Test {
 protected:
  OptDownHostTest() {
    down.setup.PhonebookEntries = {"Home", "Work"};
    down.setup.LoadAll();
    test::DefineSources({"First", "Second"});
    MasterFiles.CurrentSource = 1;
    host.Shown();
  }

  std::string DownloadFile() const {
    return test::ReadBytes(down.env.config.path() / "tw6_down.ini");
  }

  test::DownloadEnv down;
  test::DownOptionsServices services{down.setup};
  TOptDownHost host{services, down.setup, down.lists};
};

TEST_F(OptDownHostTest, OkWithoutAChangeSavesNothing) {
  const std::string before = DownloadFile();
  host.Ok();
  EXPECT_TRUE(services.calls.empty());
  EXPECT_EQ(DownloadFile(), before);
}

TEST_F(OptDownHostTest, OnlyTheDiallingAttemptsChangedAreSavedByOk) {
  TOptionsInternetModel internet(host);
  EXPECT_FALSE(internet.LeaveAttempts("0").Accepted);
  EXPECT_FALSE(host.Flags.Any());
  EXPECT_TRUE(internet.LeaveAttempts("9").Accepted);
  internet.Store();
  host.Ok();
  EXPECT_EQ(services.calls, (std::vector<std::string>{"SaveCategory 2", "TrimWindowList 4"}));
  const TIniFile saved = TIniFile::Parse(DownloadFile());
  EXPECT_EQ(saved.Value("Internet Connection", "Attempts"), "9");
  EXPECT_EQ(ActiveConnection.Attempts, 9);
  EXPECT_FALSE(down.setup.DownChanged);
}

TEST_F(OptDownHostTest, OkSortsAnAlphabeticalListAndRebuildsTheIndexForChangedSources) {
  test::DefineSources({"b", "A"});
  MasterFiles.SortOrder = 'A';
  MasterFiles.CurrentSource = 1;
  host.Flags.Sources = host.Flags.Settings = true;
  host.Ok();
  EXPECT_EQ(MasterFiles.Sources[1].Name, "A");
  EXPECT_EQ(MasterFiles.CurrentSource, 2);
  EXPECT_EQ(services.calls.front(), "BuildNameIndex");
  EXPECT_EQ(TIniFile::Parse(DownloadFile()).Value("Download Source 1", "Name"), "A");
}

TEST_F(OptDownHostTest, UpdatingByCodeSortsThePriceIndexAndIsReportedWhileTheNormalSourceStays) {
  TPriceDataList& prices = down.lists.Prices();
  prices.Clear();
  TPriceDataRec alpha, beta;
  alpha.Name = "Alpha";
  alpha.Code = "ZZZ";
  beta.Name = "Beta";
  beta.Code = "AAA";
  prices.AddRecord(alpha);
  prices.AddRecord(beta);
  TOptionsMiscDownModel misc(host);
  misc.SetUpdateByCode(true);
  host.Ok();
  EXPECT_EQ(prices.NameAt(0), "Beta");
  EXPECT_TRUE(host.SwitchedToCodeNames());

  host.Shown();
  misc.SetUpdateByCode(false);
  host.Ok();
  EXPECT_EQ(prices.NameAt(0), "Alpha");
  EXPECT_FALSE(host.SwitchedToCodeNames());

  host.Shown();
  misc.SetUpdateByCode(true);
  misc.ChooseSource(2);
  host.Ok();
  EXPECT_FALSE(host.SwitchedToCodeNames());
  prices.Clear();
}

// The settings file can be read by others: the proxy box refuses a login
// however the HTTP library would read one in the address, keeps the
// address without it, and the saved file never holds it.
TEST_F(OptDownHostTest, TheProxyBoxRefusesALoginInTheAddressAndKeepsTheRest) {
  const struct {
    const char* typed;
    const char* kept;
    bool refused;
  } cases[] = {
      {"http://px:S3cret@127.0.0.1", "http://127.0.0.1", true},
      {"http:/px:S3cret@127.0.0.1", "http:/127.0.0.1", true},
      {"http:///px:S3cret@127.0.0.1", "http:///127.0.0.1", true},
      {"HTTP://px:S3cret@127.0.0.1", "HTTP://127.0.0.1", true},
      {"px:S3cret@proxy.example", "proxy.example", true},
      {" S3cret@proxy.example ", "proxy.example", true},
      {"http://proxy.example/in@path?and=in@query", "http://proxy.example/in@path?and=in@query",
       false},
      {" proxy.example ", "proxy.example", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    down.env.port.messages.clear();
    TOptionsInternetModel internet(host);
    internet.SetUseProxy(true);
    const TOptionsInternetModel::TLeave leave = internet.LeaveProxyAddress(c.typed);
    EXPECT_EQ(leave.Accepted, !c.refused);
    EXPECT_EQ(leave.Shown, c.kept);
    EXPECT_EQ(internet.Connection().ProxyAddress, c.kept);
    if (c.refused) {
      ASSERT_EQ(down.Headings(), std::vector<std::string>{"Password in Address"});
      const std::string& text = down.env.port.messages[0].text;
      EXPECT_EQ(text.find("S3cret"), std::string::npos) << text;
      EXPECT_NE(text.find("The proxy address ["), std::string::npos) << text;
    } else {
      EXPECT_TRUE(down.Headings().empty());
    }
    internet.Store();
    host.Ok();
    EXPECT_EQ(TIniFile::Parse(DownloadFile()).Value("Internet Connection", "Proxy address"),
              c.kept);
    EXPECT_EQ(DownloadFile().find("S3cret"), std::string::npos);
  }
}

TEST_F(OptDownHostTest, CancelPutsBackEveryPagesChangesWithoutReadingTheFile) {
  const TDownSnapshot before = TDownSnapshot::Take();
  MiscOper.UpdateCount = 3;
  host.Shown();
  TOptionsInternetModel internet(host);
  internet.SetNeverDial(false);
  internet.ChooseEntry("Work");
  internet.SetUseProxy(true);
  internet.LeaveProxyAddress("proxy.example.net");
  internet.Store();
  TOptionsMiscDownModel misc(host);
  misc.ChooseSource(2);
  misc.SetUpdateByCode(!MiscDown.UpdateByCode);
  misc.ChooseNamesFrequency(8);
  misc.SetPromptOnDownload(true);
  MasterFiles.InsertSource(1);
  MasterFiles.Sources[1].Name = "Added";
  ASSERT_NE(TDownSnapshot::Take(), before);
  EXPECT_EQ(MiscOper.UpdateCount, 0);
  EXPECT_TRUE(down.setup.OperChanged);
  test::WriteBytes(down.env.config.path() / "tw6_down.ini",
                   "[Download Miscell]\nPrompt on open=0\n");
  down.notices.clear();

  host.Cancel();
  EXPECT_EQ(TDownSnapshot::Take(), before);
  EXPECT_EQ(MiscOper.UpdateCount, 3);
  EXPECT_FALSE(down.setup.OperChanged);
  EXPECT_FALSE(host.Flags.Any());
  EXPECT_EQ(down.notices, (std::vector<std::string>{"list", "sources"}));
  EXPECT_TRUE(services.calls.empty());
}

struct CloseCase {
  bool settingChanged;
  int answer;  // to "Options File Modified"; 0 when not asked
  bool closes, saved, restored;
};

TEST_F(OptDownHostTest, TheCloseBoxAsksOnlyAboutChangedSettings) {
  const CloseCase cases[] = {
      {true, mrCancel, false, false, false},
      {true, mrYes, true, true, false},
      {true, mrNo, true, false, true},
      {false, 0, true, false, true},  // "Update files by" alone: put back unasked
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.answer);
    host.Shown();
    services.calls.clear();
    down.env.port.messages.clear();
    TOptionsMiscDownModel misc(host);
    misc.SetUpdateByCode(!MiscDown.UpdateByCode);
    if (c.settingChanged) misc.SetPromptOnStart(!MiscDown.PromptOnOpen);
    if (c.answer) down.env.port.QueueAnswer(c.answer);
    const TDownSnapshot changed = TDownSnapshot::Take();

    EXPECT_EQ(host.CloseQuery(AskOptionsFileModified), c.closes);
    EXPECT_EQ(down.env.port.messages.size(), c.answer ? 1u : 0u);
    EXPECT_EQ(!services.calls.empty(), c.saved);
    EXPECT_EQ(TDownSnapshot::Take() == host.Snapshot(), c.restored);
    EXPECT_EQ(TDownSnapshot::Take() == changed, !c.restored);
  }
}

TEST_F(OptDownHostTest, TheInternetPageWorksOnACopyOfTheConnectionInUse) {
  Connection1.NeverDial = false;
  Connection1.Server = "Gone";
  TOptionsInternetModel internet(host);
  EXPECT_EQ(internet.Entries(), (std::vector<std::string>{"-", "Home", "Work"}));
  EXPECT_EQ(internet.ShownEntry(), "Home");  // the default entry for one no longer there
  EXPECT_TRUE(internet.DiallingEnabled());
  EXPECT_EQ(Connection1.Server, "Gone");
  EXPECT_FALSE(host.Flags.Any());

  internet.ChooseEntry("Work");
  EXPECT_TRUE(host.Flags.Settings);
  internet.SetNeverDial(true);
  EXPECT_EQ(internet.ShownEntry(), "-");
  EXPECT_FALSE(internet.DiallingEnabled());
  EXPECT_FALSE(internet.ProxyEnabled());
  internet.SetUseProxy(true);
  EXPECT_TRUE(internet.ProxyEnabled());
  EXPECT_EQ(internet.LeaveDelay(" 100").Shown, "4");
  EXPECT_EQ(Connection1.Server, "Gone");  // until the page is stored
  internet.Store();
  EXPECT_EQ(Connection1.Server, "Work");
  EXPECT_TRUE(Connection1.NeverDial && Connection1.UseProxy);
  EXPECT_EQ(ActiveConnection, Connection1);

  down.setup.PhonebookEntries.clear();
  TOptionsInternetModel empty(host);
  empty.SetNeverDial(false);
  EXPECT_EQ(empty.ShownEntry(), "-");  // this platform: no entry to dial
}

TEST_F(OptDownHostTest, TheMiscellaneousPageKeepsItsChoicesInRange) {
  TOptionsMiscDownModel misc(host);
  EXPECT_EQ(misc.SourceItems(), (std::vector<std::string>{"Manual", "First", "Second"}));
  MasterFiles.CurrentSource = 7;
  EXPECT_EQ(misc.SourceIndex(), 0);
  MiscDown.NamesDownloadFreq = 12;
  EXPECT_EQ(misc.NamesFrequencyIndex(), 0);
  EXPECT_EQ(TOptionsMiscDownModel::NamesFrequencyItems().size(), 9u);

  MasterFiles.CurrentSource = 1;
  down.notices.clear();
  misc.ChooseSource(2);
  misc.ChooseSource(2);
  misc.ChooseSource(3);  // no such source
  EXPECT_EQ(MasterFiles.CurrentSource, 2);
  EXPECT_EQ(down.notices, std::vector<std::string>{"sources"});
  EXPECT_TRUE(host.Flags.Sources);
  EXPECT_FALSE(host.Flags.Settings);
}

TEST_F(OptDownHostTest, ResetPutsThePageBackToItsPresets) {
  MiscDown.PromptOnOpen = false;
  MiscDown.PromptOnDownload = true;
  MiscDown.NamesDownloadFreq = 2;
  MiscDown.NamesDownloadDate = "01Jan13";
  MiscDown.ScramblerStart = 321;
  MasterFiles.Sources[1].Prefix = "cmp";
  TOptionsMiscDownModel misc(host);
  misc.Reset();
  TOptMiscDown expected;
  PresetMiscDownload(expected, MasterFiles);
  expected.NamesDownloadDate = "01Jan13";
  expected.ScramblerStart = 321;
  EXPECT_EQ(MiscDown, expected);
  EXPECT_TRUE(MiscDown.UpdateByCode);  // the normal source's files use the generic prefix
  EXPECT_TRUE(misc.ResetTicked());
  EXPECT_TRUE(host.Flags.Settings && host.Flags.Matching);
  misc.SetPromptOnStart(false);
  EXPECT_FALSE(misc.ResetTicked());
}

}  // namespace
}  // namespace tw
