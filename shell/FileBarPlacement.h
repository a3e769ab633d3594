#pragma once
// Where the file bar goes for a file-bar position setting: 0 not shown,
// 1 above the tool bars, 2 below them, 3 at the bottom of the window. Any
// other number is taken as 0.
namespace tw {

struct TFileBarPlacement {
  enum TPlace { Bottom, AboveToolbars, BelowToolbars };
  enum TLine { NoLine, LineAtBottom, LineAtTop };  // the line between bar and tool bars

  bool Visible = false;
  TPlace Place = Bottom;
  int Height = 0;
  TLine Line = NoLine;
  int PanelTop = 1;  // the top of the kind panels inside the bar

  bool operator==(const TFileBarPlacement&) const = default;
};

// Positions outside 1..3 as 0.
int FileBarPosition(int setting);

// The bar is the file-name boxes' height plus 3 design pixels at 96 dpi
// (4 below the tool bars, to leave room for its line).
TFileBarPlacement PlaceFileBar(int position, int dpi, int boxHeight);

}  // namespace tw
