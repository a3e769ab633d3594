/*
 * Loads the cursor from an embedded picture on the first call, which needs a running
 * QGuiApplication, and returns that one object afterwards.
 */
#include "base/ui/SortCursor.h"

#include <QPixmap>

// Q_INIT_RESOURCE does not work inside a namespace, so this wrapper stands at global scope.
static void InitCursorResources() { Q_INIT_RESOURCE(Cursors); }

namespace tw {

const QCursor& SortCursor() {
  static const QCursor cursor = [] {
    InitCursorResources();
    return QCursor(QPixmap(QStringLiteral(":/cursors/SortCursor.xpm")), 0, 0);
  }();
  return cursor;
}

}  // namespace tw
