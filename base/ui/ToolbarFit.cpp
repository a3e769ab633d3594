/*
 * Answers where an item's widget lies in its tool bar, and fixes a panel's height or width from
 * the tool bar's size hint. The item measures read the current geometry without forcing a layout;
 * the panel functions activate the layout first.
 */
#include "base/ui/ToolbarFit.h"

#include <QLayout>
#include <QToolBar>

namespace tw {

namespace {

const QWidget* ItemWidget(const QToolBar* toolbar, QAction* item) {
  const QWidget* widget = toolbar ? toolbar->widgetForAction(item) : nullptr;
  // isVisibleTo asks whether the item would show if the tool bar did, so an item still counts
  // while the tool bar's window is hidden.
  return widget && widget->isVisibleTo(toolbar) ? widget : nullptr;
}

// The tool bar laid out at its natural size.
QSize LaidOutSize(QToolBar* toolbar) {
  // Pending layout changes, such as an item just hidden, are worked in before the size is asked
  // for.
  if (toolbar->layout()) toolbar->layout()->activate();
  return toolbar->sizeHint();
}

}  // namespace

int ToolbarItemLeft(const QToolBar* toolbar, QAction* item) {
  const QWidget* widget = ItemWidget(toolbar, item);
  return widget ? widget->geometry().left() : 0;
}

int ToolbarItemWidth(const QToolBar* toolbar, QAction* item) {
  const QWidget* widget = ItemWidget(toolbar, item);
  return widget ? widget->width() : 0;
}

void FitPanelHeightToToolbar(QWidget* panel, QToolBar* toolbar) {
  panel->setFixedHeight(LaidOutSize(toolbar).height() + 2);
}

void FitPanelWidthToToolbar(QWidget* panel, QToolBar* toolbar) {
  panel->setFixedWidth(LaidOutSize(toolbar).width() + 2);
}

}  // namespace tw
