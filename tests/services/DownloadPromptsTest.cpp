/*
 * Covers the two questions about downloading: whether to refresh the list of names, and whether to
 * fetch prices. A test fills global settings through PromptEnv, fixes the clock where the date
 * matters, queues the user's answer and then calls the prompt with a fake controller. Results are
 * read from three places: the recorded confirm requests, the controller's call log, and the
 * settings with their changed flags. An answer has to be queued before the call; without one the
 * tests expect the outcome of a No.
 */
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "services/DownloadPrompts.h"
#include "settings/MasterFiles.h"
#include "settings/OptDownload.h"
#include "settings/OptOperation.h"
#include "settings/SettingsTestEnv.h"
#include "settings/SetupFile.h"
#include "support/FakeDownController.h"

namespace tw {
namespace {

// One internet source, current, with the user's options at their presets.
struct PromptEnv {
  test::SettingsEnv settings;
  // Must come before down, which is constructed with this vector and logs its calls into it.
  std::vector<std::string> calls;
  test::FakeDownController down{calls};

  // Resets the global settings and changed flags that the prompts read or write, so a test starts
  // the same way whatever ran before it. The source sits at index 1, matching CurrentSource, and
  // the method is a parameter because some sources are treated differently.
  explicit PromptEnv(int method = dmInternet) {
    MasterFiles.Clear();
    MasterFiles.Count = 1;
    MasterFiles.CurrentSource = 1;
    MasterFiles.Sources[1].Name = "PriceNet";
    MasterFiles.Sources[1].Method = static_cast<std::uint8_t>(method);
    MasterFiles.Sources[1].DaysAvailable = 5;
    MiscDown = {};
    MiscOper = {};
    ActiveConnection = {};
    SetupFile().OperChanged = SetupFile().DownChanged = false;
  }
  ~PromptEnv() {
    // The clock is global too; an empty function takes away the fixed date so that it does not
    // reach the next test.
    SetClock({});
    MasterFiles.Clear();
  }
  static void Today(int day, int month, int year) {
    // Takes day, month, year as the tests read them and turns them round for MakeLocalTime. The
    // lambda copies its values, since it is called after this function has returned.
    SetClock([=] { return MakeLocalTime(year, month, day, 9); });
  }
  const std::vector<ConfirmDownloadRequest>& Asked() const { return settings.port.confirmRequests; }
};

TEST(AskUpdateNamesList, AskedOnceThePeriodHasRunOut) {
  struct Row {
    int day;
    bool asked;
  };
  // Frequency 3 is worded as 2 weeks in the hint below. Counting from 01Mar13, 14 March is day 13
  // and stays quiet, while 15 March is day 14 and asks, so the period counts as over on its last
  // day.
  for (const Row row : {Row{14, false}, Row{15, true}}) {
    // Built anew for each row, so requests and settings from the first date cannot affect the
    // second.
    PromptEnv env;
    MiscDown.NamesDownloadFreq = 3;
    MiscDown.NamesDownloadDate = "01Mar13";
    PromptEnv::Today(row.day, 3, 2013);
    AskUpdateNamesList(&env.down);
    ASSERT_EQ(env.Asked().size(), row.asked ? 1u : 0u) << row.day;
    if (!row.asked) continue;
    const ConfirmDownloadRequest& asked = env.Asked()[0];
    EXPECT_EQ(asked.title, "Download Names");
    EXPECT_EQ(asked.text,
              "The names in the PriceNet download list were last updated on 01Mar13.\r\r"
              "New names may now be available to add to the list.\r\r"
              "Do you want to update the list of names now?");
    EXPECT_EQ(asked.askAgainHint,
              "Do not ask again for 2 weeks [Set period in Options | Download | Miscellaneous...]");
    EXPECT_TRUE(env.calls.empty());  // No: nothing opened
  }
}

TEST(AskUpdateNamesList, APeriodCodeAboveTheLongestIsUsedAndStoredAsAYear) {
  PromptEnv env;
  // 12 lies above the highest period code, 8, so it is brought down to 8 and the settings are
  // marked changed even though no question appears. From 01Mar12 to 28 February 2013 is 364 days,
  // one short of the year.
  MiscDown.NamesDownloadFreq = 12;
  MiscDown.NamesDownloadDate = "01Mar12";
  PromptEnv::Today(28, 2, 2013);
  AskUpdateNamesList(&env.down);
  EXPECT_TRUE(env.Asked().empty());  // a year is not up yet
  EXPECT_EQ(MiscDown.NamesDownloadFreq, 8);
  EXPECT_TRUE(SetupFile().DownChanged);
}

TEST(AskUpdateNamesList, YesRebuildsTheListAndATickedBoxRestartsThePeriod) {
  PromptEnv env;
  PromptEnv::Today(5, 4, 2013);
  // The second argument ticks the box. The Yes opens and rebuilds the list, and the tick accounts
  // for the stored date becoming the clock's day, 05Apr13.
  env.settings.port.QueueConfirm(mrYes, true);
  AskUpdateNamesList(&env.down);
  ASSERT_EQ(env.Asked().size(), 1u);
  // The last download date was left at its preset, which the text words as "on installation" in
  // place of a date.
  EXPECT_NE(env.Asked()[0].text.find("last updated on installation."), std::string::npos);
  EXPECT_EQ(env.calls,
            (std::vector<std::string>{"Down.ShowDownloadList 1", "Down.RunCompleteRebuild 1"}));
  EXPECT_EQ(MiscDown.NamesDownloadDate, "05Apr13");
  EXPECT_TRUE(SetupFile().DownChanged);
}

TEST(AskUpdateNamesList, AYesWithAMissingDialupEntryWaitsForTheConnectionSettings) {
  PromptEnv env;
  // Both settings are needed for this path: dialling is allowed, but the entry to dial does not
  // exist. The Yes then leads to the connection settings alone, and neither the list nor the
  // rebuild is started.
  ActiveConnection.NeverDial = false;
  env.down.entryExists = false;
  env.settings.port.QueueConfirm(mrYes);
  AskUpdateNamesList(&env.down);
  EXPECT_EQ(env.calls, (std::vector<std::string>{"Down.AskConnectionSettings"}));
}

TEST(AskUpdateNamesList, NothingIsAskedWithoutAControllerOrADownloadingSource) {
  // The source exists and is current, so its method is what keeps the question away.
  PromptEnv teletextless(dmIndependent);
  AskUpdateNamesList(&teletextless.down);
  AskUpdateNamesList(nullptr);
  EXPECT_TRUE(teletextless.Asked().empty());
  EXPECT_TRUE(teletextless.calls.empty());
}

TEST(AskDownloadPrices, TheStartUpQuestionTellsWhatIsNewAndWhatTheDaysAre) {
  struct Row {
    int method;
    int count;
    const char* listDate;
    const char* expected;
  };
  // The first two rows differ just in the count: 3 days give "to 10Apr13", 1 day gives "for
  // 10Apr13". The third also has 3 days yet reads "for", and its unknown list date drops the "Last
  // download" sentence.
  const Row rows[] = {
      {dmInternet, 3, "05Apr13",
       "Last download from PriceNet was on 05Apr13.\r\rPrices should be available to 10Apr13."},
      {dmInternet, 1, "05Apr13",
       "Last download from PriceNet was on 05Apr13.\r\rPrices should be available for 10Apr13."},
      {dmZedeRada, 3, "???????",
       "Download from PriceNet.\r\rPrices should be available for 10Apr13."},
  };
  for (const Row& row : rows) {
    PromptEnv env(row.method);
    env.down.days = {"10Apr13", row.count, true, row.listDate};
    AskDownloadPrices(&env.down, false, true);
    ASSERT_EQ(env.Asked().size(), 1u);
    EXPECT_EQ(env.Asked()[0].title, "Download Prices");
    EXPECT_EQ(env.Asked()[0].text,
              std::string(row.expected) + "\r\rDo you want to update prices now?");
    EXPECT_TRUE(env.Asked()[0].offerAskAgain);
    // The first number follows DaysAvailable, 5, for the internet source but is 1 for the other
    // method, although PromptEnv sets 5 there as well. The second is the source index.
    EXPECT_EQ(env.calls[0], row.method == dmInternet ? "Down.LoadDays 5 1" : "Down.LoadDays 1 1");
    EXPECT_EQ(env.calls.size(), 1u);  // No at start-up opens nothing
  }
}

TEST(AskDownloadPrices, ATickedBoxIsNotAskedAgainForTheSameDayButTheCommandOpensTheList) {
  PromptEnv env;
  env.down.days = {"10Apr13", 2, true, "05Apr13"};
  env.settings.port.QueueConfirm(mrNo, true);
  AskDownloadPrices(&env.down, false, true);
  // Day and count are stored together, even though the answer was No, and they are what the next
  // start-up question is compared with.
  EXPECT_EQ(MiscOper.UpdateDate, "10Apr13");
  EXPECT_EQ(MiscOper.UpdateCount, 2);
  EXPECT_TRUE(SetupFile().OperChanged);

  env.calls.clear();
  // The days are loaded again, because that is how the prompt learns that nothing is newer than
  // 10Apr13 with 2 days. The request count stays at 1, so no second question was asked.
  AskDownloadPrices(&env.down, false, true);
  EXPECT_EQ(env.Asked().size(), 1u);
  EXPECT_EQ(env.calls, (std::vector<std::string>{"Down.LoadDays 5 1"}));

  env.calls.clear();
  AskDownloadPrices(&env.down, false, false);  // the menu command
  EXPECT_EQ(env.Asked().size(), 1u);
  EXPECT_EQ(env.calls, (std::vector<std::string>{"Down.LoadDays 5 1", "Down.ShowDownloadList 1"}));
}

TEST(AskDownloadPrices, YesRunsTheCompleteUpdateAndStartsCountingAgain) {
  PromptEnv env;
  env.down.days = {"10Apr13", 4, false, "05Apr13"};
  // A non-zero count left from an earlier prompt, so that the 0 checked below proves a reset and
  // not merely the preset.
  MiscOper.UpdateCount = 2;
  env.settings.port.QueueConfirm(mrYes);
  AskDownloadPrices(&env.down, false, true);
  EXPECT_EQ(env.calls, (std::vector<std::string>{"Down.LoadDays 5 1", "Down.ShowDownloadList 1",
                                                 "Down.RunCompleteUpdate 1"}));
  EXPECT_EQ(MiscOper.UpdateCount, 0);
  EXPECT_TRUE(SetupFile().OperChanged);
}

}  // namespace
}  // namespace tw
