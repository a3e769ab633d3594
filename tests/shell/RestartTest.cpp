// Two runs of the program in one settings folder: what the first one
// leaves is what the second one finds.
#include <gtest/gtest.h>

#include <map>

#include "ShellTestEnv.h"
#include "base/WindowTags.h"
#include "services/RecentFiles.h"
#include "shell/CloseQuery.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Every file of the folder with its bytes and time of writing.
std::map<std::string, std::pair<std::string, fs::file_time_type>> Snapshot(const fs::path& folder) {
  std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
  for (const auto& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] = {test::ReadBytes(entry.path()),
                                               fs::last_write_time(entry.path())};
  return files;
}

// A start as far as the settings go: the option records at their start
// values, then the four files loaded.
void StartAgain() {
  InitGlobals();
  MiscOper = {};
  LastFiles = {};
  SetupFile().LoadAll();
  GenSwitch().Closing = false;
}

TEST(Restart, TheSecondStartIsNoFirstRunAndWritesNothing) {
  test::ShellEnv env;
  SetupFile().LoadAll();
  EXPECT_TRUE(SetupFile().FirstRun);
  ASSERT_TRUE(FormCloseQuery());
  const auto after = Snapshot(IniFilePath());

  StartAgain();
  EXPECT_FALSE(SetupFile().FirstRun);
  EXPECT_TRUE(env.port.messages.empty());
  EXPECT_EQ(Snapshot(IniFilePath()), after);
}

TEST(Restart, ARecentFileAndTheWindowLimitAnsweredYesSurvive) {
  test::ShellEnv env;
  SetupFile().LoadAll();
  MiscOper.MaxWindows = 0;
  env.gen.StartingUp = false;
  env.gen.AddRecentFile(fkBank, "/home/ann/Banks/Current.ba3");
  for (int n = 0; n < 5; ++n) env.mainForm.Open(wtEnterBankTransactions);
  env.port.QueueAnswer(mrYes);
  ASSERT_TRUE(env.gen.Windows.CheckWindowLimit());
  ASSERT_TRUE(FormCloseQuery());

  StartAgain();
  EXPECT_EQ(LastFiles.BankFiles[0].FileName, "/home/ann/Banks/Current.ba3");
  EXPECT_EQ(MiscOper.MaxWindows, 4);
}

TEST(Restart, BothOperationFilesLostAfterTheFirstRunAreReported) {
  test::ShellEnv env;
  SetupFile().LoadAll();
  SetupFile().OperChanged = true;  // so a previous copy exists too
  ASSERT_TRUE(FormCloseQuery());
  ASSERT_TRUE(fs::exists(SetupFile().InxPath(scOperation)));
  fs::remove(SetupFile().IniPath(scOperation));
  fs::remove(SetupFile().InxPath(scOperation));

  StartAgain();
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Cannot Load Operation Setup File");
  EXPECT_TRUE(fs::exists(SetupFile().IniPath(scOperation)));  // made afresh from the presets
}

}  // namespace
}  // namespace tw
