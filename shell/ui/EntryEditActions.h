#pragma once
// The "&Edit" menu a window of entries lends the main window's menu bar,
// built from its kind's rows of the command table (shell/EntryMenus.h): an
// item runs the window's entry call and is enabled and ticked by the facts
// the window gives when the item is read; the items' keys work inside the
// window.
#include <functional>

#include "shell/EntryEditRules.h"
#include "shell/EntryMenus.h"

class QMenu;
class QWidget;

namespace tw {

class TCommandActions;

struct TEntryEditActions {
  TCommandActions* Actions;  // owned by the window
  QMenu* Menu;
};

TEntryEditActions MakeEntryEditActions(QWidget& window, TEditMenu menu,
                                       std::function<void(TEntryCall)> run,
                                       std::function<TEntryEditFacts()> facts);

}  // namespace tw
