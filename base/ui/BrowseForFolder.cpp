/*
 * Converts the folder between its file-system bytes and QString around Qt's picker; cancelling
 * yields an empty string, which leaves the caller's folder untouched.
 */
#include "base/ui/BrowseForFolder.h"

#include <QFile>
#include <QFileDialog>

namespace tw {

bool BrowseForFolder(std::string& folder, const QString& caption, int helpContext,
                     QWidget* parent) {
  (void)helpContext;
  const QString chosen =
      QFileDialog::getExistingDirectory(parent, caption, QFile::decodeName(folder.c_str()));
  if (chosen.isEmpty()) return false;
  folder = QFile::encodeName(chosen).toStdString();
  return true;
}

}  // namespace tw
