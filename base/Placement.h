#pragma once
// Where dialogs go: centred over the main window and kept inside the work
// area of the screen they are on, 8 pixels in from its edges. Rectangles are
// given by their left and top edges and their extents.
namespace tw {

struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  bool operator==(const TRect&) const = default;
};

constexpr int kScreenMargin = 8;

// The control moved inside the work area: a control sticking out on the
// left or right is moved 8 pixels inside that edge, one sticking out at the
// bottom or top likewise, the top edge winning when the control is taller
// than the work area (so its title bar stays reachable). Its size stays.
TRect KeepOnScreen(TRect control, const TRect& workArea);

// The control centred over the main window (halves truncated toward zero),
// then kept inside the work area.
TRect CentreOn(const TRect& mainForm, TRect control, const TRect& workArea);

}  // namespace tw
