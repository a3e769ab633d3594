#include "controls/ui/ListGridColors.h"

#include <QAbstractItemView>
#include <QApplication>

#include "controls/ui/DataGrid.h"
#include "settings/OptPresentation.h"

namespace tw {

namespace {

constexpr QRgb kPaleYellow = qRgb(0xFF, 0xFF, 0xDF);

// The mark of a table that follows the list grids' colours.
constexpr char kFollows[] = "twListGrid";

// A table keeps its own palette: the system's as the application gives it,
// with the list grid's colours for its cells.
void ColorTable(QAbstractItemView* view) {
  QPalette palette = QApplication::palette(view);
  palette.setColor(QPalette::Base, ListGridBackground(palette));
  palette.setColor(QPalette::Text, ListGridText(palette));
  view->setPalette(palette);
}

}  // namespace

QColor ListGridBackground(const QPalette& system) {
  return MiscPres.SystemColors ? system.color(QPalette::Base) : QColor(kPaleYellow);
}

QColor ListGridText(const QPalette& system) {
  return MiscPres.SystemColors ? system.color(QPalette::Text) : QColor(Qt::black);
}

void FollowListGridColors(QAbstractItemView* view) {
  view->setProperty(kFollows, true);
  ColorTable(view);
}

// A data grid reads the colours as it paints, so a repaint is all it needs.
void ApplyListGridColors() {
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* grid = qobject_cast<TDataGrid*>(widget)) {
      grid->update();
    } else if (widget->property(kFollows).toBool()) {
      ColorTable(static_cast<QAbstractItemView*>(widget));
    }
  }
}

}  // namespace tw
