/*
 * Gives a list an item delegate that keeps the styled width but fixes the height.
 */
#include "base/ui/ListItemHeight.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>

#include "base/DpiScale.h"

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

// At 144 dots per inch the exact 22.5 becomes 22.
int ListItemHeight(int dotsPerInch) { return ScaleToDpi(15, dotsPerInch); }

void SetListItemHeight(QAbstractItemView* list) {
  // The height is worked out once, here. The list does not own a delegate it is given, so it is
  // made the parent.
  list->setItemDelegate(new FixedHeightDelegate(ListItemHeight(list->logicalDpiY()), list));
}

}  // namespace tw
