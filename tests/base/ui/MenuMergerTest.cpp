/*
 * Checks how the items of the current child window join the main menu bar and leave it again. Each
 * Merge call takes back what the previous child lent and then adds what the new one offers, if it
 * is a TMergingForm. Its items go before the Window menu, except that a menu captioned like one on
 * the bar replaces that one, and a menu captioned like a registered empty submenu fills it. The
 * forms own their menus, so deleting a current form must undo the merge just as switching away
 * does.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "base/ui/MenuMerger.h"

namespace tw {
namespace {

// A child window with a "Chart" menu and a "Zoom" item of its own.
class ChartForm : public QWidget, public TMergingForm {
 public:
  ChartForm() {
    menu_->setTitle("Chart");
    zoom_->setText("Zoom");
  }
  // Both a menu and a plain action can be offered; they appear on the bar in the order of this
  // list.
  QList<QAction*> MergedMenuItems() const override { return {menu_->menuAction(), zoom_}; }

 private:
  QMenu* menu_ = new QMenu(this);
  QAction* zoom_ = new QAction(this);
};

QStringList Titles(const QMenuBar& bar) {
  QStringList titles;
  for (const QAction* action : bar.actions()) titles << action->text();
  return titles;
}

TEST(MenuMerger, TheCurrentChildWindowsItemsStandBeforeTheWindowMenuWhileItIsCurrent) {
  QMenuBar bar;
  bar.addMenu("File");
  QAction* window = bar.addMenu("Window")->menuAction();
  bar.addMenu("Help");
  TMenuMerger merger(&bar, window);
  const QStringList own = {"File", "Window", "Help"};

  auto* chart = new ChartForm;
  QWidget plain;
  merger.Merge(chart);
  EXPECT_EQ(Titles(bar), (QStringList{"File", "Chart", "Zoom", "Window", "Help"}));
  merger.Merge(chart);  // activated again: nothing doubles
  EXPECT_EQ(Titles(bar), (QStringList{"File", "Chart", "Zoom", "Window", "Help"}));
  // This widget is no TMergingForm, so it lends nothing, but the previous child's items must still
  // go.
  merger.Merge(&plain);
  EXPECT_EQ(Titles(bar), own);
  merger.Merge(chart);
  delete chart;  // a window freed while current takes its items along
  EXPECT_EQ(Titles(bar), own);
  EXPECT_TRUE(merger.Merged().isEmpty());
  // The current child was deleted above, so this call must not reach back to it.
  merger.Merge(nullptr);
  EXPECT_EQ(Titles(bar), own);
}

// A child window whose own "&Edit" menu takes the place of the bar's.
class EditForm : public QWidget, public TMergingForm {
 public:
  QList<QAction*> MergedMenuItems() const override { return {menu->menuAction()}; }
  QMenu* menu = new QMenu("&Edit", this);
};

// The bar's own Edit menu gives way while the form is current and returns afterwards, whether the
// form is left or deleted.
TEST(MenuMerger, AChildsMenuCaptionedLikeOneOfTheBarsStandsInItsPlace) {
  QMenuBar bar;
  bar.addMenu("&File");
  QAction* edit = bar.addMenu("&Edit")->menuAction();
  QAction* window = bar.addMenu("&Window")->menuAction();
  TMenuMerger merger(&bar, window);
  // Only visible actions are compared, because a bar menu that has been replaced may stay among
  // the actions, merely hidden.
  const auto shown = [&bar] {
    QList<QAction*> visible;
    for (QAction* action : bar.actions())
      if (action->isVisible()) visible << action;
    return visible;
  };
  const QList<QAction*> own = shown();

  auto* form = new EditForm;
  merger.Merge(form);
  // The form's Edit menu stands where the bar's own stood, between File and Window, not directly
  // before Window by the general rule.
  EXPECT_EQ(shown(), (QList<QAction*>{own[0], form->menu->menuAction(), window}));
  merger.Merge(nullptr);
  EXPECT_EQ(shown(), own);
  // The lent menu must be off the bar altogether, since hiding it would also satisfy the check
  // before.
  EXPECT_FALSE(bar.actions().contains(form->menu->menuAction()));

  merger.Merge(form);
  delete form;  // freed while current: the bar's own menu is back at once
  EXPECT_EQ(shown(), own);
  EXPECT_TRUE(edit->isVisible());
}

// A child window lending the bar's empty "&Specify" submenu its items.
class SpecifyForm : public QWidget, public TMergingForm {
 public:
  SpecifyForm() {
    menu->addAction("&Price");
    menu->addAction("&Layout...");
  }
  QList<QAction*> MergedMenuItems() const override { return {menu->menuAction()}; }
  QMenu* menu = new QMenu("&Specify", this);
};

QStringList Texts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) texts << action->text();
  return texts;
}

TEST(MenuMerger, AChildsMenuCaptionedLikeAnEmptyOwnSubmenuFillsItWhileCurrent) {
  QMenuBar bar;
  QMenu* charts = bar.addMenu("&Charts");
  QMenu* specify = charts->addMenu("&Specify");
  QAction* window = bar.addMenu("&Window")->menuAction();
  TMenuMerger merger(&bar, window);
  // Only a submenu registered here is filled, so this comes before the first Merge.
  merger.AddFilledByChild(specify);

  auto* form = new SpecifyForm;
  merger.Merge(form);
  EXPECT_EQ(Titles(bar), (QStringList{"&Charts", "&Window"})) << "one Charts menu";
  EXPECT_EQ(Texts(*specify), (QStringList{"&Price", "&Layout..."}));
  // Merging the same form again must not add its two items a second time.
  merger.Merge(form);
  EXPECT_EQ(Texts(*specify), (QStringList{"&Price", "&Layout..."}));
  QWidget plain;
  merger.Merge(&plain);
  EXPECT_TRUE(specify->isEmpty());
  merger.Merge(form);
  // The lent actions belong to the form's menu and die with it, so the submenu must be empty
  // again.
  delete form;
  EXPECT_TRUE(specify->isEmpty());
}

}  // namespace
}  // namespace tw
