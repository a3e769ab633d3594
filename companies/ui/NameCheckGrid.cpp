/*
 * Gives a check grid its common look: whole-row single selection, no editing, fixed row heights
 * and a width that fits its columns. The grid must already have its model, since the titles are
 * read from it.
 */
#include "companies/ui/NameCheckGrid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include "controls/ui/ListGridColors.h"

namespace tw {

void SetUpCheckGrid(QTableView* grid, const std::vector<int>& columnChars) {
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setWordWrap(false);
  grid->verticalHeader()->hide();
  const QFontMetrics metrics = grid->fontMetrics();
  const int rowHeight = metrics.boundingRect(QStringLiteral("Ay")).height() + 4;
  grid->verticalHeader()->setDefaultSectionSize(rowHeight);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  QHeaderView* header = grid->horizontalHeader();
  header->setSectionsClickable(false);
  header->setMinimumHeight(rowHeight + 2);
  int total = 0;
  for (int c = 0; c < static_cast<int>(columnChars.size()); ++c) {
    const QString title = grid->model()->headerData(c, Qt::Horizontal).toString();
    // The wider of the text and the title counts: 10 characters of 6 pixels make 60, a 70-pixel
    // title makes 82, so the column gets 82 + 8 = 90.
    const int width = std::max(columnChars[c] * metrics.averageCharWidth(),
                               metrics.horizontalAdvance(title) + 12) +
                      8;
    grid->setColumnWidth(c, width);
    total += width;
  }
  header->setStretchLastSection(false);
  // Leaves room for the frame and the vertical scroll bar, so the bar doesn't cover the last
  // column.
  grid->setFixedWidth(total + 2 * grid->frameWidth() +
                      grid->verticalScrollBar()->sizeHint().width());
  FollowListGridColors(grid);
}

}  // namespace tw
