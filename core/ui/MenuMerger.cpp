/*
 * Swaps the previous form's actions on the menu bar for the current one's, skipping those already
 * deleted, whose QPointers have become null.
 */
#include "core/ui/MenuMerger.h"

#include <QAction>
#include <QMenuBar>

namespace tw {

TMenuMerger::TMenuMerger(QMenuBar* bar, QAction* before) : bar_(bar), before_(before) {}

void TMenuMerger::Merge(QWidget* form) {
  const auto* merging = dynamic_cast<const TMergingForm*>(form);
  const QList<QAction*> items = merging ? merging->MergedMenuItems() : QList<QAction*>{};
  if (items == Merged()) return;
  for (const QPointer<QAction>& item : merged_)
    if (item) bar_->removeAction(item);
  merged_.clear();
  for (QAction* item : items) {
    // Inserting each before the same fixed action keeps them in the form's order.
    bar_->insertAction(before_, item);
    merged_.append(item);
  }
}

QList<QAction*> TMenuMerger::Merged() const {
  QList<QAction*> items;
  for (const QPointer<QAction>& item : merged_)
    if (item) items.append(item);
  return items;
}

}  // namespace tw
