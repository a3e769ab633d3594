#pragma once
// What every part of a chart needs to know about the chart it draws in:
// its date and value ranges, its plot rectangle, the kind of value axis,
// the pen width and the canvas. The chart hands the whole frame to each of
// its parts whenever any of it changes, so no part works from a stale copy.
//
// The maps between dates or values and pixels live here so that every
// part places things exactly where the chart does. 0 stands for no date,
// no value and no position on every axis; rounding is to the nearest
// pixel, halves to even.
#include <cstdint>

#include "charting/Canvas.h"

namespace tw {

struct TChartFrame {
  double DateFrom = 0, DateTo = 0;
  double ValueTop = 0, ValueBottom = 0;
  int PlotLeft = 0, PlotRight = 0, PlotTop = 0, PlotBottom = 0;
  bool LogScale = true;
  bool Drawable = false;
  bool Inverted = false;
  int LineThickness = 1;
  int32_t BackColour = 0xFFFFFF;
  ICanvas* Canvas = nullptr;  // not owned; nullptr while the chart has none

  // Column 0 gives 0; equal plot edges give DateFrom.
  double DateAtX(int x) const;
  // Row 0 gives 0, as does a log axis whose range holds 0 or whose bottom
  // is negative.
  double ValueAtY(int y) const;
  // Date 0 gives 0; equal dates give PlotLeft.
  int XOfDate(double date) const;
  // Value 0, a value that a log axis cannot place, or an unplaceable
  // result give 0 (not reflected on an inverted axis); ValueBottom gives
  // PlotBottom (PlotTop when inverted).
  int YOfValue(double value) const;
  // The fraction of the value range below the value, on the axis's scale;
  // shared by YOfValue and the parts that place things by value.
  double ValueFraction(double value, bool logScale) const;
};

}  // namespace tw
