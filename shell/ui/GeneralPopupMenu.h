#pragma once
// The right-click popup of a Portfolio, Bank or Companies window: an
// "&Entries" and a "&Reports" submenu whose items open the sibling
// windows (shell/WindowPopupItems.h), run through the command dispatcher
// as menu items. The window that creates it owns it; it pops it up as it
// is or adds the two submenus to a menu of its own.
//
// Items are addressed by their place in the submenu, 0 to 12 with the
// separators counted; a place that holds no item is ignored.
#include <QMenu>
#include <array>
#include <functional>

#include "shell/WindowPopupItems.h"

namespace tw {

class TCommandDispatcher;

class TGeneralPopupMenu : public QMenu {
  Q_OBJECT
 public:
  QMenu* EntriesMenu() const { return entries_; }
  QMenu* ReportsMenu() const { return reports_; }
  // The item at the place; nullptr for a separator or an empty place.
  QAction* EntryItem(int place) const;
  QAction* ReportItem(int place) const;

  // Gives the item a keyboard shortcut ("Ctrl+E") that works anywhere in
  // the owner window.
  void SetEntryShortCut(int place, const QString& shortcut);
  void SetReportShortCut(int place, const QString& shortcut);
  // The report item runs the handler instead (the entry window's own
  // Report command).
  void SetReportClick(int place, std::function<void()> handler);

 protected:
  TGeneralPopupMenu(QWidget* owner, TCommandDispatcher& dispatcher, const TWindowPopupItems& items);

 private:
  struct TSubmenu {
    std::array<QAction*, kPopupPlaces> items{};
    std::array<std::function<void()>, kPopupPlaces> clicks;
  };

  QMenu* Fill(const QString& title, const std::vector<TWindowPopupItem>& items,
              const std::vector<QIcon>& images, TSubmenu& submenu);
  void SetShortCut(const TSubmenu& submenu, int place, const QString& shortcut);
  static QAction* ItemAt(const TSubmenu& submenu, int place);

  TCommandDispatcher& dispatcher_;
  TSubmenu entryItems_;
  TSubmenu reportItems_;
  QMenu* entries_;
  QMenu* reports_;
};

// The popups of the Portfolio, Bank and Companies windows.
class TPortPopupMenu : public TGeneralPopupMenu {
  Q_OBJECT
 public:
  TPortPopupMenu(QWidget* owner, TCommandDispatcher& dispatcher);
};

class TBankPopupMenu : public TGeneralPopupMenu {
  Q_OBJECT
 public:
  TBankPopupMenu(QWidget* owner, TCommandDispatcher& dispatcher);
};

class TCompPopupMenu : public TGeneralPopupMenu {
  Q_OBJECT
 public:
  TCompPopupMenu(QWidget* owner, TCommandDispatcher& dispatcher);
};

}  // namespace tw
