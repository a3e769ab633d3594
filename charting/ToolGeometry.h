#pragma once
// The arithmetic of the chart screen's mouse tools, as plain functions of
// pixels and ranges: which end of an object the mouse grabs, how a drag
// moves it, how far a border or split line may go, where a dragged text's
// anchor ends, the range a zoom rectangle chooses and the status texts.
#include <array>
#include <string>

#include "charting/Canvas.h"

namespace tw {

struct TChartFrame;

struct TToolPoints {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool operator==(const TToolPoints&) const = default;
};

struct TGrab {
  int Point = 0;             // 0 none, 1 or 2
  bool WholeObject = false;  // along its length: both points move
  bool Any() const { return Point != 0 || WholeObject; }
  bool operator==(const TGrab&) const = default;
};

// Within `reach` pixels of the straight line through both points (of the
// point itself when they coincide).
bool NearLine(const TToolPoints& p, int x, int y, int reach = 5);
// An end point whose column and row both lie within reach of the mouse
// (the later point wins); else the whole object when the mouse is near its
// line.
TGrab GrabTest(const TToolPoints& p, int x, int y, int reach);
// Moves the grabbed point (both for the whole object) by the step, each
// point then kept inside the plot (edges included).
TToolPoints DragPoints(TToolPoints p, TGrab grab, int dx, int dy, const TCanvasRect& plot);
int KeepInside(int v, int low, int high);

// A stacked border dragged to row y: at least border header heights from the
// top and room for a header of every chart below.
int BorderLimit(int y, int border, int count, int height, int header);
// After moving bottom[border], pushes the borders above up and those below
// down so that each chart keeps at least one header height.
void PushBorders(std::array<int, 6>& bottom, int border, int count, int header);

struct TAnchor {
  double Date = 0, Value = 0;
  bool operator==(const TAnchor&) const = default;
};
// A text's anchor moved by a drag from (lastX, lastY) to (dragX, dragY):
// the date by its share of the plot's width, the value by the rows it
// moves along the chart's value axis (the frame's map). A value of 0, and
// one the axis cannot place, stay as they are.
TAnchor MoveTextAnchor(TAnchor anchor, int dragX, int dragY, int lastX, int lastY,
                       const TChartFrame& frame);

struct TRange {
  double Low = 0, High = 0;
  bool operator==(const TRange&) const = default;
};
// The dates at two columns in order, at least a day and a bit apart.
TRange ZoomDates(int xa, int xb, const TChartFrame& frame);
// The values at two rows in order, with the chart's margin.
TRange ZoomValues(int ya, int yb, const TChartFrame& frame);

// The pixels of a dotted overlay line from s towards e: s + 2, s + 4, ...
// up to s + 2 * ((e - s) div 2).
std::array<int, 2> DottedSpan(int s, int e);

// "12.5% [10.0 % pa]": the change from the earlier to the later value,
// 0 when the earlier value is 0.
std::string ChangeStatusText(double earlier, double later, const std::string& perAnnum);
// The value under the cross-hair, 7 wide: no decimals above 1000, one
// above 100, two above 10, else three.
std::string FoundValueText(double value);

}  // namespace tw
