/*
 * Checks the menus of recently opened files against a fake owner that keeps the lists in memory.
 * The fixture fills the Portfolio and Companies lists and builds the menus; the tests turn a menu
 * or an entry's popup into one line of text and compare it. Edits go through the popup's own
 * actions, after which the owner's lists and the menu texts are checked. A test that changes a
 * list directly must call ListsChanged before the menus can follow.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <map>

#include "base/FileKinds.h"
#include "shell/ui/LastFilesPopupMenu.h"
#include "shell/ui/PopupImages.h"

namespace tw {
namespace {

class FakeOwner : public TRecentFilesOwner {
 public:
  std::map<int, TRecentList> lists;
  std::vector<std::string> opened;
  int edits = 0;

  TRecentList& RecentList(int kind) override { return lists[kind]; }
  // An entry in this folder is captioned by its bare name, one elsewhere by its full path:
  // /docs/Portfolio/Smith.ac7 shows as Smith.ac7, /media/usb/Jones.ac7 as it is.
  std::string NormalFolder(int kind) const override {
    return "/docs/" + std::string(FolderKindName(kind));
  }
  void OpenRecentFile(int kind, const std::string& path) override {
    opened.push_back(std::to_string(kind) + ":" + path);
  }
  void RecentListsEdited() override { ++edits; }
};

// The menu's entries in order: captions, "*" after a pinned one, "-" for
// separators.
std::string MarkedLayout(QMenu* menu) {
  std::string layout;
  for (QAction* action : menu->actions()) {
    if (!layout.empty()) layout += "|";
    if (action->isSeparator()) {
      layout += "-";
      continue;
    }
    layout += action->text().toStdString();
    // Copies of one QIcon share its cache key, so equal keys mean that the entry carries the
    // pinned image.
    if (action->icon().cacheKey() == RecentFileImages()[1].cacheKey()) layout += "*";
  }
  return layout;
}

class LastFilesPopupMenuTest : public testing::Test {
 protected:
  LastFilesPopupMenuTest() {
    owner.lists[fkPortfolio] = {{{"/docs/Portfolio/Smith.ac7", true},
                                 {"/media/usb/Jones.ac7", false},
                                 {"/docs/Portfolio/R&D.ac7", false}}};
    owner.lists[fkCompanies] = {{{"/docs/Companies/Shares.pr7", false}}};
    // The menus were constructed while the lists were still empty, so they are built again once
    // the lists are filled.
    menus.Rebuild();
  }

  QAction* Entry(QMenu* menu, const std::string& text) {
    for (QAction* action : menu->actions())
      if (action->text().toStdString() == text) return action;
    return nullptr;
  }
  QPoint At(QMenu* menu, QAction* action) {
    return menu->mapToGlobal(menu->actionGeometry(action).center());
  }
  // The popup's items as "caption" or "(caption)" when disabled.
  std::string Items(QMenu* popup) {
    std::string items;
    for (QAction* action : popup->actions())
      items += (items.empty() ? "" : "|") + (action->isEnabled()
                                                 ? action->text().toStdString()
                                                 : "(" + action->text().toStdString() + ")");
    return items;
  }

  // Declared before the menus because they refer to it: it is constructed first and destroyed
  // last.
  FakeOwner owner;
  TLastFilesPopupMenu menus{owner};
};

TEST_F(LastFilesPopupMenuTest, ListsEachKindAndAllTogether) {
  EXPECT_EQ(MarkedLayout(menus.Combined()),
            "Smith.ac7*|/media/usb/Jones.ac7|R&&D.ac7|-| -|-|Shares.pr7|-");
  EXPECT_EQ(MarkedLayout(menus.OfKind(fkPortfolio)), "Smith.ac7*|/media/usb/Jones.ac7|R&&D.ac7");
  EXPECT_EQ(MarkedLayout(menus.OfKind(fkBank)), " -");
  EXPECT_EQ(MarkedLayout(menus.OfKind(fkCompanies)), "Shares.pr7");
  EXPECT_EQ(menus.OfKind(fkTips), nullptr);
  // Hints are always the full path.
  EXPECT_EQ(Entry(menus.Combined(), "Smith.ac7")->toolTip(), "/docs/Portfolio/Smith.ac7");
  EXPECT_EQ(Entry(menus.OfKind(fkCompanies), "Shares.pr7")->statusTip(),
            "/docs/Companies/Shares.pr7");
}

TEST_F(LastFilesPopupMenuTest, AClickOpensTheFileAndTheStandInDoesNothing) {
  Entry(menus.Combined(), "/media/usb/Jones.ac7")->trigger();
  Entry(menus.OfKind(fkCompanies), "Shares.pr7")->trigger();
  Entry(menus.Combined(), " -")->trigger();
  EXPECT_EQ(owner.opened,
            (std::vector<std::string>{"1:/media/usb/Jones.ac7", "2:/docs/Companies/Shares.pr7"}));
}

// A changed list is shown by the next menu to open, or at once by one that
// is showing.
TEST_F(LastFilesPopupMenuTest, ChangedListsAreShownByTheNextMenuToOpen) {
  owner.lists[fkBank] = {{{"/docs/Bank/Current.ba3", false}}};
  menus.ListsChanged();
  EXPECT_EQ(MarkedLayout(menus.OfKind(fkBank)), " -");
  QMenu* bank = menus.OfKind(fkBank);
  bank->popup(QPoint(0, 0));
  EXPECT_EQ(MarkedLayout(bank), "Current.ba3");
  EXPECT_EQ(MarkedLayout(menus.Combined()),
            "Smith.ac7*|/media/usb/Jones.ac7|R&&D.ac7|-|Current.ba3|-|Shares.pr7|-");
  owner.lists[fkBank] = {};
  menus.ListsChanged();
  EXPECT_EQ(MarkedLayout(bank), " -");
  bank->hide();
}

TEST_F(LastFilesPopupMenuTest, EntryPopupsAreEnabledByPlace) {
  QMenu* combined = menus.Combined();
  combined->popup(QPoint(0, 0));
  // What is enabled follows from the pin and the place in the entry's own list: Smith is pinned
  // and first of three, so it can be unpinned and lowered; R&D is last, so it can be raised;
  // Shares is alone and can move neither way.
  const struct {
    const char* entry;
    const char* items;
  } cases[] = {
      {"Smith.ac7",
       "(&Pin entry in position)|&Unpin entry|Remo&ve entry from list|(&Raise entry in "
       "list)|L&ower entry in list"},
      {"R&&D.ac7",
       "&Pin entry in position|(&Unpin entry)|Remo&ve entry from list|&Raise entry in "
       "list|(L&ower entry in list)"},
      {"Shares.pr7",
       "&Pin entry in position|(&Unpin entry)|Remo&ve entry from list|(&Raise entry in "
       "list)|(L&ower entry in list)"},
  };
  for (const auto& c : cases) {
    // EntryPopup hands the popup over to the caller, which has to delete it.
    std::unique_ptr<QMenu> popup(
        menus.EntryPopup(combined, At(combined, Entry(combined, c.entry))));
    ASSERT_TRUE(popup) << c.entry;
    EXPECT_EQ(Items(popup.get()), c.items);
  }
  EXPECT_EQ(menus.EntryPopup(combined, At(combined, Entry(combined, " -"))), nullptr);
  combined->hide();
}

TEST_F(LastFilesPopupMenuTest, PopupEditsChangeTheListAndTheMenus) {
  QMenu* portfolio = menus.OfKind(fkPortfolio);
  portfolio->popup(QPoint(0, 0));
  // Makes a new popup for each edit, since an edit can move the entry or change which items are
  // enabled. The entry is found again by its caption each time.
  auto run = [&](const char* entry, const char* item) {
    std::unique_ptr<QMenu> popup(
        menus.EntryPopup(portfolio, At(portfolio, Entry(portfolio, entry))));
    for (QAction* action : popup->actions())
      if (action->text() == item) action->trigger();
  };
  run("/media/usb/Jones.ac7", "&Pin entry in position");
  EXPECT_TRUE(owner.lists[fkPortfolio][1].Pinned);
  // Pinning marks the entry in both lists without rebuilding them.
  EXPECT_EQ(MarkedLayout(menus.Combined()),
            "Smith.ac7*|/media/usb/Jones.ac7*|R&&D.ac7|-| -|-|Shares.pr7|-");
  // Raising swaps the entry with the one above, and the pin travels with Jones to the third place.
  run("R&&D.ac7", "&Raise entry in list");
  EXPECT_EQ(MarkedLayout(portfolio), "Smith.ac7*|R&&D.ac7|/media/usb/Jones.ac7*");
  run("Smith.ac7", "Remo&ve entry from list");
  EXPECT_EQ(MarkedLayout(portfolio), "R&&D.ac7|/media/usb/Jones.ac7*");
  // The entries below have moved up, and the freed last slot is left with an empty name.
  EXPECT_EQ(owner.lists[fkPortfolio][2].FileName, "");
  EXPECT_EQ(owner.edits, 3);
  portfolio->hide();
}

TEST_F(LastFilesPopupMenuTest, ARightClickShowsThePopupInsteadOfOpening) {
  QMenu* combined = menus.Combined();
  combined->popup(QPoint(0, 0));
  std::string shown;
  // Sends both the press and the release, so that neither of them can open the file unnoticed. The
  // release reports no buttons held, as Qt does once the button is up.
  auto rightClick = [&](const char* entry) {
    const QPoint local = combined->actionGeometry(Entry(combined, entry)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, local, combined->mapToGlobal(local), Qt::RightButton,
                        type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(combined, &event);
    }
  };
  // The popup runs its own loop; choose Lower in it once it is up.
  QTimer::singleShot(0, [&] {
    // Runs inside the popup's loop. If the combined menu is still the topmost popup, the entry's
    // popup did not appear, and shown stays empty so that the check below fails.
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!popup || popup == combined) return;
    shown = Items(popup);
    for (QAction* action : popup->actions())
      if (action->text() == "L&ower entry in list") action->trigger();
    popup->close();
  });
  // The timer has to be set before this call, which returns only when the popup has closed.
  rightClick("Smith.ac7");
  EXPECT_EQ(shown,
            "(&Pin entry in position)|&Unpin entry|Remo&ve entry from list|(&Raise entry in "
            "list)|L&ower entry in list");
  EXPECT_TRUE(owner.opened.empty());
  EXPECT_EQ(MarkedLayout(menus.OfKind(fkPortfolio)), "/media/usb/Jones.ac7|Smith.ac7*|R&&D.ac7");
  // The stand-in has no popup, and a right click does not open it either.
  rightClick(" -");
  EXPECT_TRUE(owner.opened.empty());
  combined->hide();
}

}  // namespace
}  // namespace tw
