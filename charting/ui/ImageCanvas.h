#pragma once
// The chart canvas on a QImage: the screen's off-screen picture and the
// pictures printed or saved. Lines, arcs, pixels and rectangles are set
// pixel by pixel after the shared pixel paths, so they match the contract
// of charting/Canvas.h exactly; only text goes through QPainter, without
// antialiasing. Works on the offscreen platform.
#include <QFont>
#include <QImage>
#include <optional>

#include "charting/Canvas.h"

namespace tw {

class TImageCanvas : public ICanvas {
 public:
  // Draws on image, which must outlive the canvas; a format other than
  // 32-bit RGB is converted first. Text uses the font family given.
  explicit TImageCanvas(QImage& image, const QString& fontFamily = QStringLiteral("DejaVu Sans"));

  void SetPen(int32_t colour, int width, TPenStyle style) override;
  void SetBrush(int32_t colour) override;
  void SetClearBrush() override;
  void SetFontSize(int points) override;
  void SetTextColour(int32_t colour) override;
  void SetClip(const TCanvasRect& clip) override;
  void ClearClip() override;
  void SetPixel(int x, int y, int32_t colour) override;
  void InvertPixel(int x, int y) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Rectangle(const TCanvasRect& rect) override;
  void FillRect(const TCanvasRect& rect) override;
  void Arc(int centreX, int centreY, int radius, TArcHalf half) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;
  void AndCopy(int x, int y, const TSmallBitmap& bitmap) override;

  // The font that text is drawn in (its pixel size follows SetFontSize).
  const QFont& Font() const { return font_; }

  // A chart colour (0x00BBGGRR) as Qt's opaque RGB, and back.
  static QRgb ToRgb(int32_t colour);
  static int32_t FromRgb(QRgb rgb);

 private:
  // The rectangle that drawing may change: the image, cut to the clip.
  TCanvasRect Window() const;
  void Put(const TCanvasRect& window, int x, int y, QRgb rgb);
  // A pixel of the pen's path: one pixel, or the wide pen's square.
  void Stamp(const TCanvasRect& window, int x, int y);

  QImage& image_;
  QFont font_;
  QRgb pen_ = 0xFF000000;
  int penWidth_ = 1;
  TPenStyle penStyle_ = psSolid;
  std::optional<QRgb> brush_ = 0xFFFFFFFF;
  QRgb text_ = 0xFF000000;
  std::optional<TCanvasRect> clip_;
};

}  // namespace tw
