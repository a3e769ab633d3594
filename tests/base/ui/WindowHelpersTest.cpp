/*
 * Checks small helpers for menus, toolbars, lists and forms. The menu helpers can be called
 * repeatedly without doubling an item, the toolbar helpers measure items and fit a panel around
 * its bar, the list helper scales the row height with the screen's resolution, and the last one
 * tells whether a form is still alive.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>

#include "base/ui/FormExists.h"
#include "base/ui/ListItemHeight.h"
#include "base/ui/MenuItems.h"
#include "base/ui/ToolbarFit.h"

namespace tw {
namespace {

TEST(WindowHelpers, ItemsAreInsertedAndRemovedAtMostOnce) {
  QMenu menu;
  QAction* first = menu.addAction("First");
  QAction* last = menu.addAction("Last");
  QAction item("Item");
  InsertSubmenuItem(&menu, 1, &item);
  // The item is already in the menu, so this call neither doubles it nor moves it to position 0.
  InsertSubmenuItem(&menu, 0, &item);
  EXPECT_EQ(menu.actions(), (QList<QAction*>{first, &item, last}));
  RemoveSubmenuItem(&menu, &item);
  RemoveSubmenuItem(&menu, &item);
  EXPECT_EQ(menu.actions(), (QList<QAction*>{first, last}));
  InsertSubmenuItem(&menu, 9, &item);  // past the end: appended
  EXPECT_EQ(menu.actions(), (QList<QAction*>{first, last, &item}));
}

TEST(WindowHelpers, ToolBarItemsAreMeasuredAsLaidOutAndPanelsHoldTheirToolBar) {
  QWidget panel;
  auto* bar = new QToolBar(&panel);
  QAction* open = bar->addAction("Open");
  QAction* save = bar->addAction("Save the current file");
  QAction hidden("Not on the bar");
  panel.show();
  FitPanelHeightToToolbar(&panel, bar);
  FitPanelWidthToToolbar(&panel, bar);
  EXPECT_EQ(panel.height(), bar->sizeHint().height() + 2);
  EXPECT_EQ(panel.width(), bar->sizeHint().width() + 2);
  // The positions read below come from the bar's layout, so it first gets its full size and no
  // item is squeezed out.
  bar->resize(bar->sizeHint());
  EXPECT_GT(ToolbarItemWidth(bar, save), ToolbarItemWidth(bar, open));
  EXPECT_GE(ToolbarItemLeft(bar, save), ToolbarItemLeft(bar, open) + ToolbarItemWidth(bar, open));
  // An action that is not on the bar measures 0 instead of failing.
  EXPECT_EQ(ToolbarItemWidth(bar, &hidden), 0);
  EXPECT_EQ(ToolbarItemLeft(bar, &hidden), 0);
}

// The height is 15 * dpi / 96: 120 dpi gives 18.75, hence 19, while 144 gives exactly 22.5 and
// goes to the even 22, not 23.
TEST(WindowHelpers, ListItemsAre15PixelsAt96DotsPerInchScaledHalvesToEven) {
  for (auto [dpi, height] : {std::pair{96, 15}, {120, 19}, {144, 22}, {192, 30}})
    EXPECT_EQ(ListItemHeight(dpi), height) << dpi;
  QListWidget list;
  list.addItem("One");
  SetListItemHeight(&list);
  // Added after the height was set, this row shows that later items get it too.
  list.addItem("Two");
  EXPECT_EQ(list.sizeHintForRow(1), ListItemHeight(list.logicalDpiY()));
}

TEST(WindowHelpers, AFreedFormNoLongerExists) {
  auto* form = new QWidget;
  EXPECT_TRUE(FormExists(form));
  delete form;
  // The pointer dangles here, so the answer must come from its address alone, without touching the
  // object.
  EXPECT_FALSE(FormExists(form));
  EXPECT_FALSE(FormExists(nullptr));
}

}  // namespace
}  // namespace tw
