/*
 * Checks where the program looks for its settings, its data and its installed files, and which of
 * those folders come into being when asked for. Each test of settings or data starts from a
 * temporary home folder with the relevant environment variables cleared, then sets one variable at
 * a time to see which one wins. The variables and the program folder belong to the whole process,
 * so both are put back at the end.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "base/Folders.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Sets or clears one environment variable for a test and restores it after.
class ScopedEnv {
 public:
  // An empty optional clears the variable, which is not the same as setting it to an empty text.
  // Scopes can be nested, as each one puts back what it found.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied before the change, because setenv and unsetenv may invalidate the
    // pointer that getenv returned.
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    // A variable that was not set before is removed again rather than left behind empty.
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

// A home folder of its own, with no variable pointing anywhere else.
struct FreshHome {
  // Declared first because HOME below takes its path. Members are destroyed in reverse order, so
  // the variables are restored before the folder object goes.
  TempDir dir;
  ScopedEnv home{"HOME", dir.path().string()};
  ScopedEnv config{"XDG_CONFIG_HOME", std::nullopt};
  ScopedEnv documents{"XDG_DOCUMENTS_DIR", std::nullopt};
  ScopedEnv ownConfig{"TW6_CONFIG_DIR", std::nullopt};
  ScopedEnv ownDocuments{"TW6_DOCUMENTS_DIR", std::nullopt};
};

TEST(Folders, SettingsFolderComesFromXdgOrTheOverrideAndIsCreated) {
  FreshHome home;
  const std::string usual = (home.dir / ".config/Orvanite/Tradewarden 6").string();
  EXPECT_EQ(AppDataPath(), usual);
  EXPECT_TRUE(fs::is_directory(usual));
  {
    // A relative path in this variable is ignored and the folder under HOME is used instead.
    ScopedEnv relative("XDG_CONFIG_HOME", "not/absolute");
    EXPECT_EQ(AppDataPath(), usual);
  }
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", (home.dir / "cfg").string());
    EXPECT_EQ(AppDataPath(), (home.dir / "cfg/Orvanite/Tradewarden 6").string());
  }
  // The program's own variable is taken as the whole path, with no company or program folder added
  // below it, and the trailing slash is dropped.
  ScopedEnv own("TW6_CONFIG_DIR", (home.dir / "mine/").string());
  EXPECT_EQ(AppDataPath(), (home.dir / "mine").string());
  EXPECT_TRUE(fs::is_directory(home.dir / "mine"));
  EXPECT_EQ(IniFilePath(), AppDataPath());
  EXPECT_EQ(PassFilePath(), AppDataPath());
}

TEST(Folders, DataFolderAndItsSubfolders) {
  FreshHome home;
  const fs::path data = home.dir / "Documents/Orvanite/Data Files 4";
  EXPECT_EQ(MainDataPath(), data.string());
  // This has to come before the loop below, whose calls create the subfolders and with them the
  // data folder itself.
  EXPECT_FALSE(fs::exists(data));  // found, not made
  EXPECT_EQ(IniFilePathBeta(), (data / "Tradewarden 6").string());
  struct Case {
    std::string (*folder)();
    const char* name;
  };
  const Case cases[] = {{PortfoliosDataPath, "Portfolios"},
                        {CompaniesDataPath, "Companies"},
                        {BanksDataPath, "Banks"},
                        {MiscDataPath, "Miscellaneous"}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.folder(), (data / c.name).string());
    EXPECT_TRUE(fs::is_directory(data / c.name)) << c.name;
  }
  {
    ScopedEnv documents("XDG_DOCUMENTS_DIR", (home.dir / "Dokumente").string());
    EXPECT_EQ(MainDataPath(), (home.dir / "Dokumente/Orvanite/Data Files 4").string());
  }
  ScopedEnv own("TW6_DOCUMENTS_DIR", (home.dir / "elsewhere").string());
  EXPECT_EQ(MainDataPath(), (home.dir / "elsewhere").string());
  EXPECT_EQ(BanksDataPath(), (home.dir / "elsewhere/Banks").string());
}

TEST(Folders, ProgramFolderAndInstalledData) {
  const fs::path executable = fs::read_symlink("/proc/self/exe");
  // Without an argument the program folder is taken from the running executable, here the test
  // program.
  SetProgPath();
  EXPECT_EQ(ProgPath(), executable.parent_path().string());
  EXPECT_EQ(ProgFolder(), executable.parent_path().filename().string());

  TempDir dir;
  fs::create_directories(dir / "usr/bin");
  SetProgPath(dir / "usr/bin/");
  EXPECT_EQ(ProgPath(), (dir / "usr/bin").string());
  // A program in a bin folder finds its data in the share folder beside it, while the portable
  // folder further down holds its manuals directly.
  EXPECT_EQ(InstalledDataPath(), (dir / "usr/share/tradewarden6").string());
  // Folders that are only read from are never made.
  EXPECT_EQ(HelpPath(), (dir / "usr/share/tradewarden6/Help").string());
  EXPECT_FALSE(fs::exists(dir / "usr/share"));

  SetProgPath(dir / "portable");
  EXPECT_EQ(ManualsPath(), (dir / "portable/Manuals").string());
  EXPECT_FALSE(fs::exists(dir / "portable"));
  // Later tests in the same process would otherwise see the temporary folder as the program
  // folder.
  SetProgPath();
}

}  // namespace
}  // namespace tw
