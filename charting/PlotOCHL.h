#pragma once
// Price bars: a line from high to low with an open tick to the left and a
// close tick to the right, in RisingColour when the close is above the
// open. They draw from the point buffer's rows of open, close, high and
// low; a working series holds closes only, so Draw maps none and draws
// nothing. DrawFromPoints draws whatever points the buffer holds.
#include "charting/PlotItem.h"

namespace tw {

inline constexpr uint8_t kBarTicks = 0;      // open and close ticks
inline constexpr uint8_t kBarCloseTick = 1;  // close tick only
inline constexpr uint8_t kBarNoTicks = 2;

class TPlotOCHL : public TPlotItem {
 public:
  void Draw() override { DrawBars(false); }
  void Erase() override { DrawBars(true); }
  // The bars (or candles) of points 1..PointCount of the point buffer.
  void DrawFromPoints();
  // Half the width of a bar from the closest pair of columns, 1..4; a
  // wish above 0 that is smaller wins.
  int HalfWidth(int wish) const;

  int32_t RisingColour = kPlotGreen;
  int32_t FallingColour = kPlotRed;
  uint8_t BarKind = kBarTicks;
  bool Erasing = false;

 protected:
  virtual void DrawPoint(int i, int halfWidth);
  // The half width the bars ask for: price bars 1, candles none.
  virtual int WidthWish() const { return 1; }
  int32_t OutlineColour(int i) const;
  void VerticalLine(int x, int y1, int y2);

 private:
  void DrawBars(bool erasing) {
    Erasing = erasing;
    PointCount = 0;
    DrawFromPoints();
  }
};

}  // namespace tw
