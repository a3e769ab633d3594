/*
 * Checks the main window around its documents: the title, the child windows' captions, the status
 * panels, minimising and file drops. Where files are opened, the tests point the program-wide
 * GenSwitch() at a local document object and clear that pointer before the object goes. The files
 * live in a temporary folder and are opened and saved through GenSwitch(), while a scripted port
 * collects messages so that a test can check that there were none.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QUrl>
#include <filesystem>

#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "base/WindowCaption.h"
#include "base/ui/PathText.h"
#include "data/SelectedList.h"
#include "services/GenSwitch.h"
#include "settings/OptOperation.h"
#include "settings/OptTaxCosts.h"
#include "shell/DataDocuments.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/StatusPanels.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

TEST(MainWindow, OpensTitledWithAnEmptyDocumentArea) {
  TSelectedList lists;
  MainWindow window{lists};
  window.show();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Tradewarden 6"));
  ASSERT_NE(window.mdiArea(), nullptr);
  EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
}

// The title names the program; a maximised child window adds its own
// caption, which names its file with the file's marks, so the title never
// names another file or shows another file's marks.
TEST(MainWindow, TheTitleNamesOnlyTheMaximisedWindowsFile) {
  test::ProgramStateGuard state;
  test::TempDir dir;
  ScriptedUiPort port;
  InitGlobals();
  DataPaths[fkPortfolio] = dir.path().string();
  MiscOper.MatchingFiles = false;
  TSelectedList lists;
  TDataDocuments documents{lists};
  GenSwitch().Documents = &documents;
  MainWindow window{lists};
  window.show();
  // A file is written first and the globals are then reset, so that opening Smith below reads it
  // from the disc and not from what is still in memory.
  GenSwitch().Files.SetCurrentFile(fkPortfolio, "Smith", "");
  ASSERT_TRUE(GenSwitch().Saver.SaveFile(fkPortfolio));
  InitGlobals();

  GenSwitch().Files.OpenFile(fkPortfolio, (dir / "Smith.ac7").string());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Tradewarden 6"));
  // Marks the file as changed, which is where the (+) in the child's caption comes from.
  GenSwitch().FileModified(fkPortfolio);
  QMdiSubWindow* child = window.mdiArea()->addSubWindow(new QWidget);
  child->setWindowTitle(PathText(WindowCaption(fkPortfolio, "Enter Transactions")));
  // Being maximised is what brings the child's caption into the main title; opening a file alone
  // left the title unchanged above.
  child->showMaximized();
  EXPECT_EQ(window.windowTitle(),
            QStringLiteral("Tradewarden 6 - [Enter Transactions: Smith (+)]"));
  // Another kind's file shown changes nothing here.
  GenSwitch().ShowCurrentFile(fkCompanies);
  EXPECT_EQ(window.windowTitle(),
            QStringLiteral("Tradewarden 6 - [Enter Transactions: Smith (+)]"));
  GenSwitch().Documents = nullptr;
  EXPECT_TRUE(port.messages.empty());
}

TEST(MainWindow, ANameBeyondAsciiShowsInTheCaptionAndSavesAndReopens) {
  test::TempDir dir;
  ScriptedUiPort port;
  InitGlobals();
  DataPaths[fkPortfolio] = dir.path().string();
  MiscOper.MatchingFiles = false;
  TSelectedList lists;
  TDataDocuments documents{lists};
  GenSwitch().Documents = &documents;
  MainWindow window{lists};
  window.show();
  // Caption text, unlike the model's, is Unicode, so the expected title is written in UTF-8 here
  // while the name below uses Windows-1252 bytes.
  const QString title = QString::fromUtf8("Enter Transactions: My Portfolio £ café");
  const auto caption = [] { return PathText(WindowCaption(fkPortfolio, "Enter Transactions")); };
  // The name as typed, Windows-1252 like every text of the model.
  GenSwitch().Files.SetCurrentFile(fkPortfolio, "My Portfolio \xA3 caf\xE9", "");
  ASSERT_TRUE(GenSwitch().Saver.SaveFile(fkPortfolio));
  const std::filesystem::path path = dir / "My Portfolio £ café.ac7";
  ASSERT_TRUE(std::filesystem::exists(path)) << "the disc's own spelling";
  InitGlobals();

  ASSERT_TRUE(GenSwitch().Files.OpenFile(fkPortfolio, path.string()));
  EXPECT_EQ(caption(), title);
  // A document window paints its own caption: the same name there.
  QMdiSubWindow* child = window.mdiArea()->addSubWindow(new QWidget);
  child->setWindowTitle(caption());
  child->show();
  EXPECT_EQ(child->windowTitle(), title);
  EXPECT_FALSE(child->grab().isNull());

  GenSwitch().FileModified(fkPortfolio);
  // Saving again must neither respell the name nor write a file under another one; the loop below
  // checks that all files in the folder share one stem.
  ASSERT_TRUE(GenSwitch().Saver.SaveFile(fkPortfolio));
  EXPECT_EQ(caption(), title);
  InitGlobals();
  ASSERT_TRUE(GenSwitch().Files.OpenFile(fkPortfolio, path.string()));
  EXPECT_EQ(caption(), title);
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().stem(), path.stem()) << "saved under its own name, and its backup";

  // A name made elsewhere, with letters the data files lack, shows whole.
  const std::filesystem::path polish = dir / "Łódź lf.ac7";
  std::filesystem::copy_file(path, polish);
  ASSERT_TRUE(GenSwitch().Files.OpenFile(fkPortfolio, polish.string()));
  EXPECT_EQ(caption(), QString::fromUtf8("Enter Transactions: Łódź lf"));
  GenSwitch().FileModified(fkPortfolio);
  EXPECT_EQ(caption(), QString::fromUtf8("Enter Transactions: Łódź lf (+)"));
  GenSwitch().Documents = nullptr;
  EXPECT_TRUE(port.messages.empty());
}

TEST(MainWindow, TheServiceObjectFollowsTheActiveChildWindow) {
  TSelectedList lists;
  MainWindow window{lists};
  window.BindProgramWide();
  window.show();
  QMdiSubWindow* first = window.mdiArea()->addSubWindow(new QWidget);
  first->show();
  QMdiSubWindow* second = window.mdiArea()->addSubWindow(new QWidget);
  second->show();
  window.mdiArea()->setActiveSubWindow(first);
  // Both windows have been active before, yet each is listed once, with the latest in front.
  window.mdiArea()->setActiveSubWindow(second);
  EXPECT_EQ(GenSwitch().Windows.RecentWindows.size(), 2u);
  EXPECT_EQ(GenSwitch().Windows.RecentWindows.front(), GenSwitch().MainForm->ActiveChild());
}

// Window > Close all: the status panels that told the rows of the windows
// are empty once the last of them has gone.
TEST(MainWindow, TheStatusPanelsClearWhenTheLastWindowCloses) {
  test::ProgramStateGuard state;
  TSelectedList lists;
  MainWindow window{lists};
  window.BindProgramWide();
  window.show();
  for (int n = 0; n < 2; ++n) {
    QMdiSubWindow* child = window.mdiArea()->addSubWindow(new QWidget);
    child->setAttribute(Qt::WA_DeleteOnClose);  // as every window of the program
    child->show();
  }
  // The first two numbers are joined by a colon and the third goes in brackets, so 0, 31, 500
  // reads 0:31[500].
  GenSwitch().ShowGridPosition(0, 31, 500);
  GenSwitch().ShowGridPosition2(781, 780, 780);
  ASSERT_EQ(window.StatusPanels()->PanelText(1), "0:31[500]");
  ASSERT_EQ(window.StatusPanels()->PanelText(2), "781:780[780]");

  GenSwitch().Windows.CloseAllWindows();
  // Closing may leave work in the event queue, so that is run before the window list and the
  // panels are checked.
  QApplication::processEvents();
  EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
  EXPECT_EQ(window.StatusPanels()->PanelText(1), "");
  EXPECT_EQ(window.StatusPanels()->PanelText(2), "");
}

// A drop of three files opens the first local one, its path whole however
// long it is.
TEST(MainWindow, MinimisingSuspendsTheNamesDialogAndRestoringResumesIt) {
  test::ProgramStateGuard state;
  TSelectedList lists;
  MainWindow window{lists};
  window.show();
  // The window learns of the new state during this call, so the flag can be checked without
  // running events.
  window.setWindowState(Qt::WindowMinimized);
  EXPECT_TRUE(GenSwitch().NamesDlgSuspended);
  window.setWindowState(Qt::WindowNoState);
  EXPECT_FALSE(GenSwitch().NamesDlgSuspended);
}

TEST(MainWindow, ADropOpensTheFirstLocalFile) {
  test::TempDir dir;
  ScriptedUiPort port;
  InitGlobals();
  MiscOper.MatchingFiles = false;
  TaxRates.TaxRatesSame = false;  // the file keeps its rates: nothing to tell
  TSelectedList lists;
  TDataDocuments documents{lists};
  GenSwitch().Documents = &documents;
  // Gives a path well over 255 characters while each part stays short enough for a file name: 120
  // + 1 + 120 + 1 + 44 = 286, before the temporary folder is added.
  const std::filesystem::path deep = dir / std::string(120, 'd') / std::string(120, 'e');
  std::filesystem::create_directories(deep);
  const std::filesystem::path first = deep / (std::string(40, 'f') + ".ac7");
  std::filesystem::copy_file(test::FixturePath("portfolio/roundtrip-v7/input.ac7"), first);
  std::filesystem::copy_file(first, dir / "Second.ac7");
  ASSERT_GT(first.string().size(), 255u);

  MainWindow window{lists};
  window.show();
  QMimeData data;
  // The first address is not a local file and must be passed over; the two files after the wanted
  // one, one of them missing, must be left alone.
  data.setUrls({QUrl(QStringLiteral("https://example.org/Other.ac7")),
                QUrl::fromLocalFile(QString::fromStdString(first.string())),
                QUrl::fromLocalFile(QString::fromStdString((dir / "Second.ac7").string())),
                QUrl::fromLocalFile(QStringLiteral("/nonexistent/Third.ac7"))});
  // Qt delivers a drop only to a widget that accepted the drag, so the enter event comes first and
  // its answer is checked.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drop);
  EXPECT_EQ(Current(fkPortfolio).Path, first.string());
  EXPECT_TRUE(port.messages.empty());
  GenSwitch().Documents = nullptr;
}

}  // namespace
}  // namespace tw
