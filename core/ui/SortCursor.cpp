#include "core/ui/SortCursor.h"

#include <QFile>
#include <QPixmap>

#include "core/Folders.h"

namespace tw {

const QCursor& SortCursor() {
  static const QCursor cursor = [] {
    const QString file = QFile::decodeName(QByteArray::fromStdString(InstalledDataPath())) +
                         QStringLiteral("/SortCols.cur");
    const QPixmap picture(file);
    return picture.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(picture);
  }();
  return cursor;
}

}  // namespace tw
