/*
 * Builds two submenus from item tables and remembers each action by its place, so that shortcuts
 * and replacement handlers can be attached later. A triggered item runs the handler kept for its
 * place if there is one, and otherwise sends its call to the dispatcher. The three window popups
 * differ only in the table they pass.
 */
#include "shell/ui/GeneralPopupMenu.h"

#include <QKeySequence>

#include "base/ui/Cp1252.h"
#include "shell/CommandDispatcher.h"
#include "shell/ui/PopupImages.h"

namespace tw {

TGeneralPopupMenu::TGeneralPopupMenu(QWidget* owner, TCommandDispatcher& dispatcher,
                                     const TWindowPopupItems& items)
    : QMenu(owner), dispatcher_(dispatcher) {
  entries_ = Fill(QStringLiteral("&Entries"), items.Entries, PopupEntriesImageList(), entryItems_);
  reports_ = Fill(QStringLiteral("&Reports"), items.Reports, PopupReportsImageList(), reportItems_);
}

// Fills submenu as it goes; each item's Place must lie below kPopupPlaces, as it indexes the
// arrays unchecked.
QMenu* TGeneralPopupMenu::Fill(const QString& title, const std::vector<TWindowPopupItem>& items,
                               const std::vector<QIcon>& images, TSubmenu& submenu) {
  QMenu* menu = addMenu(title);
  for (const TWindowPopupItem& item : items) {
    // An empty caption stands for a separator, whose place stays null in items.
    if (item.Caption.empty()) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(FromCp1252(std::string(item.Caption)));
    // An image number outside the list, such as -1, leaves the item without an icon.
    if (item.Image >= 0 && item.Image < static_cast<int>(images.size()))
      action->setIcon(images[item.Image]);
    TCommandRow row;
    row.Call = item.Call;
    // The submenu is captured by reference and its handler looked up at the click, so one set
    // after construction still takes effect. This holds because the submenu is a member of this
    // menu.
    connect(action, &QAction::triggered, this, [this, &submenu, place = item.Place, row] {
      if (submenu.clicks[place])
        submenu.clicks[place]();
      else
        dispatcher_.Run(row);
    });
    submenu.items[item.Place] = action;
  }
  return menu;
}

QAction* TGeneralPopupMenu::ItemAt(const TSubmenu& submenu, int place) {
  // The range test keeps a bad place from indexing outside the array.
  return place >= 0 && place < kPopupPlaces ? submenu.items[place] : nullptr;
}

QAction* TGeneralPopupMenu::EntryItem(int place) const { return ItemAt(entryItems_, place); }

QAction* TGeneralPopupMenu::ReportItem(int place) const { return ItemAt(reportItems_, place); }

void TGeneralPopupMenu::SetEntryShortCut(int place, const QString& shortcut) {
  SetShortCut(entryItems_, place, shortcut);
}

void TGeneralPopupMenu::SetReportShortCut(int place, const QString& shortcut) {
  SetShortCut(reportItems_, place, shortcut);
}

void TGeneralPopupMenu::SetShortCut(const TSubmenu& submenu, int place, const QString& shortcut) {
  QAction* action = ItemAt(submenu, place);
  if (!action) return;
  // Portable text reads "Ctrl+E" the same way in every language.
  action->setShortcut(QKeySequence::fromString(shortcut, QKeySequence::PortableText));
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // A menu's shortcuts work only while it is open; the owner carries the
  // action too so that the key works in the window.
  if (parentWidget()) parentWidget()->addAction(action);
}

void TGeneralPopupMenu::SetReportClick(int place, std::function<void()> handler) {
  // A handler is kept only where there is an item to trigger it.
  if (ItemAt(reportItems_, place)) reportItems_.clicks[place] = std::move(handler);
}

TPortPopupMenu::TPortPopupMenu(QWidget* owner, TCommandDispatcher& dispatcher)
    : TGeneralPopupMenu(owner, dispatcher, PortPopupItems()) {}

TBankPopupMenu::TBankPopupMenu(QWidget* owner, TCommandDispatcher& dispatcher)
    : TGeneralPopupMenu(owner, dispatcher, BankPopupItems()) {}

TCompPopupMenu::TCompPopupMenu(QWidget* owner, TCommandDispatcher& dispatcher)
    : TGeneralPopupMenu(owner, dispatcher, CompPopupItems()) {}

}  // namespace tw
