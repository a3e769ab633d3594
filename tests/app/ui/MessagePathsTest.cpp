// Where the program's messages send the user, followed as the user would
// in the whole program, offscreen in a private tree: every menu path
// through the real menu bar (a download list's window active, so that its
// own Edit menu is there too), and every panel button of that window a
// message may name through the panel it is said to be on.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "PricesSource.h"
#include "app/Controllers.h"
#include "app/Program.h"
#include "base/MenuPaths.h"
#include "download/ListCalls.h"
#include "download/ui/EnterMaster.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"

namespace tw {
namespace {

// A caption as the user reads it: without its access-key marks.
QString Read(const QString& caption) {
  QString text;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    text += caption[i];
  }
  return text;
}

QAction* Shown(const QList<QAction*>& items, const QString& caption) {
  for (QAction* item : items)
    if (item->isVisible() && !item->isSeparator() && Read(item->text()) == caption) return item;
  return nullptr;
}

// Follows a path from the menu bar; the item it ends at, or nullptr with
// the step not found noted in missing.
QAction* Walk(QMenuBar& bar, const std::string& path, std::string& missing) {
  QList<QAction*> items = bar.actions();
  QAction* item = nullptr;
  for (const QString& step : QString::fromStdString(path).split(" | ")) {
    item = Shown(items, step);
    if (!item) {
      missing = step.toStdString();
      return nullptr;
    }
    items = item->menu() ? item->menu()->actions() : QList<QAction*>{};
  }
  return item;
}

// What a message names for a list call: '"Complete update" button
// (Update panel)'.
struct TNamedButton {
  QString Caption;
  QString Panel;
};

TNamedButton Parse(const std::string& named) {
  const QString text = QString::fromStdString(named);
  return {text.section('"', 1, 1), text.section('(', 1).section(' ', 0, 0)};
}

QToolButton* VisibleButton(QWidget& window, const QString& caption) {
  for (QToolButton* button : window.findChildren<QToolButton*>())
    if (button->isVisible() && Read(button->text()) == caption) return button;
  return nullptr;
}

// An internet source "Prices" whose list holds two entries, so that every
// button of its window shows, and nothing is downloaded or asked at
// start-up.
class MessagePaths : public testing::Test {
 protected:
  void SetUp() override {
    test::MakePricesSource(env.root.path() / "config", env.root.path() / "data" / "prices",
                           test::TPricesMethod::Internet);
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(test::RunUntil(test::StartUpDone));

    std::string missing;
    QAction* open = Walk(Bar(), DownloadListPath("Prices"), missing);
    ASSERT_TRUE(open) << "no \"" << missing << "\" on the way to the download list";
    open->trigger();
    QMdiSubWindow* active = program.Window()->mdiArea()->activeSubWindow();
    ASSERT_TRUE(active);
    list_ = qobject_cast<TEnterMaster*>(active->widget());
    ASSERT_TRUE(list_);
  }
  void TearDown() override { program.Stop(); }

  QMenuBar& Bar() { return *program.Window()->menuBar(); }

  test::ProgramEnv env;
  TProgram program{{}};
  TEnterMaster* list_ = nullptr;
};

TEST_F(MessagePaths, EveryMenuPathAMessageNamesIsOnTheMenus) {
  for (int n = 0; n < kMenuPlaces; ++n) {
    const std::string path = MenuPath(static_cast<TMenuPlace>(n));
    std::string missing;
    EXPECT_TRUE(Walk(Bar(), path, missing)) << path << ": no \"" << missing << "\"";
  }
}

TEST_F(MessagePaths, EveryListButtonAMessageNamesIsOnItsPanel) {
  TEnterMasterModel& model = *program.Controllers()->Downloads.Control.OpenList(1);
  const TListFacts facts = ListFacts(model, {});
  for (const auto* calls : {&UpdatePanelCalls(), &MaintenancePanelCalls()})
    for (TListCall call : *calls) {
      const std::string named = ListCallButtonPath(call, facts);
      SCOPED_TRACE(named);
      const TNamedButton button = Parse(named);
      QToolButton* panel = VisibleButton(*list_, button.Panel);
      ASSERT_TRUE(panel) << "no panel switch";
      panel->click();
      QApplication::processEvents();
      EXPECT_TRUE(VisibleButton(*list_, button.Caption));
    }
}

}  // namespace
}  // namespace tw
