/*
 * Derives both items from one saved screen; the entry text alone enables them, so a short caption
 * without an entry shows disabled.
 */
#include "shell/Screen1Items.h"

namespace tw {

TScreen1Items UpdateScreen1MenuItems(const TSavedScreen& screen1) {
  const bool saved = !screen1.Entry.empty();
  TScreen1Items items;
  items.MenuCaption = saved ? screen1.Entry : "1: <Empty>";
  items.MenuEnabled = saved;
  items.ToolCaption = screen1.ShortCaption.empty() ? "<1>" : screen1.ShortCaption;
  items.ToolHint = screen1.Entry;
  items.ToolEnabled = saved;
  return items;
}

}  // namespace tw
