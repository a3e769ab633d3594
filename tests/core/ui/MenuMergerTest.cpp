#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "core/ui/MenuMerger.h"

namespace tw {
namespace {

// A child window with a "Chart" menu and a "Zoom" item of its own.
class ChartForm : public QWidget, public TMergingForm {
 public:
  ChartForm() {
    menu_->setTitle("Chart");
    zoom_->setText("Zoom");
  }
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
  merger.Merge(&plain);
  EXPECT_EQ(Titles(bar), own);
  merger.Merge(chart);
  delete chart;  // a window freed while current takes its items along
  EXPECT_EQ(Titles(bar), own);
  EXPECT_TRUE(merger.Merged().isEmpty());
  merger.Merge(nullptr);
  EXPECT_EQ(Titles(bar), own);
}

}  // namespace
}  // namespace tw
