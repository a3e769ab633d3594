/*
 * Runs an update from the command line against a fake download controller and checks the exit
 * status, the message texts and the exact order of the controller calls. Each test first fills
 * MasterFiles and hands the parameters to CmdParams, because IsUnattendedRun and
 * RunUnattendedSource take neither as an argument. The table of cases covers which source and
 * which command are chosen; the tests after it cover skipped days, files left unsaved and command
 * lines that ask for no such run.
 */
#include <gtest/gtest.h>

#include "ShellTestEnv.h"
#include "settings/MasterFiles.h"
#include "shell/UnattendedSource.h"

namespace tw {
namespace {

using Calls = std::vector<std::string>;

// One row of the table: the command line, what the fake controller offers and whether its commands
// succeed, then the expected status and calls. With controller false a null pointer is passed
// instead of the fake, so calls has to be empty.
struct UnattendedCase {
  const char* name;
  std::vector<std::string> params;
  std::set<TListCommand> enabled;
  bool commandsWork;
  bool controller;
  int exitCode;
  Calls calls;
};

class UnattendedRun : public ::testing::TestWithParam<UnattendedCase> {};

// The wanted source mostly stands second, so the 2 in the expected calls shows that the name was
// looked up and not simply the first source taken. Sources are numbered from 1.
TEST_P(UnattendedRun, TheSourceIsFoundByItsNameAndItsFirstOfferedUpdateRuns) {
  const UnattendedCase& c = GetParam();
  test::ShellEnv env;
  MasterFiles.Count = 2;
  MasterFiles.Sources[1].Name = "Teletext";
  MasterFiles.Sources[2].Name = "PriceNetLongName";
  CmdParams().ReadParams(c.params);
  env.down.enabled = c.enabled;
  env.down.commandsWork = c.commandsWork;

  ASSERT_TRUE(IsUnattendedRun());
  const TUnattendedResult result = RunUnattendedSource(c.controller ? &env.down : nullptr);
  EXPECT_EQ(result.exitCode, c.exitCode);
  // A problem is reported exactly when the status is not kExitDone, and it has to fit on one line.
  EXPECT_EQ(result.problem.empty(), c.exitCode == kExitDone) << result.problem;
  EXPECT_EQ(result.problem.find('\n'), std::string::npos);
  EXPECT_EQ(env.controllers.calls, c.calls);
  EXPECT_TRUE(BatchMode);
}

// The update is bracketed by Unattended and Attended inside an open download list. TheUpdateFails
// expects this same list, so a failed command must still be followed by Attended and
// CloseDownloadList.
const Calls kCompleteUpdate = {"Down.ShowDownloadList 2", "Down.Unattended 2",
                               "Down.RunCompleteUpdate 2", "Down.Attended 2",
                               "Down.CloseDownloadList 2"};
// With both commands offered, only the complete update may run.
const std::set<TListCommand> kBoth = {TListCommand::CompleteUpdate,
                                      TListCommand::UpdateListAndFiles};

// PriceNetLongName has exactly 16 characters, so the longer PRICENETLONGNAMEANDMORE still finds
// it. NothingOffered expects the list update to be tried although it is not enabled, and the run
// then ends with kExitUpdateFailed.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnattendedRun,
    ::testing::Values(
        UnattendedCase{
            "AnyCase", {"/A", "pricenetlongname"}, kBoth, true, true, kExitDone, kCompleteUpdate},
        UnattendedCase{"First16Characters",
                       {"/a", "PRICENETLONGNAMEANDMORE", "3"},
                       kBoth,
                       true,
                       true,
                       kExitDone,
                       kCompleteUpdate},
        UnattendedCase{
            "OnlyTheListUpdate",
            {"/a", "PriceNetLongName"},
            {TListCommand::UpdateListAndFiles},
            true,
            true,
            kExitDone,
            {"Down.ShowDownloadList 2", "Down.Unattended 2", "Down.RunUpdateListAndFiles 2",
             "Down.Attended 2", "Down.CloseDownloadList 2"}},
        UnattendedCase{
            "NothingOffered",
            {"/a", "PriceNetLongName"},
            {},
            true,
            true,
            kExitUpdateFailed,
            {"Down.ShowDownloadList 2", "Down.Unattended 2", "Down.RunUpdateListAndFiles 2",
             "Down.Attended 2", "Down.CloseDownloadList 2"}},
        UnattendedCase{"TheUpdateFails",
                       {"/a", "PriceNetLongName"},
                       kBoth,
                       false,
                       true,
                       kExitUpdateFailed,
                       kCompleteUpdate},
        UnattendedCase{
            "NoSuchSource", {"/a", "nosuchsource"}, kBoth, true, true, kExitNoSuchSource, {}},
        UnattendedCase{"NoSourceNamed", {"/a"}, kBoth, true, true, kExitNoSuchSource, {}},
        UnattendedCase{"NoDownloadsInThisBuild",
                       {"/a", "teletext"},
                       kBoth,
                       true,
                       false,
                       kExitNoDownloads,
                       {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnattendedRun, ItsSummaryIsOneLineAndASkippedDayEndsItWithItsOwnStatus) {
  struct Case {
    bool works;
    int daysSkipped;
    int exitCode;
  };
  // A failed update outranks skipped days: the last case skips one day and still ends with
  // kExitUpdateFailed.
  for (const Case c : {Case{true, 0, kExitDone}, Case{true, 2, kExitDaysSkipped},
                       Case{false, 1, kExitUpdateFailed}}) {
    SCOPED_TRACE(c.exitCode);
    test::ShellEnv env;
    MasterFiles.Count = 1;
    MasterFiles.Sources[1].Name = "Prices";
    CmdParams().ReadParams(std::vector<std::string>{"/a", "prices"});
    env.down.commandsWork = c.works;
    env.down.daysSkipped = c.daysSkipped;
    env.down.summary = "Days read: 3, 14Mar13 to 19Mar13";
    const TUnattendedResult result = RunUnattendedSource(&env.down);
    EXPECT_EQ(result.exitCode, c.exitCode);
    // The text names the source as MasterFiles spells it, Prices, not as typed, prices.
    EXPECT_EQ(result.summary, "the update from Prices: Days read: 3, 14Mar13 to 19Mar13");
    if (c.exitCode == kExitDaysSkipped)
      EXPECT_EQ(result.problem, "the update from Prices skipped 2 days the server does not have");
  }
}

// A file the run changed and could not save is named, and fails the run
// that would otherwise have ended well.
TEST(UnattendedRun, AFileLeftWithChangesNotSavedFailsTheRun) {
  test::ShellEnv env;
  MasterFiles.Count = 1;
  MasterFiles.Sources[1].Name = "Prices";
  CmdParams().ReadParams(std::vector<std::string>{"/a", "prices"});
  // Loading and then modifying leaves a Companies file with unsaved changes. The message gives its
  // name without the extension, Shares for Shares.pr7.
  env.Load(fkCompanies, "Shares.pr7");
  env.Modify(fkCompanies, "changed");
  const TUnattendedResult result = RunUnattendedSource(&env.down);
  EXPECT_EQ(result.exitCode, kExitUpdateFailed);
  EXPECT_EQ(result.problem,
            "the update from Prices left changes not saved, which are dropped: Companies file "
            "Shares");
}

// The switch has to be the first parameter and needs its slash; a bare letter or a file name there
// does not count, even with a source named after it.
TEST(UnattendedRun, OnlySlashAAsksForIt) {
  test::ShellEnv env;
  for (const char* first : {"", "/b", "a", "Smith.ac7"}) {
    CmdParams().ReadParams(std::vector<std::string>{first, "source"});
    EXPECT_FALSE(IsUnattendedRun()) << first;
  }
}

}  // namespace
}  // namespace tw
