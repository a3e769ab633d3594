#pragma once
// The items that end a Portfolio, Bank or Companies window's popup: open
// and save a file of the window's kind, and close the window
// (shell/EntryMenus.h). The window carries them, so their keys work only
// inside it; they run through the command dispatcher.
#include <QObject>

#include "shell/ui/CommandActions.h"

class QMenu;

namespace tw {

class TCommandDispatcher;

// Adds the items of the kind at the end of the window's popup. An item is
// enabled when the dispatcher can run its row and allowed (when given)
// lets it; the states are read again each time the popup opens.
TCommandActions* AddFilePopupItems(QMenu* popup, QWidget* window, TCommandDispatcher& dispatcher,
                                   int kind, TCommandActions::TCommandState allowed = nullptr);

}  // namespace tw
