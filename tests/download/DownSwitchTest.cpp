/*
 * Checks the decisions made around a download: whether a dial-up connection has to be set up,
 * whether a data source may be added, and whether a service wizard may start. The tests work on
 * globals, ActiveConnection and MasterFiles, so each one sets them up before asking its questions.
 * Answers to message boxes are queued beforehand on the test port, which also records the messages
 * raised. What the switch opens is read back from its log instead of from a window.
 */
#include <gtest/gtest.h>

#include "download/DownSwitch.h"
#include "download/DownloadTestEnv.h"

namespace tw {
namespace {

class DownSwitchTest : public ::testing::Test {
 protected:
  // Has to stay declared before control, which is built from its setup and lists; members are
  // initialised in declaration order.
  test::DownloadEnv down;
  test::ScriptedDownSwitch control{down.setup, down.lists};
};

// One phonebook and connection setting, with the answers expected: exists for DialupEntryExists,
// missing for ConnectionMissing, and asks for whether the user is questioned at all.
struct DialupCase {
  std::vector<std::string> phonebook;
  const char* server;
  bool neverDial, useProxy;
  bool exists, missing, asks;
};

TEST_F(DownSwitchTest, TheConnectionQuestionsFollowThePhonebookExactly) {
  const DialupCase cases[] = {
      {{"Home", "Work"}, "Work", false, false, true, false, false},
      {{"Home", "Work"}, "work", false, false, false, true, true},  // letter case differs
      {{}, "Work", false, false, false, true, true},  // this platform's empty phonebook
      {{}, "-", true, false, false, false, false},    // never dial
      {{}, "-", false, true, false, false, true},     // a proxy is no dial-up entry
      {{}, "-", true, true, false, false, false},
      {{"-"}, "-", false, false, false, true, true},  // "-" names no entry
  };
  for (const DialupCase& c : cases) {
    SCOPED_TRACE(std::string(c.server) + " " + std::to_string(c.neverDial) +
                 std::to_string(c.useProxy));
    down.setup.PhonebookEntries = c.phonebook;
    ActiveConnection.Server = c.server;
    ActiveConnection.NeverDial = c.neverDial;
    ActiveConnection.UseProxy = c.useProxy;
    EXPECT_EQ(control.DialupEntryExists(), c.exists);
    EXPECT_EQ(control.ConnectionMissing(), c.missing);

    // Both answers are tried on each row. Where nothing is asked, the result has to be false both
    // times and no message may appear.
    for (const int answer : {mrYes, mrNo}) {
      down.env.port.messages.clear();
      // Queued only when a question is expected, so that no leftover answer is there to meet the
      // question of a later row.
      if (c.asks) down.env.port.QueueAnswer(answer);
      EXPECT_EQ(control.AskConnectionSettings(), c.asks && answer == mrYes);
      ASSERT_EQ(down.env.port.messages.size(), c.asks ? 1u : 0u);
    }
  }
  // The messages are cleared for each answer, so this one comes from the last row of the table.
  // That row has to be one that asks, or there would be no element 0 to read.
  const MessageRequest& asked = down.env.port.messages[0];
  EXPECT_EQ(asked.heading, "Internet Connection");
  EXPECT_EQ(asked.kind, MsgKind::Warning);
  EXPECT_EQ(asked.buttons, mbYesNo);
  EXPECT_EQ(asked.text,
            "The data source relies on the internet to download data but the details of your "
            "internet connection are incomplete or missing.\r\r"
            "Do you want to enter them now?");
}

TEST_F(DownSwitchTest, ASourceIsAddedOverItsOwnEntryOrIntoAFreeSlot) {
  test::DefineSources({"A", "B"});
  // The flag tells whether the source already has an entry. With false only the number of entries
  // counts: two leave room, five do not. With true the user decides.
  EXPECT_TRUE(control.CanAddSource("Orvanite Closing Prices", false));
  EXPECT_TRUE(down.env.port.messages.empty());

  for (const int answer : {mrYes, mrNo}) {
    down.env.port.QueueAnswer(answer);
    EXPECT_EQ(control.CanAddSource("Orvanite Closing Prices", true), answer == mrYes);
  }
  ASSERT_EQ(down.Headings(),
            (std::vector<std::string>{"Data Source Already Exists", "Data Source Already Exists"}));
  // The sentence is 65 characters and the two carriage returns make 67; the wording after them is
  // left unchecked.
  EXPECT_EQ(down.env.port.messages[0].text.substr(0, 67),
            "There is already a data source entry for Orvanite Closing Prices.\r\r");

  down.env.port.messages.clear();
  test::DefineSources({"A", "B", "C", "D", "E"});
  EXPECT_FALSE(control.CanAddSource("Orvanite Closing Prices", false));
  ASSERT_EQ(down.Headings(), std::vector<std::string>{"Maximum Entries Reached"});
  EXPECT_EQ(down.env.port.messages[0].kind, MsgKind::Warning);
  EXPECT_EQ(down.env.port.messages[0].text,
            "There are already the maximum of 5 data sources entered.\r\r"
            "At least one of these is probably not being used.\r\r"
            "Click on   Options | Download | Data sources... and delete at least one entry to "
            "make room for this one.");
}

struct WizardStartCase {
  int service;
  std::vector<const char*> sources;
  std::vector<int> answers;
  std::vector<std::string> headings;
  bool shown;
};

// The name is matched without regard to letter case, so "orvaniteclose" counts as the entry of
// service 1. In a full table only the service's own entry helps: service 5 may replace
// OrvaniteOCHLV, but OrvaniteClose in the same slot leaves it with no room.
TEST_F(DownSwitchTest, TheWizardStartsOnlyWhenItsSourceCanBeAdded) {
  const WizardStartCase cases[] = {
      {1, {"A"}, {}, {}, true},
      {1, {"A", "orvaniteclose"}, {mrNo}, {"Data Source Already Exists"}, false},
      {1, {"A", "orvaniteclose"}, {mrYes}, {"Data Source Already Exists"}, true},
      {1, {"A", "B", "C", "D", "E"}, {}, {"Maximum Entries Reached"}, false},
      {5, {"A", "B", "OrvaniteOCHLV", "D", "E"}, {mrYes}, {"Data Source Already Exists"}, true},
      {5, {"A", "B", "OrvaniteClose", "D", "E"}, {}, {"Maximum Entries Reached"}, false},
      {3, {"A"}, {}, {}, false},  // no such service
  };
  for (const WizardStartCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.service) + " " + std::to_string(c.sources.size()));
    MasterFiles.Clear();
    // Sources are numbered from 1, so Count is raised before it is used as the index.
    for (const char* name : c.sources) MasterFiles.Sources[++MasterFiles.Count].Name = name;
    const TMasterFiles before = MasterFiles;
    down.env.port.messages.clear();
    control.log.clear();
    for (const int answer : c.answers) down.env.port.QueueAnswer(answer);

    control.RunServiceWizard(c.service);
    EXPECT_EQ(down.Headings(), c.headings);
    EXPECT_EQ(control.log,
              c.shown ? std::vector<std::string>{"wizard"} : std::vector<std::string>{});
    // Holds for the rows that show the wizard too: agreeing to replace an entry changes nothing
    // until a wizard finishes.
    EXPECT_EQ(MasterFiles, before);  // cancelled or never shown
  }
}

TEST_F(DownSwitchTest, AfterTheWizardsFinishTheNewSourcesListIsOpenedAndUpdated) {
  test::DefineSources({"A"});
  control.wizard = [](TWizOrvaniteModel& wizard) {
    wizard.SetSubscribed(wpSubscribe, true);
    wizard.Next();
    wizard.SetUser("ab123cde");
    // The limit of nine steps ends the loop even if a page refuses to move on; the Next after it
    // finishes the wizard and gives its result.
    for (int step = 0; step < 9 && wizard.Page() != wpFinished; ++step) wizard.Next();
    return wizard.Next();
  };
  control.RunServiceWizard(TDownSwitch::kClosePricesService);
  EXPECT_EQ(control.log, (std::vector<std::string>{"wizard", "OpenAndUpdateCurrent 1"}));
  // The new source takes slot 1 and moves A down to 2, which is why the log shows the update
  // running for number 1.
  EXPECT_EQ(MasterFiles.Sources[1].Name, "OrvaniteClose");
  EXPECT_EQ(MasterFiles.Sources[2].Name, "A");
}

}  // namespace
}  // namespace tw
