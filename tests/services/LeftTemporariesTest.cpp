// The start-up sweep of what stopped saves left in the folders the program
// writes.
#include <gtest/gtest.h>

#include <set>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "services/GenSwitchTestSupport.h"
#include "services/LeftTemporaries.h"
#include "settings/MasterFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Every folder it writes loses the left temporaries and keeps the rest: a
// data folder, a download source's, the backup folder and the cache; a
// folder it does not write keeps even a left temporary.
TEST(LeftTemporaries, EachFolderWrittenLosesWhatStoppedSavesLeftThere) {
  test::GenSwitchEnv env;
  test::EnvVariable cache{"XDG_CACHE_HOME", (env.root / "cache").string()};
  const fs::path source = env.root / "source", backup = env.root / "backup",
                 cacheFolder = env.root / "cache" / "tradewarden6",
                 elsewhere = env.root / "elsewhere";
  MasterFiles.Count = 1;
  MasterFiles.Sources[1].Path = source.string();
  BackupFolder = backup.string();
  const std::vector<fs::path> written = {DataPaths[fkPortfolio], DataPaths[fkBank], source, backup,
                                         cacheFolder};
  for (const fs::path& folder : written) {
    fs::create_directories(folder);
    test::WriteBytes(folder / ".tw6-Smith.ac7.k3x9q0ab.tmp", "left");
    test::WriteBytes(folder / "notes.20240101.tmp", "the user's");
    test::MakeOld(folder / ".tw6-Smith.ac7.k3x9q0ab.tmp");
  }
  fs::create_directories(elsewhere);
  test::WriteBytes(elsewhere / ".tw6-Smith.ac7.k3x9q0ab.tmp", "another program's folder");
  test::MakeOld(elsewhere / ".tw6-Smith.ac7.k3x9q0ab.tmp");

  RemoveLeftTemporaries();

  for (const fs::path& folder : written)
    EXPECT_EQ(test::NamesIn(folder), std::set<std::string>{"notes.20240101.tmp"}) << folder;
  EXPECT_TRUE(fs::exists(elsewhere / ".tw6-Smith.ac7.k3x9q0ab.tmp"));
  MasterFiles.Count = 0;
  MasterFiles.Sources[1] = {};
  BackupFolder.clear();
}

}  // namespace
}  // namespace tw
