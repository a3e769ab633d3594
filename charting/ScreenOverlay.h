#pragma once
// What the chart screen's mouse tools show over the screen while they are
// active: segments, dotted lines and rectangles, handle crosses and arcs.
// An overlay is drawn by inverting pixels over the shown picture and never
// into the screen's own picture, so taking it away is a repaint and
// drawing the same overlay twice gives the picture back.
#include <vector>

#include "charting/Canvas.h"

namespace tw {

enum class TOverlayKind {
  Segment,     // a solid line
  Dotted,      // a dotted horizontal or vertical line, every other pixel
  DottedRect,  // the four sides dotted
  Handle,      // a cross of +-Radius pixels around (X1, Y1)
  Arc,         // a half circle of Radius around (X1, Y1)
};

struct TOverlayItem {
  TOverlayKind Kind = TOverlayKind::Segment;
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int Radius = 0;
  TArcHalf Half = TArcHalf::Upper;
  TCanvasRect Clip;  // nothing outside it changes

  bool operator==(const TOverlayItem&) const = default;
};

struct TOverlay {
  std::vector<TOverlayItem> Items;

  bool Empty() const { return Items.empty(); }
  void Add(TOverlayKind kind, int x1, int y1, int x2, int y2, const TCanvasRect& clip) {
    Items.push_back({kind, x1, y1, x2, y2, 0, TArcHalf::Upper, clip});
  }
  void AddHandle(int x, int y, int reach, const TCanvasRect& clip) {
    Items.push_back({TOverlayKind::Handle, x, y, x, y, reach, TArcHalf::Upper, clip});
  }
  void AddArc(int x, int y, int radius, TArcHalf half, const TCanvasRect& clip) {
    Items.push_back({TOverlayKind::Arc, x, y, x, y, radius, half, clip});
  }
  bool operator==(const TOverlay&) const = default;
};

// Inverts the overlay's pixels on the canvas.
void DrawOverlay(ICanvas& canvas, const TOverlay& overlay);

}  // namespace tw
