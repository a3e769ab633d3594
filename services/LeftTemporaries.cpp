#include "services/LeftTemporaries.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/Globals.h"
#include "base/SafeFile.h"
#include "data/LatestPricesCache.h"
#include "settings/MasterFiles.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

// Each folder once; those not set are left out.
std::vector<fs::path> FoldersWritten() {
  std::vector<fs::path> folders;
  const auto add = [&folders](const fs::path& folder) {
    if (folder.empty()) return;
    const fs::path normal = folder.lexically_normal();
    if (std::find(folders.begin(), folders.end(), normal) == folders.end())
      folders.push_back(normal);
  };
  for (const std::string& folder : DataPaths) add(folder);
  for (int source = 1; source <= MasterFiles.Count; ++source) add(MasterFiles.Sources[source].Path);
  add(BackupFolder);
  add(LatestPricesCacheFile().parent_path());
  return folders;
}

}  // namespace

// A temporary that cannot go stays unnamed here: the next save or load of
// its file tries again and says why it stays.
void RemoveLeftTemporaries() {
  for (const fs::path& folder : FoldersWritten()) (void)RemoveStaleTemporariesIn(folder);
}

}  // namespace tw
