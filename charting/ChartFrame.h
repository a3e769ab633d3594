#pragma once
// What every part of a chart needs to know about the chart it draws in:
// its date and value ranges, its plot rectangle, the kind of value axis,
// the pen width and the canvas. The chart hands the whole frame to each of
// its parts whenever any of it changes, so no part works from a stale copy.
//
// The maps between dates or values and pixels live here so that every
// part places things exactly where the chart does: the value scale, the
// plot items, drawn lines, texts and diagram marks all ask the frame, so a
// value always lands on the row its scale label names. 0 stands for no
// date, no value and no position on every axis; rounding is to the nearest
// pixel, halves to even.
#include <cstdint>
#include <optional>

#include "charting/Canvas.h"
#include "charting/PixelPosition.h"

namespace tw {

struct TChartFrame {
  double DateFrom = 0, DateTo = 0;
  double ValueTop = 0, ValueBottom = 0;
  int PlotLeft = 0, PlotRight = 0, PlotTop = 0, PlotBottom = 0;
  // Asks for a log axis; LogAxis says whether the range allows one.
  bool LogScale = true;
  bool Drawable = false;
  bool Inverted = false;
  int LineThickness = 1;
  int32_t BackColour = 0xFFFFFF;
  ICanvas* Canvas = nullptr;  // not owned; nullptr while the chart has none

  // Column 0 gives 0; equal plot edges give DateFrom.
  double DateAtX(int x) const;
  // Row 0 gives 0.
  double ValueAtY(int y) const;
  // Date 0 gives 0; equal dates give PlotLeft.
  int XOfDate(double date) const;
  // Value 0, a value that a log axis cannot place, or an unplaceable
  // result give 0 (not reflected on an inverted axis); ValueBottom gives
  // PlotBottom (PlotTop when inverted).
  int YOfValue(double value) const;

  // The value axis is logarithmic only when asked for and its whole range
  // lies above 0: a range reaching down to 0 or below has no logarithm, so
  // such an axis is linear for every part alike.
  bool LogAxis() const;
  // The row of a value on the axis as if it were upright (parts that
  // mirror on their own take this), not rounded; none for a value that a
  // log axis cannot place. Equal top and bottom put every value on
  // PlotBottom. Value 0 is a value here, as a tick or a level needs it.
  std::optional<double> UprightRow(double value) const;
  // The same, rounded to a pixel.
  TPixel UprightPixel(double value) const;
  // The value at an upright row: the inverse of UprightRow. Equal plot
  // edges give ValueBottom.
  double ValueAtUprightRow(double row) const;
  // A row mirrored on an inverted axis (and back again).
  int Mirrored(int row) const { return Inverted ? PlotBottom + PlotTop - row : row; }
};

}  // namespace tw
