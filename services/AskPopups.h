#pragma once
// What the tool bar's drop-down popups offer: their bars of items with the
// code each item hands back, which items are enabled, and where a popup
// may stand on the screen. The popups themselves are in services/ui.
#include <string_view>
#include <vector>

namespace tw {

enum class TAskPopupKind { NewFile, OpenFile, SaveFile, Report, PlotChart };

struct TAskItem {
  std::string_view caption;
  int code;
};

// One bar of a popup: an optional label ("Portfolio:") and its items. kind
// is the file kind the bar belongs to (0 for the chart popup's bar).
struct TAskBar {
  std::string_view label;
  int kind;
  std::vector<TAskItem> items;
};

// The bars this edition shows, from the top. File popups have one bar per
// kind (Portfolio, Bank, Companies) without labels; the report popup has a
// labelled bar for Portfolio, Bank and Companies; the chart popup one
// "Plot:" bar with "Price" (1) and "Average" (5).
const std::vector<TAskBar>& AskPopupBars(TAskPopupKind popup);

// Whether an item of the popup can be clicked now. The Save popup offers a
// kind only while a file of it is loaded; the report popup offers a kind's
// reports while its file is loaded or while file commands are offered
// without a loaded file (PortfolioItemsEnabled), and "Assoc" always.
bool AskItemEnabled(TAskPopupKind popup, int kind, int code);
// The same rule for a bar's label.
bool AskLabelEnabled(TAskPopupKind popup, int kind);

// The left edge that keeps a popup of the given width 2 pixels inside the
// screen area [screenLeft, screenLeft + screenWidth).
int KeepPopupInside(int left, int width, int screenLeft, int screenWidth);

}  // namespace tw
