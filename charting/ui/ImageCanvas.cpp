/*
 * Draws chart shapes straight into a QImage's 32-bit scan lines. Lines and arcs get their paths
 * from the shared path functions and go through Stamp or Put, fills write row spans, and text
 * alone uses a QPainter, made for each call. Pen, brush, font, text colour and clip are state that
 * later drawing calls read. Drawing is confined to Window, the image cut to the clip.
 */
#include "charting/ui/ImageCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "base/ui/Cp1252.h"
#include "charting/PixelPaths.h"

namespace tw {

namespace {

constexpr QRgb kOpaque = 0xFF000000;

bool IsRgb32(const QImage& image) {
  return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
}

}  // namespace

TImageCanvas::TImageCanvas(QImage& image, const QString& fontFamily) : image_(image) {
  // Pixels are written through QRgb pointers, so four bytes a pixel are required. The converted
  // image is assigned through the reference, so the caller's own image changes format.
  if (!IsRgb32(image_)) image_ = image_.convertToFormat(QImage::Format_RGB32);
  font_.setFamily(fontFamily);
  font_.setStyleStrategy(QFont::NoAntialias);
  SetFontSize(8);
}

QRgb TImageCanvas::ToRgb(int32_t colour) {
  // Red is the low byte of a chart colour but the third byte of a QRgb: 0x00FF8000 becomes
  // 0xFF0080FF.
  return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int32_t TImageCanvas::FromRgb(QRgb rgb) {
  return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}

void TImageCanvas::SetPen(int32_t colour, int width, TPenStyle style) {
  pen_ = ToRgb(colour);
  penWidth_ = std::max(1, width);
  penStyle_ = style;
}

void TImageCanvas::SetBrush(int32_t colour) { brush_ = ToRgb(colour); }

void TImageCanvas::SetClearBrush() { brush_.reset(); }

// 8 points give 10.67, rounded to 11 pixels. The floor of 1 is there because Qt accepts only
// positive pixel sizes.
void TImageCanvas::SetFontSize(int points) {
  // Points at 96 pixels per inch, whatever the screen's resolution, so a
  // chart lays out the same everywhere.
  font_.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
}

void TImageCanvas::SetTextColour(int32_t colour) { text_ = ToRgb(colour); }

void TImageCanvas::SetClip(const TCanvasRect& clip) { clip_ = clip; }

void TImageCanvas::ClearClip() { clip_.reset(); }

// A clip beside the image gives a crossed rectangle, which callers must cope with: width 100 and a
// clip from 120 to 150 give Left 120, Right 100.
TCanvasRect TImageCanvas::Window() const {
  TCanvasRect window{0, 0, image_.width(), image_.height()};
  if (clip_) {
    window.Left = std::max(window.Left, clip_->Left);
    window.Top = std::max(window.Top, clip_->Top);
    window.Right = std::min(window.Right, clip_->Right);
    window.Bottom = std::min(window.Bottom, clip_->Bottom);
  }
  return window;
}

void TImageCanvas::Put(const TCanvasRect& window, int x, int y, QRgb rgb) {
  if (!window.Contains(x, y)) return;
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = rgb | kOpaque;
}

void TImageCanvas::SetPixel(int x, int y, int32_t colour) { Put(Window(), x, y, ToRgb(colour)); }

void TImageCanvas::InvertPixel(int x, int y) {
  if (!Window().Contains(x, y)) return;
  QRgb& pixel = reinterpret_cast<QRgb*>(image_.scanLine(y))[x];
  // Only the colour bits flip, so inverting twice restores the pixel: 0xFF0080FF becomes
  // 0xFFFF7F00 and back.
  pixel = (~pixel & 0x00FFFFFF) | kOpaque;
}

void TImageCanvas::Stamp(const TCanvasRect& window, int x, int y) {
  if (penWidth_ == 1) return Put(window, x, y, pen_);
  // Width 3 covers x - 1 to x + 1; width 2 has offset 0 and covers x and x + 1, so an even pen
  // leans right and down.
  const int offset = (penWidth_ - 1) / 2;
  for (int dy = 0; dy < penWidth_; ++dy)
    for (int dx = 0; dx < penWidth_; ++dx) Put(window, x - offset + dx, y - offset + dy, pen_);
}

void TImageCanvas::Line(int x1, int y1, int x2, int y2) {
  const bool patterned = penStyle_ == psDash || penStyle_ == psDot;
  // A wide pen reaches this far beyond its path.
  const int reach = patterned ? 0 : penWidth_;
  const TCanvasRect window = Window();
  // The path is followed slightly beyond the window, since a wide pen centred outside can still
  // reach inside. Put then cuts each stamp to the real window.
  const TCanvasRect reached{window.Left - reach, window.Top - reach, window.Right + reach,
                            window.Bottom + reach};
  VisitLinePixels(x1, y1, x2, y2, reached, [&](TPixelPoint p, long long step) {
    if (!patterned)
      Stamp(window, p.X, p.Y);
    else if (PatternDraws(penStyle_, step))
      Put(window, p.X, p.Y, pen_);
  });
}

void TImageCanvas::Rectangle(const TCanvasRect& r) {
  if (r.IsEmpty()) return;
  FillRect(r);
  // Right and Bottom are exclusive: {0, 0, 10, 5} has its outline on columns 0 and 9 and rows 0
  // and 4. It is drawn after the fill so that it stays on top.
  const int right = r.Right - 1, bottom = r.Bottom - 1;
  Line(r.Left, r.Top, right, r.Top);
  Line(right, r.Top, right, bottom);
  Line(right, bottom, r.Left, bottom);
  Line(r.Left, bottom, r.Left, r.Top);
}

void TImageCanvas::FillRect(const TCanvasRect& r) {
  if (!brush_) return;
  const TCanvasRect w = Window();
  const int left = std::max(r.Left, w.Left), right = std::min(r.Right, w.Right);
  const int top = std::max(r.Top, w.Top), bottom = std::min(r.Bottom, w.Bottom);
  // std::fill needs an ordered range. A crossed top and bottom needs no test, as the loop then
  // never runs.
  if (left >= right) return;
  for (int y = top; y < bottom; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + left, row + right, *brush_ | kOpaque);
  }
}

void TImageCanvas::Arc(int centreX, int centreY, int radius, TArcHalf half) {
  const TCanvasRect window = Window();
  for (const TPixelPoint& p : HalfCirclePixels(centreX, centreY, radius, half))
    Stamp(window, p.X, p.Y);
}

void TImageCanvas::TextOut(int x, int y, std::string_view text) {
  const QString shown = FromCp1252(std::string(text));
  const QFontMetrics metrics(font_);
  if (brush_) FillRect({x, y, x + metrics.horizontalAdvance(shown), y + metrics.height()});
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const TCanvasRect w = Window();
  // The sizes are held at 0 or more because a crossed window would give negative ones.
  painter.setClipRect(
      QRect(w.Left, w.Top, std::max(0, w.Right - w.Left), std::max(0, w.Bottom - w.Top)));
  painter.setFont(font_);
  painter.setPen(QColor::fromRgb(text_));
  // drawText places the baseline, while y is the top of the text, so the ascent is added.
  painter.drawText(QPoint(x, y + metrics.ascent()), shown);
}

int TImageCanvas::TextWidth(std::string_view text) {
  return QFontMetrics(font_).horizontalAdvance(FromCp1252(std::string(text)));
}

int TImageCanvas::TextHeight(std::string_view) { return QFontMetrics(font_).height(); }

void TImageCanvas::AndCopy(int x, int y, const TSmallBitmap& bitmap) {
  // At must not be asked for pixels that the array is too short to hold.
  if (bitmap.Width < 0 || bitmap.Height < 0 ||
      bitmap.Pixels.size() < static_cast<std::size_t>(bitmap.Width) * bitmap.Height)
    return;
  const TCanvasRect w = Window();
  for (int j = 0; j < bitmap.Height; ++j)
    for (int i = 0; i < bitmap.Width; ++i) {
      if (!w.Contains(x + i, y + j)) continue;
      QRgb& pixel = reinterpret_cast<QRgb*>(image_.scanLine(y + j))[x + i];
      // White in the bitmap leaves the picture's pixel as it was, and black turns it black.
      pixel = (pixel & ToRgb(bitmap.At(i, j))) | kOpaque;
    }
}

}  // namespace tw
