#pragma once
// One of a chart's four scales and grids: the value scale (axis lines,
// value ticks and labels), the date scale (base line, date ticks and
// labels), or the grid lines at the value or the date ticks. Each chooses
// its tick step afresh at every drawing from the frame and the canvas's
// text metrics, so it follows the chart's size and font.
#include <cstdint>
#include <string>
#include <string_view>

#include "charting/ChartFrame.h"

namespace tw {

inline constexpr int kValueAxis = 0;  // horizontal lines
inline constexpr int kDateAxis = 1;   // vertical lines

// Grid line styles.
inline constexpr int kGridSolid = 0;
inline constexpr int kGridPenDots = 1;
inline constexpr int kGridDottedSquares = 2;

class TChartGridScale {
 public:
  TChartGridScale(int orientation, bool scaleMode);

  // Scale mode: the chart defaults' scale colour and a solid line; grid
  // mode: their grid colour and grid style.
  void SetMode(bool scaleMode);
  bool ScaleMode() const { return scaleMode_; }
  int Orientation() const { return orientation_; }

  // Draws in the line colour; Erase draws the same lines in the
  // background colour. Nothing without a canvas.
  void Draw();
  void Erase();

  // The value step for the frame, on the axis the frame's LogAxis gives.
  double ChooseValueStep();
  // The room the value scale needs beside the plot on its left or right
  // side: its tick and its widest label for the frame as it is; 0 when it
  // writes no label.
  int ValueLabelRoom(bool right);
  // Sets exactly one of DayStep, MonthStep and YearStep for the frame and
  // the label style given.
  void ChooseDateStep(uint8_t labelStyle);
  // The first date tick at or before DateFrom, and the one after tick.
  double FirstDateTick() const;
  double NextDateTick(double tick) const;

  TChartFrame Frame;
  int32_t LineColour = 0;
  int LineStyle = kGridSolid;
  int FontSize = 8;            // the screen's font, in points
  uint8_t DateLabelStyle = 0;  // 0 two text lines, 1 one
  bool DateScaleShown = true;
  uint8_t ScalePosition = 0;  // 0 left, 1 right, 2 both
  double BasisLabel = 0;      // the value of the basis line: 0, 100 or 1

  double Step = 0;
  int DayStep = 0, MonthStep = 0, YearStep = 0;

 private:
  void DrawWith(int32_t colour);
  // Chooses the step; false when the frame gets no value ticks.
  bool ChooseValueTicks();
  void DrawValueAxis();
  // Calls tick(v, spacing) for every value tick within the range, in the
  // order they are drawn; spacing: how far apart the ticks of its run
  // stand.
  template <class Tick>
  void ForEachValueTick(Tick tick);
  template <class Tick>
  void LogSubTicks(Tick tick);
  double Tolerance() const;
  bool WithinRange(double v) const;
  void ValueTick(double v, double spacing);
  std::string ValueLabelText(double v, double spacing, bool right) const;
  void ValueLabel(double v, double spacing, int row, bool right);
  void DrawOneLineDates();
  void DrawTwoLineDates();
  void MinorTicks(double tick, double next);
  void DateGridLine(double tick);
  void DateLabel(int x, int y, std::string_view text);
  void DottedSquares(int x1, int y1, int x2, int y2);
  int DateColumn(double date) const;

  int orientation_;
  bool scaleMode_;
  int32_t colour_ = 0;  // the colour of the drawing in progress
};

}  // namespace tw
