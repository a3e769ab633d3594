#pragma once
// What the chart engine draws on: a small surface of whole pixels that the
// screen's off-screen picture, a printer picture and the tests' recording
// all provide. Colours are 0x00BBGGRR values as the chart settings hold
// them. Coordinates are pixels, x to the right and y downwards; anything
// outside the surface is left out silently.
//
// Pixel contract, the same for every implementation:
// - Line(x1, y1, x2, y2) covers the pixels of LinePixels (charting/
//   PixelPaths.h): its first point and every step towards the last, but
//   not the last point itself, so joined segments never touch a pixel
//   twice and a line of length 0 draws nothing.
// - A dashed pen draws 6 pixels of every 9 along a line, a dotted pen every
//   other pixel, both starting on the first point and one pixel wide
//   whatever the width; the gaps keep what was there.
// - A solid pen wider than 1 pixel stamps a width x width square on every
//   pixel of the path, its top-left corner (width - 1) / 2 pixels up and
//   to the left of it.
// - Rectangles run from Left, Top up to but not including Right, Bottom;
//   one with no width or height draws nothing.
// - While a clip rectangle is set, no call changes a pixel outside it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "charting/OptionConversions.h"

namespace tw {

struct TCanvasRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;  // Right and Bottom exclusive

  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  bool operator==(const TCanvasRect&) const = default;
};

enum class TArcHalf { Upper, Lower };

// A small picture copied with AND: each of its pixels is ANDed into the
// surface bit by bit, so white pixels leave the surface as it was and a
// coloured mark can only darken it (point-and-figure marks). One whose
// pixels do not fill Width x Height draws nothing.
struct TSmallBitmap {
  int Width = 0;
  int Height = 0;
  std::vector<int32_t> Pixels;  // 0x00BBGGRR, row by row from the top

  int32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
};

class ICanvas {
 public:
  virtual ~ICanvas() = default;

  // The pen of lines, rectangle outlines and arcs: psDash dashed, psDot
  // dotted, any other style solid; a width below 1 counts as 1.
  virtual void SetPen(int32_t colour, int width, TPenStyle style) = 0;
  // The brush of rectangle interiors, FillRect and text backgrounds.
  virtual void SetBrush(int32_t colour) = 0;
  virtual void SetClearBrush() = 0;
  // Text size in points at 96 pixels per inch, and text colour.
  virtual void SetFontSize(int points) = 0;
  virtual void SetTextColour(int32_t colour) = 0;
  virtual void SetClip(const TCanvasRect& clip) = 0;
  virtual void ClearClip() = 0;

  virtual void SetPixel(int x, int y, int32_t colour) = 0;
  // Replaces the pixel by its complement (255 minus each channel), so
  // inverting it twice gives it back: the mouse tools' overlays.
  virtual void InvertPixel(int x, int y) = 0;
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  // The interior with the brush (unless clear), then the outline with the
  // pen as four joined lines clockwise from the top-left corner.
  virtual void Rectangle(const TCanvasRect& rect) = 0;
  // The whole rectangle with the brush; nothing with a clear brush.
  virtual void FillRect(const TCanvasRect& rect) = 0;
  // The half circle of HalfCirclePixels (charting/PixelPaths.h) in the pen's
  // colour and width, always solid.
  virtual void Arc(int centreX, int centreY, int radius, TArcHalf half) = 0;
  // The text with its box's top-left corner at (x, y); a solid brush first
  // fills the box (opaque text), a clear brush leaves the background
  // (transparent text). Text is cp1252 bytes.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  virtual int TextWidth(std::string_view text) = 0;
  // The height of a line of text in the current font.
  virtual int TextHeight(std::string_view text) = 0;
  virtual void AndCopy(int x, int y, const TSmallBitmap& bitmap) = 0;
};

}  // namespace tw
