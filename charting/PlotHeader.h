#pragma once
// The strip above a chart's plot area: the caption naming what the chart
// shows, and on a screen of several charts the close, maximise and
// minimise buttons, the selection mark and the frame that shows which
// chart is selected.
#include <cstdint>
#include <string>

#include "charting/Canvas.h"

namespace tw {

class TPlotHeader {
 public:
  // Text height of "123" plus 4 in full mode or with a caption, else 0.
  int Height() const;
  void Draw();
  // Redraws when the state changes.
  void SetSelected(bool on);

  // The buttons' boxes, edges included.
  bool IsOnCloseButton(int x, int y) const { return OnButton(x, y, 2); }
  bool IsOnMaximiseButton(int x, int y) const { return OnButton(x, y, 14); }
  bool IsOnMinimiseButton(int x, int y) const { return OnButton(x, y, 26); }

  ICanvas* Canvas = nullptr;
  int32_t Colour = 0xFFFFFF;
  std::string Caption;
  bool Selected = false;
  bool FullMode = false;
  int ChartCount = 1;
  bool Fill = false;       // the header colour instead of grey (printing)
  bool SideLines = false;  // border lines and no buttons (printing)
  bool Quarters = false;
  bool HasCaption = true;
  int Left = 0, Top = 0, Width = 0, BoxHeight = 0;  // the chart's box

 private:
  bool OnButton(int x, int y, int offset) const;
  bool ShowsButtons() const { return FullMode && !SideLines && !Quarters && ChartCount > 1; }
  void DrawStrip(int height);
  void DrawButton(int offset, int glyph);
  void DrawSelectionMark(int height);
  void DrawChartFrame(int height);
};

}  // namespace tw
