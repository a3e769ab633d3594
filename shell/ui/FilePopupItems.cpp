/*
 * Wires a window's closing popup items to the dispatcher, which both runs them and has a say in
 * whether they are enabled. The dispatcher is held by reference and must outlive the actions.
 */
#include "shell/ui/FilePopupItems.h"

#include <QMenu>

#include "shell/CommandDispatcher.h"
#include "shell/EntryMenus.h"

namespace tw {

TCommandActions* AddFilePopupItems(QMenu* popup, QWidget* window, TCommandDispatcher& dispatcher,
                                   int kind, TCommandActions::TCommandState allowed) {
  const std::vector<TMenuEntry>& items = FilePopupItems(kind);
  auto* actions = new TCommandActions(
      window, CommandsOf(items),
      [&dispatcher](TCommandId id, const TRect& button) { dispatcher.Execute(id, button); },
      [&dispatcher, allowed = std::move(allowed)](TCommandId id) {
        // The optional test can only narrow what the dispatcher offers.
        return dispatcher.Available(id) && (!allowed || allowed(id));
      },
      [](TCommandId) { return false; }, Qt::WidgetWithChildrenShortcut);
  actions->AddTo(popup, items);
  // Sets the states now, since the keys can be used before the popup first opens.
  actions->Refresh();
  QObject::connect(popup, &QMenu::aboutToShow, actions, &TCommandActions::Refresh);
  return actions;
}

}  // namespace tw
