/*
 * Turns one kind's menu rows into actions whose callbacks translate command ids into the window's
 * entry calls and facts.
 */
#include "shell/ui/EntryEditActions.h"

#include "shell/ui/CommandActions.h"

namespace tw {

TEntryEditActions MakeEntryEditActions(QWidget& window, TEditMenu menu,
                                       std::function<void(TEntryCall)> run,
                                       std::function<TEntryEditFacts()> facts) {
  const std::vector<TMenuEntry>& entries = EditMenuOf(menu);
  auto* actions = new TCommandActions(
      &window, CommandsOf(entries),
      [run = std::move(run)](TCommandId id, const TRect&) {
        // A command that stands for no entry call is ignored.
        if (const std::optional<TEntryCall> call = EntryCallOf(id)) run(*call);
      },
      [facts](TCommandId id) { return EditRowEnabled(id, facts()); },
      [facts](TCommandId id) { return EditRowTicked(id, facts()); },
      Qt::WidgetWithChildrenShortcut);
  // The front row is the menu itself, so the table must not be empty.
  return {actions, actions->Menu(entries.front())};
}

}  // namespace tw
