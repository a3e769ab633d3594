#pragma once
// The colours of the list grids: every data grid and the tables of the
// name checks and the list of companies. With the Presentation option "Use
// system colors" off they are black on pale yellow; on, the system's text
// and window colours.
#include <QColor>
#include <QPalette>

class QAbstractItemView;

namespace tw {

// The background and the text of a list grid's cells under the option as
// it stands; `system` is the widget's own palette.
QColor ListGridBackground(const QPalette& system);
QColor ListGridText(const QPalette& system);

// Makes a table a list grid: it takes the colours now and again whenever
// they are applied.
void FollowListGridColors(QAbstractItemView* view);

// Gives every list grid of the program the colours the option asks for now.
void ApplyListGridColors();

}  // namespace tw
