#include "core/SafeSave.h"

#include "core/FileKinds.h"
#include "core/FileOps.h"
#include "core/OptOperation.h"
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

TStatus WriteDocumentFile(int kind, const fs::path& target, std::string_view bytes) {
  const fs::path backup = BackupPathFor(kind, target);
  TStatus status = WriteFileSafely(target, bytes, MiscOper.Backup ? backup : fs::path());
  if (!status.ok()) return status;
  // The new version is safely in place; an old backup that cannot be
  // deleted costs only disc space.
  if (!MiscOper.Backup && !backup.empty() && Files().Exists(backup)) Files().Remove(backup);
  return status;
}

}  // namespace tw
