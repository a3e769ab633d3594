/*
 * Saves a document under its backup rule: the backup path is worked out first, the writer replaces
 * the target, and an old backup is dropped only after that succeeds.
 */
#include "base/SafeSave.h"

#include "base/FileKinds.h"
#include "base/FileOps.h"
#include "base/SafeFile.h"
#include "base/TextCompare.h"

namespace tw {

namespace fs = std::filesystem;

std::string BackupExtensionOf(std::string extension) {
  if (extension.size() >= 3) extension[2] = 'x';
  return extension;
}

fs::path BackupPathFor(int kind, const fs::path& target) {
  const std::string extension = target.extension().string();
  // extension() keeps the dot, so the size test must come first: substr(1) throws on an empty
  // string.
  if (extension.size() < 2 || !SameText(extension.substr(1), FileExtension(kind))) return {};
  fs::path backup = target;
  return backup.replace_extension(BackupExtension(kind));
}

TStatus WriteDocumentFile(int kind, const fs::path& target, std::string_view bytes, bool keepBackup,
                          const TDiscStamp& expected, TDiscStamp* written) {
  const fs::path backup = BackupPathFor(kind, target);
  // An empty path means no backup, which a mismatched extension gets even with keepBackup.
  TStatus status = WriteFileSafely(target, bytes, keepBackup ? backup : fs::path(),
                                   FileMode::Normal, expected, written);
  if (!status.ok()) return status;
  // The new version is safely in place; an old backup that cannot be
  // deleted costs only disc space.
  if (!keepBackup && !backup.empty() && Files().Exists(backup)) Files().Remove(backup);
  return status;
}

}  // namespace tw
