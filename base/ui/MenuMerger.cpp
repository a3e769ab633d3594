/*
 * Merge compares the form's items with those shown, undoes the previous merge, then places each
 * new item: lent to a submenu, standing in for the bar's own item, or inserted before the fixed
 * action. Three lists record what was done so that Unmerge can reverse it. Their guarded pointers
 * allow items to be freed in between.
 */
#include "base/ui/MenuMerger.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tw {

TMenuMerger::TMenuMerger(QMenuBar* bar, QAction* before)
    : bar_(bar), before_(before), guard_(std::make_unique<QObject>()) {}

TMenuMerger::~TMenuMerger() = default;

void TMenuMerger::AddFilledByChild(QMenu* own) { filledByChild_.append(own); }

void TMenuMerger::Merge(QWidget* form) {
  const auto* merging = dynamic_cast<const TMergingForm*>(form);
  const QList<QAction*> items = merging ? merging->MergedMenuItems() : QList<QAction*>{};
  if (items == Merged()) return;
  Unmerge();
  for (QAction* item : items) {
    if (QMenu* own = item->menu() ? FilledMenu(item->text()) : nullptr) {
      TLent lent{own, {}};
      // The actions stay in the child's menu as well, since one action can show in several
      // widgets.
      for (QAction* lentItem : item->menu()->actions()) {
        own->addAction(lentItem);
        lent.items.append(lentItem);
      }
      lent_.append(lent);
    } else if (QAction* own = OwnItem(item->text())) {
      bar_->insertAction(own, item);
      own->setVisible(false);
      replaced_.append(TReplaced{own, item});
      // A window freed while current takes its stand-in along: the bar's
      // own item comes back at once.
      QObject::connect(item, &QObject::destroyed, guard_.get(), [this] { RestoreOwnItems(); });
    } else {
      bar_->insertAction(before_, item);
    }
    // Lent menus are recorded too, so that Merged matches the form's whole list on the next
    // comparison.
    merged_.append(item);
  }
}

void TMenuMerger::Unmerge() {
  for (const QPointer<QAction>& item : merged_) {
    if (!item) continue;
    bar_->removeAction(item);
    // Otherwise an item merged again later would carry a second connection.
    QObject::disconnect(item, nullptr, guard_.get(), nullptr);
  }
  merged_.clear();
  for (const TReplaced& replaced : replaced_)
    if (replaced.own) replaced.own->setVisible(true);
  replaced_.clear();
  for (const TLent& lent : lent_) {
    if (!lent.own) continue;
    for (const QPointer<QAction>& item : lent.items)
      if (item) lent.own->removeAction(item);
  }
  lent_.clear();
}

void TMenuMerger::RestoreOwnItems() {
  for (qsizetype i = replaced_.size() - 1; i >= 0; --i) {
    if (replaced_[i].standIn) continue;
    if (replaced_[i].own) replaced_[i].own->setVisible(true);
    replaced_.removeAt(i);
  }
}

QAction* TMenuMerger::OwnItem(const QString& caption) const {
  for (QAction* action : bar_->actions())
    if (action->isVisible() && !action->isSeparator() && action->text() == caption &&
        !merged_.contains(action))
      return action;
  return nullptr;
}

QMenu* TMenuMerger::FilledMenu(const QString& caption) const {
  for (const QPointer<QMenu>& menu : filledByChild_)
    if (menu && menu->title() == caption) return menu;
  return nullptr;
}

QList<QAction*> TMenuMerger::Merged() const {
  QList<QAction*> items;
  for (const QPointer<QAction>& item : merged_)
    if (item) items.append(item);
  return items;
}

}  // namespace tw
