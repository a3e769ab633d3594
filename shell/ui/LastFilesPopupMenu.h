#pragma once
// The recent-file menus: the combined list (for File → Reopen and the
// single bar's Open button) and one list per kind (for the Open buttons of
// the Portfolio, Bank and Companies pages), rebuilt from the recent lists.
// Most file commands change the lists and few are followed by a look at
// the menus, so a change is shown when a menu is next about to show (at
// once when one is showing).
// Clicking a file entry asks its owner to open the file; a right click on
// one pops up Pin, Unpin, Remove, Raise and Lower for it, which edit the
// owner's list at once.
#include <QObject>
#include <QPoint>
#include <map>
#include <string>
#include <vector>

#include "settings/OptOperation.h"

class QAction;
class QMenu;

namespace tw {

// What the menus show and act on; the program's recent lists and folders.
class TRecentFilesOwner {
 public:
  virtual ~TRecentFilesOwner() = default;
  virtual TRecentList& RecentList(int kind) = 0;
  virtual std::string NormalFolder(int kind) const = 0;
  virtual void OpenRecentFile(int kind, const std::string& path) = 0;
  // A list was edited from the popup: the Operation settings keep it.
  virtual void RecentListsEdited() = 0;
};

class TLastFilesPopupMenu : public QObject {
  Q_OBJECT
 public:
  TLastFilesPopupMenu(TRecentFilesOwner& owner, QObject* parent = nullptr);
  ~TLastFilesPopupMenu() override;

  QMenu* Combined() const { return combined_; }
  // The list of the Portfolio, Bank or Companies kind.
  QMenu* OfKind(int kind) const;

  // Recreates every entry from the lists.
  void Rebuild();
  // The lists changed: rebuilt now when a menu is showing, else when one
  // is next about to show.
  void ListsChanged();

  // The popup for the entry under the screen point of the menu, as a
  // right click there shows it; nullptr over anything but a file entry.
  // The caller owns it.
  QMenu* EntryPopup(QMenu* menu, const QPoint& globalPos);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum TEdit { Pin, Unpin, Remove, Raise, Lower };

  void AddEntry(QMenu* menu, int kind, int position, const std::string& caption,
                const std::string& path, bool pinned);
  std::vector<QMenu*> Menus() const;  // the combined list first
  void RebuildIfChanged();
  void Edit(int kind, int position, TEdit edit);
  void ShowPinned(int kind, int position, bool pinned);

  TRecentFilesOwner& owner_;
  QMenu* combined_;
  std::map<int, QMenu*> kinds_;
  std::vector<QAction*> entries_;
  bool changed_ = false;  // since the last rebuild
};

}  // namespace tw
