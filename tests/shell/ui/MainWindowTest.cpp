#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/GenSwitch.h"
#include "core/Globals.h"
#include "core/OptOperation.h"
#include "core/ScriptedUiPort.h"
#include "shell/DataDocuments.h"
#include "shell/ui/MainWindow.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

TEST(MainWindow, OpensTitledWithAnEmptyDocumentArea) {
  MainWindow window;
  window.show();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Tradewarden 6"));
  ASSERT_NE(window.mdiArea(), nullptr);
  EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
}

TEST(MainWindow, AnOpenedFileShowsItsNameAndModifiedMarkInTheTitle) {
  test::TempDir dir;
  ScriptedUiPort port;
  InitGlobals();
  DataPaths[fkPortfolio] = dir.path().string();
  MiscOper.MatchingFiles = false;
  TDataDocuments documents;
  GenSwitch().Documents = &documents;
  MainWindow window;
  GenSwitch().Files.SetCurrentFile(fkPortfolio, "Smith", "");
  ASSERT_TRUE(GenSwitch().Saver.SaveFile(fkPortfolio));
  InitGlobals();

  GenSwitch().Files.OpenFile(fkPortfolio, (dir / "Smith.ac7").string());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Tradewarden 6: Smith"));
  GenSwitch().FileModified(fkPortfolio);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Tradewarden 6: Smith (+)"));
  GenSwitch().Documents = nullptr;
  EXPECT_TRUE(port.messages.empty());
}

TEST(MainWindow, TheServiceObjectFollowsTheActiveChildWindow) {
  MainWindow window;
  window.show();
  QMdiSubWindow* first = window.mdiArea()->addSubWindow(new QWidget);
  first->show();
  QMdiSubWindow* second = window.mdiArea()->addSubWindow(new QWidget);
  second->show();
  window.mdiArea()->setActiveSubWindow(first);
  window.mdiArea()->setActiveSubWindow(second);
  EXPECT_EQ(GenSwitch().Windows.RecentWindows.size(), 2u);
  EXPECT_EQ(GenSwitch().Windows.RecentWindows.front(), GenSwitch().MainForm->ActiveChild());
}

}  // namespace
}  // namespace tw
