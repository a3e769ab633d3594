/*
 * Runs the main form port over a real QMdiArea and checks how it identifies, releases and
 * describes child windows, sets the program's title and moves files to the trash. A form carries
 * its tag and help context, and the port hands out a reference number for each window. Releasing
 * takes a window off the port's list at once, while Qt deletes it later, so tests call
 * DeleteReleased before checking that it has gone.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <filesystem>

#include "base/WindowTags.h"
#include "services/GenSwitch.h"
#include "services/ui/QtMainFormPort.h"
#include "settings/OptOperation.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// The port keeps hold of the area, so the area is declared first and destroyed last.
struct Area {
  QMdiArea area;
  QtMainFormPort port{area};

  QMdiSubWindow* Add(int tag, const QString& name = {}) {
    auto* form = new QWidget;
    form->setObjectName(name);
    // The tag is put on the form before it joins the area, so the window has it from the moment it
    // can be active.
    QtMainFormPort::SetWindowTag(form, tag);
    QMdiSubWindow* sub = area.addSubWindow(form);
    sub->show();
    area.setActiveSubWindow(sub);
    return sub;
  }
  TWindowRef Current() const { return port.ActiveChild(); }
};

void DeleteReleased() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(QtMainFormPort, ChildWindowsAreKnownByTagAndNameAndReleasedAtOnce) {
  Area a;
  a.Add(wtEnterTransactions);
  QPointer<QMdiSubWindow> prices = a.Add(wtEnterCompanyPrices, "EnterCompPrices");
  const TWindowRef pricesRef = a.Current();
  EXPECT_EQ(a.port.ChildWindows().size(), 2u);
  EXPECT_EQ(a.port.TagOf(pricesRef), wtEnterCompanyPrices);
  EXPECT_EQ(a.port.ActiveFormName(), "EnterCompPrices");

  a.port.ReleaseWindow(pricesRef);
  EXPECT_EQ(a.port.ChildWindows().size(), 1u);  // gone before it is deleted
  // A reference that no longer leads to a window gives tag 0.
  EXPECT_EQ(a.port.TagOf(pricesRef), 0);
  DeleteReleased();
  EXPECT_TRUE(prices.isNull());

  a.Add(wtEnterCompanyPrices);
  EXPECT_NE(a.Current(), pricesRef);  // a released window's number is never reused
}

TEST(QtMainFormPort, AWindowShowsTheHelpContextItsFormCarries) {
  Area a;
  QMdiSubWindow* report = a.Add(wtCurrentSummary);
  // The context is set on the form inside the subwindow, not on the subwindow itself.
  QtMainFormPort::SetWindowHelpContext(report->widget(), 9721);
  const TWindowRef reportRef = a.Current();
  a.Add(wtEnterTransactions);
  EXPECT_EQ(a.port.HelpContextOf(reportRef), 9721);
  EXPECT_EQ(a.port.HelpContextOf(a.Current()), 0);
  // Reference 0 stands for no window and gives context 0, the same as a form without one.
  EXPECT_EQ(a.port.HelpContextOf(0), 0);
}

TEST(QtMainFormPort, TheWindowLimitReleasesTheLeastRecentlyActivatedSubWindow) {
  test::ProgramStateGuard state;
  Area a;
  TGenSwitch gen;
  gen.MainForm = &a.port;
  MiscOper.MaxWindows = 2;
  QPointer<QMdiSubWindow> first = a.Add(wtEnterTransactions);
  gen.Windows.NoteActiveWindow();
  QMdiSubWindow* second = a.Add(wtEnterDividends);
  gen.Windows.NoteActiveWindow();
  // Makes the second window the least recently active, so the third one, over the limit of two,
  // pushes out the second and not the first.
  a.area.setActiveSubWindow(first);
  gen.Windows.NoteActiveWindow();
  a.Add(wtEnterSecurities);
  gen.Windows.NoteActiveWindow();
  DeleteReleased();

  EXPECT_FALSE(first.isNull());
  EXPECT_EQ(a.area.subWindowList().size(), 2);
  EXPECT_FALSE(a.area.subWindowList().contains(second));
}

TEST(QtMainFormPort, TheApplicationTitleIsTheDisplayName) {
  Area a;
  a.port.SetApplicationTitle("TW6  [3:7]");
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("TW6  [3:7]"));
}

TEST(QtMainFormPort, DeletedFilesGoToTheTrashWhichIsMadeWhenMissing) {
  test::TempDir dir;
  // Kept to be put back at the end, because the variable applies to the whole process. An empty
  // value is treated as unset.
  const std::string oldHome = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
  // The share folder does not exist yet, so the first move has to create the trash below it.
  setenv("XDG_DATA_HOME", (dir / "share").c_str(), 1);
  Area a;
  // Names in UTF-8 and in Latin-1 bytes reach the trash unchanged.
  for (const std::string name : {"Smith.ac7", "caf\xE9.ac7",
                                 "\xC5\x81\xC3\xB3"
                                 "d\xC5\xBA \xC2\xA3.ac7"}) {
    test::WriteBytes(dir / name, "AC7");
    EXPECT_TRUE(a.port.MoveToTrash((dir / name).string()).ok()) << name;
    EXPECT_FALSE(fs::exists(dir / name)) << name;
    EXPECT_TRUE(fs::exists(dir / "share" / "Trash" / "files" / name)) << name;
  }
  // A file that is not there gives NotFound, so a caller can tell it from other failures.
  EXPECT_EQ(a.port.MoveToTrash((dir / "Gone.ac7").string()).code(), StatusCode::NotFound);
  if (oldHome.empty())
    unsetenv("XDG_DATA_HOME");
  else
    setenv("XDG_DATA_HOME", oldHome.c_str(), 1);
}

}  // namespace
}  // namespace tw
