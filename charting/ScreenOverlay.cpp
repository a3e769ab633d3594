/*
 * Draws a mouse tool's overlay by flipping pixels on the canvas, item after item, each inside its
 * own clip. The item's kind picks the shape routine, which turns corner points or a radius into
 * single pixels. Flipping undoes itself, so the shapes take care to hit a pixel once per item.
 */
#include "charting/ScreenOverlay.h"

#include <algorithm>
#include <set>
#include <utility>

#include "charting/PixelPaths.h"
#include "charting/ToolGeometry.h"

namespace tw {

namespace {

// An upright line runs down column x1 and x2 plays no part; two equal points take the level
// branch.
void DottedLine(ICanvas& canvas, int x1, int y1, int x2, int y2) {
  if (y1 == y2) {
    const auto [from, to] = DottedSpan(std::min(x1, x2), std::max(x1, x2));
    for (int x = from; x <= to; x += 2) canvas.InvertPixel(x, y1);
  } else {
    const auto [from, to] = DottedSpan(std::min(y1, y2), std::max(y1, y2));
    for (int y = from; y <= to; y += 2) canvas.InvertPixel(x1, y);
  }
}

// The sides share no pixel, since a pixel inverted twice would vanish.
void DottedRect(ICanvas& canvas, const TOverlayItem& item) {
  const int left = std::min(item.X1, item.X2), right = std::max(item.X1, item.X2);
  const int top = std::min(item.Y1, item.Y2), bottom = std::max(item.Y1, item.Y2);
  // A corner can fall in a row and a column, and a flat rectangle has two sides in one place; the
  // set keeps one copy.
  std::set<std::pair<int, int>> pixels;
  const auto [fromX, toX] = DottedSpan(left, right);
  const auto [fromY, toY] = DottedSpan(top, bottom);
  for (int x = fromX; x <= toX; x += 2) pixels.insert({x, top}), pixels.insert({x, bottom});
  for (int y = fromY; y <= toY; y += 2) pixels.insert({left, y}), pixels.insert({right, y});
  for (const auto& [x, y] : pixels) canvas.InvertPixel(x, y);
}

void Segment(ICanvas& canvas, const TOverlayItem& item) {
  for (const TPixelPoint& p : LinePixels(item.X1, item.Y1, item.X2, item.Y2))
    canvas.InvertPixel(p.X, p.Y);
  // The end point is flipped apart from the run; flipped twice, it would vanish.
  canvas.InvertPixel(item.X2, item.Y2);
}

void Handle(ICanvas& canvas, const TOverlayItem& item) {
  for (int d = -item.Radius; d <= item.Radius; ++d) canvas.InvertPixel(item.X1 + d, item.Y1);
  // The column skips the centre, which the row has flipped: Radius 3 gives 7 + 6 = 13 pixels.
  for (int d = -item.Radius; d <= item.Radius; ++d)
    if (d != 0) canvas.InvertPixel(item.X1, item.Y1 + d);
}

}  // namespace

void DrawOverlay(ICanvas& canvas, const TOverlay& overlay) {
  for (const TOverlayItem& item : overlay.Items) {
    canvas.SetClip(item.Clip);
    switch (item.Kind) {
      case TOverlayKind::Segment:
        Segment(canvas, item);
        break;
      case TOverlayKind::Dotted:
        DottedLine(canvas, item.X1, item.Y1, item.X2, item.Y2);
        break;
      case TOverlayKind::DottedRect:
        DottedRect(canvas, item);
        break;
      case TOverlayKind::Handle:
        Handle(canvas, item);
        break;
      case TOverlayKind::Arc:
        for (const TPixelPoint& p : HalfCirclePixels(item.X1, item.Y1, item.Radius, item.Half))
          canvas.InvertPixel(p.X, p.Y);
        break;
    }
    canvas.ClearClip();
  }
}

}  // namespace tw
