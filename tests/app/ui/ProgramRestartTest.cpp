// Two whole runs of the program in one private tree: what the user
// arranged in the first run is what the second one shows, through the
// settings files alone.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QToolBar>
#include <memory>

#include "app/Program.h"
#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "services/GenSwitch.h"
#include "settings/OptOperation.h"
#include "shell/CommandId.h"
#include "shell/ui/FileBar.h"
#include "shell/ui/LastFilesPopupMenu.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/PopupImages.h"
#include "shell/ui/ProgramTestEnv.h"
#include "shell/ui/SpeedBar.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

using test::StartUpDone;

// Starts the program and waits for its start-up work; the test then uses
// the window and ends the run with Close.
class ProgramRun {
 public:
  ProgramRun() : program_(std::make_unique<TProgram>(std::vector<std::string>{})) {
    started_ = program_->Start() && test::RunUntil(StartUpDone);
  }
  ~ProgramRun() { program_->Stop(); }

  bool Started() const { return started_; }
  MainWindow& Window() const { return *program_->Window(); }
  // Closes the main window as the user does, which saves the settings.
  bool Close() { return Window().close(); }

 private:
  std::unique_ptr<TProgram> program_;
  bool started_ = false;
};

// The entries of the menu as it shows them, in order: caption, "*" for a
// pinned one, "=" and the hint (tip and status text alike) when it is not
// the caption; "-" for a separator.
std::string Entries(QMenu* menu) {
  menu->popup(QPoint(0, 0));
  std::string shown;
  for (QAction* action : menu->actions()) {
    if (!shown.empty()) shown += "|";
    if (action->isSeparator()) {
      shown += "-";
      continue;
    }
    shown += action->text().toStdString();
    if (!action->icon().isNull() && action->icon().cacheKey() == RecentFileImages()[1].cacheKey())
      shown += "*";
    if (!action->statusTip().isEmpty() && action->statusTip() != action->text()) {
      EXPECT_EQ(action->toolTip(), action->statusTip());
      shown += "=" + action->statusTip().toStdString();
    }
  }
  menu->hide();
  return shown;
}

// Chooses the item of the entry's right-click popup, as the user does.
void EditEntry(TLastFilesPopupMenu& menus, QMenu* menu, const QString& entry, const QString& item) {
  menu->popup(QPoint(0, 0));
  QAction* target = nullptr;
  for (QAction* action : menu->actions())
    if (action->text() == entry) target = action;
  ASSERT_NE(target, nullptr) << entry.toStdString();
  std::unique_ptr<QMenu> popup(
      menus.EntryPopup(menu, menu->mapToGlobal(menu->actionGeometry(target).center())));
  ASSERT_TRUE(popup);
  for (QAction* action : popup->actions())
    if (action->text() == item) action->trigger();
  menu->hide();
}

TEST(ProgramRestart, RecentFilesComeBackInTheirOrderWithTheirPins) {
  test::ProgramEnv env;
  const fs::path fixture = test::FixturePath("portfolio/roundtrip-v7/input.ac7");
  const fs::path usb = env.root.path() / "usb";
  std::string portfolios;
  {
    ProgramRun first;
    ASSERT_TRUE(first.Started());
    portfolios = DataPaths[fkPortfolio];
    fs::create_directories(usb);
    MiscOper.MatchingFiles = false;
    for (const fs::path& file : {fs::path(portfolios) / "Smith.ac7",
                                 fs::path(portfolios) / "Jones.ac7", usb / "Brown.ac7"}) {
      fs::copy_file(fixture, file);
      ASSERT_TRUE(GenSwitch().Files.OpenFile(fkPortfolio, file.string())) << file;
    }
    TLastFilesPopupMenu& menus = *first.Window().RecentMenus();
    QMenu* ofPortfolios = menus.OfKind(fkPortfolio);
    ASSERT_EQ(Entries(ofPortfolios), usb.string() + "/Brown.ac7|Jones.ac7=" + portfolios +
                                         "/Jones.ac7|Smith.ac7=" + portfolios + "/Smith.ac7");
    EditEntry(menus, ofPortfolios, QString::fromStdString(usb.string() + "/Brown.ac7"),
              QStringLiteral("&Pin entry in position"));
    EditEntry(menus, ofPortfolios, QStringLiteral("Smith.ac7"),
              QStringLiteral("&Raise entry in list"));
    ASSERT_TRUE(first.Close());
  }

  ProgramRun second;
  ASSERT_TRUE(second.Started());
  // Bare names in the Portfolio folder, full paths elsewhere; the hint is
  // always the full path.
  const std::string portfolioList = usb.string() + "/Brown.ac7*|Smith.ac7=" + portfolios +
                                    "/Smith.ac7|Jones.ac7=" + portfolios + "/Jones.ac7";
  TLastFilesPopupMenu& menus = *second.Window().RecentMenus();
  EXPECT_EQ(Entries(menus.OfKind(fkPortfolio)), portfolioList);
  EXPECT_EQ(Entries(menus.Combined()), portfolioList + "|-| -|-| -|-");
  EXPECT_EQ(second.Window().Action(TCommandId::FileReopen)->menu(), menus.Combined());
  ASSERT_TRUE(second.Close());
}

TEST(ProgramRestart, TheBarsComeBackStyledAndPlacedAsChosen) {
  test::ProgramEnv env;
  {
    ProgramRun first;
    ASSERT_TRUE(first.Started());
    first.Window().Action(TCommandId::ToolbarTabbed)->trigger();
    first.Window().Action(TCommandId::FileBarBelow)->trigger();
    ASSERT_TRUE(first.Close());
  }

  ProgramRun second;
  ASSERT_TRUE(second.Started());
  MainWindow& window = second.Window();
  EXPECT_TRUE(window.SpeedBar()->isVisible());
  EXPECT_FALSE(window.SingleBar()->isVisible());
  EXPECT_TRUE(window.Action(TCommandId::ToolbarTabbed)->isChecked());
  ASSERT_TRUE(window.FileBar()->isVisible());
  const auto top = [&](QWidget* widget) { return widget->mapTo(&window, QPoint(0, 0)).y(); };
  EXPECT_GT(top(window.FileBar()), top(window.SpeedBar()));
  EXPECT_LT(top(window.FileBar()), top(window.mdiArea()));
  ASSERT_TRUE(second.Close());
}

}  // namespace
}  // namespace tw
