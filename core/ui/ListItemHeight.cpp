/*
 * Gives a list's items one height scaled to its vertical resolution, through a delegate that keeps
 * the default width.
 */
#include "core/ui/ListItemHeight.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>
#include <cmath>

namespace tw {

namespace {

class FixedHeightDelegate : public QStyledItemDelegate {
 public:
  FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};

}  // namespace

int ListItemHeight(int dotsPerInch) {
  // 96 dpi gives 15; 144 dpi gives 22.5, which the default rounding takes to the even 22.
  return static_cast<int>(std::nearbyint(15 * dotsPerInch / 96.0));
}

void SetListItemHeight(QAbstractItemView* list) {
  // The view does not own its delegate, so the list is made its parent.
  list->setItemDelegate(new FixedHeightDelegate(ListItemHeight(list->logicalDpiY()), list));
}

}  // namespace tw
