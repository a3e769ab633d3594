#include "core/SafeSave.h"

#include "core/FileKinds.h"
#include "core/FileOps.h"
#include "core/SafeFile.h"
#include "core/TextCompare.h"

namespace tw {

namespace fs = std::filesystem;

fs::path BackupPathFor(int kind, const fs::path& target) {
  const std::string extension = target.extension().string();
  if (extension.size() < 2 || !SameText(extension.substr(1), FileExtension(kind))) return {};
  fs::path backup = target;
  return backup.replace_extension(BackupExtension(kind));
}

fs::path StagingPathFor(const fs::path& target) {
  fs::path staging = target;
  return staging += ".tmp";
}

int SaveThroughStaging(const std::function<int(const fs::path&)>& writer, const fs::path& target,
                       const fs::path& backup, bool keepBackup) {
  const fs::path staging = StagingPathFor(target);
  int result = writer(staging);
  if (result == wrDone)
    result = ReplaceFile(staging, target, keepBackup ? backup : fs::path()).WriteResult();
  if (result != wrDone) {
    if (Files().Exists(staging)) Files().Remove(staging);
    return result;
  }
  // The new version is safely in place; an old backup that cannot be
  // deleted costs only disc space.
  if (!keepBackup && !backup.empty() && Files().Exists(backup)) Files().Remove(backup);
  return wrDone;
}

}  // namespace tw
