/*
 * Fills one combined menu and one menu per kind from the owner's recent lists, and lets a right
 * click on an entry edit those lists. Rebuild makes a separate action for each menu an entry
 * appears in and tags it with its kind and position. The popup and Edit find the list entry again
 * through these two tags, not through the path, so the tags hold only as long as the list keeps
 * its order. A change reported by ListsChanged merely sets a flag while no menu is visible.
 */
#include "shell/ui/LastFilesPopupMenu.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <memory>

#include "base/TextHelpers.h"
#include "base/ui/PathText.h"
#include "shell/RecentListEdits.h"
#include "shell/RecentMenus.h"
#include "shell/ui/PopupImages.h"

namespace tw {

namespace {

constexpr char kKind[] = "recentKind";
constexpr char kPosition[] = "recentPosition";
constexpr int kMinimumWidth = 180;

int KindOf(const QAction* action) { return action->property(kKind).toInt(); }
int PositionOf(const QAction* action) { return action->property(kPosition).toInt(); }
// Not the stand-in " -" of an empty list.
bool IsFile(const QAction* action) { return !action->data().toString().isEmpty(); }

}  // namespace

TLastFilesPopupMenu::TLastFilesPopupMenu(TRecentFilesOwner& owner, QObject* parent)
    : QObject(parent), owner_(owner), combined_(new QMenu) {
  // The menus get no parent, so the destructor has to delete them.
  for (int kind : kRecentKinds) kinds_[kind] = new QMenu;
  for (QMenu* menu : Menus()) {
    menu->setMinimumWidth(kMinimumWidth);
    // The filter sees a right click before QMenu does; eventFilter casts what it watches to QMenu,
    // so install it on nothing else.
    menu->installEventFilter(this);
    connect(menu, &QMenu::aboutToShow, this, &TLastFilesPopupMenu::RebuildIfChanged);
  }
}

TLastFilesPopupMenu::~TLastFilesPopupMenu() {
  // The entries are children of this object, not of the menus, and go afterwards with the QObject
  // base.
  for (QMenu* menu : Menus()) delete menu;
}

std::vector<QMenu*> TLastFilesPopupMenu::Menus() const {
  std::vector<QMenu*> menus{combined_};
  for (const auto& [kind, menu] : kinds_) menus.push_back(menu);
  return menus;
}

QMenu* TLastFilesPopupMenu::OfKind(int kind) const {
  const auto menu = kinds_.find(kind);
  return menu == kinds_.end() ? nullptr : menu->second;
}

void TLastFilesPopupMenu::ListsChanged() {
  // Set before the visibility test: if no menu is visible the flag stays up until aboutToShow
  // calls RebuildIfChanged.
  changed_ = true;
  for (QMenu* menu : Menus())
    if (menu->isVisible()) return Rebuild();
}

void TLastFilesPopupMenu::RebuildIfChanged() {
  if (changed_) Rebuild();
}

void TLastFilesPopupMenu::Rebuild() {
  changed_ = false;
  // clear() deletes the separators, which the menus own, but only detaches the entries, which
  // belong to this object and are freed below.
  for (QMenu* menu : Menus()) menu->clear();
  // An entry may be rebuilt away from under its own right click.
  for (QAction* entry : entries_) entry->deleteLater();
  entries_.clear();
  // An item goes into two menus, so five items of a kind make ten actions. QMenu hides the
  // separator left after the last kind.
  for (int kind : kRecentKinds) {
    const TRecentGroup group =
        RecentGroup(kind, owner_.RecentList(kind), owner_.NormalFolder(kind));
    for (const TRecentItem& item : group.Items)
      for (QMenu* menu : {combined_, kinds_[kind]})
        AddEntry(menu, kind, item.Position, item.Caption, item.Path, item.Pinned);
    combined_->addSeparator();
  }
}

void TLastFilesPopupMenu::AddEntry(QMenu* menu, int kind, int position, const std::string& caption,
                                   const std::string& path, bool pinned) {
  // A single ampersand would be taken as a shortcut mark and vanish from the caption.
  auto* action = new QAction(PathText(DoubleAmpersands(caption)), this);
  action->setProperty(kKind, kind);
  action->setProperty(kPosition, position);
  // Without a path the action gets no data and no connection: IsFile is then false and a click on
  // it does nothing.
  if (!path.empty()) {
    action->setData(PathText(path));
    action->setToolTip(PathText(path));
    action->setStatusTip(PathText(path));
    action->setIcon(RecentFileImages()[pinned ? 1 : 0]);
    connect(action, &QAction::triggered, this,
            [this, kind, path] { owner_.OpenRecentFile(kind, path); });
  }
  menu->addAction(action);
  entries_.push_back(action);
}

QMenu* TLastFilesPopupMenu::EntryPopup(QMenu* menu, const QPoint& globalPos) {
  QAction* entry = menu->actionAt(menu->mapFromGlobal(globalPos));
  if (!entry || !IsFile(entry)) return nullptr;
  const int kind = KindOf(entry);
  const int position = PositionOf(entry);
  // The position is checked against the list as it is now, and no popup is made when the list has
  // no answer for it.
  const std::optional<TRecentEntryActions> allowed =
      RecentEntryActions(owner_.RecentList(kind), position);
  if (!allowed) return nullptr;
  auto popup = std::make_unique<QMenu>();
  const struct {
    const char* caption;
    bool enabled;
    TEdit edit;
  } items[] = {
      {"&Pin entry in position", allowed->Pin, Pin},
      {"&Unpin entry", allowed->Unpin, Unpin},
      {"Remo&ve entry from list", allowed->Remove, Remove},
      {"&Raise entry in list", allowed->Raise, Raise},
      {"L&ower entry in list", allowed->Lower, Lower},
  };
  for (const auto& item : items) {
    QAction* action = popup->addAction(QString::fromLatin1(item.caption));
    action->setEnabled(item.enabled);
    // Kind and position are copied into the lambda, as the entry itself may be replaced while the
    // popup is open.
    connect(action, &QAction::triggered, this,
            [this, kind, position, edit = item.edit] { Edit(kind, position, edit); });
  }
  return popup.release();
}

bool TLastFilesPopupMenu::eventFilter(QObject* watched, QEvent* event) {
  // Both halves of a right click are swallowed, since QMenu could trigger the entry on the
  // release. Separators and empty places pass through.
  const bool press = event->type() == QEvent::MouseButtonPress;
  if (!press && event->type() != QEvent::MouseButtonRelease) return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::RightButton) return false;
  auto* menu = static_cast<QMenu*>(watched);
  QAction* entry = menu->actionAt(mouse->position().toPoint());
  if (!entry || entry->isSeparator()) return false;
  // A right click never opens the file; it shows the entry's popup.
  if (press) {
    // exec returns when the popup closes, so Edit and its Rebuild run inside this call; do not use
    // entry after it.
    std::unique_ptr<QMenu> popup(EntryPopup(menu, mouse->globalPosition().toPoint()));
    if (popup) popup->exec(mouse->globalPosition().toPoint());
  }
  return true;
}

void TLastFilesPopupMenu::Edit(int kind, int position, TEdit edit) {
  TRecentList& list = owner_.RecentList(kind);
  bool edited = false;
  switch (edit) {
    case Pin:
    case Unpin:
      edited = PinRecentEntry(list, position, edit == Pin);
      if (edited) ShowPinned(kind, position, edit == Pin);
      break;
    case Remove:
      edited = RemoveRecentEntry(list, position);
      break;
    case Raise:
    case Lower:
      edited = MoveRecentEntry(list, position, edit == Raise ? -1 : 1);
      break;
  }
  if (!edited) return;
  // Removing or moving an entry can leave the positions tagged on others out of date, so all are
  // made anew; pinning only needs the icon changed.
  if (edit != Pin && edit != Unpin) Rebuild();
  owner_.RecentListsEdited();
}

void TLastFilesPopupMenu::ShowPinned(int kind, int position, bool pinned) {
  // Both copies of the entry match, the one in the combined menu and the one in its kind's menu.
  for (QAction* entry : entries_)
    if (KindOf(entry) == kind && PositionOf(entry) == position && IsFile(entry))
      entry->setIcon(RecentFileImages()[pinned ? 1 : 0]);
}

}  // namespace tw
