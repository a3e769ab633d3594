#include "core/ui/TrashFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace tw {

namespace {

// The home trash with the two folders it is made of; Qt moves files into
// it but does not make it.
void EnsureHomeTrash() {
  const QString trash =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
  for (const char* part : {"/files", "/info"}) QDir().mkpath(trash + part);
  QFile::setPermissions(trash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

bool MoveFileToTrash(const QString& path, QString* error) {
  EnsureHomeTrash();
  QFile file(path);
  if (file.moveToTrash()) return true;
  if (error) *error = file.errorString();
  return false;
}

}  // namespace tw
