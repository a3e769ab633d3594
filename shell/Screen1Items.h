#pragma once
// What the items of the first saved chart screen show: the chart menu's
// item and the tool-bar item, both taken from the chart windows' list of
// saved screens.
#include <string>

namespace tw {

// One entry of the saved-screen list; both texts may be empty.
struct TSavedScreen {
  std::string Entry;
  std::string ShortCaption;
};

struct TScreen1Items {
  std::string MenuCaption;
  bool MenuEnabled = false;
  std::string ToolCaption;
  std::string ToolHint;
  bool ToolEnabled = false;

  bool operator==(const TScreen1Items&) const = default;
};

// With no entry the menu item reads "1: <Empty>" and both items are
// disabled; the tool-bar item shows the short caption, or "<1>" without one.
TScreen1Items UpdateScreen1MenuItems(const TSavedScreen& screen1);

}  // namespace tw
