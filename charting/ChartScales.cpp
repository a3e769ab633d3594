// A chart's scales and grids, and its box on the screen.
#include <algorithm>

#include "charting/ChartData.h"
#include "charting/ChartSeries.h"

namespace tw {

bool TChartData::NameHasItems(int i) const {
  if (!NameItems.Holds(i) || !s_.Drawable) return false;
  const TPlotNameData& items = NameItems[i];
  for (TItemField field : kStoredItemRecords)
    if ((items.Items.*field).Shown) return true;
  for (const TAverageData& average : items.Averages)
    if (average.Shown) return true;
  return false;
}

void TChartData::PrepareScales() {
  if (!s_.Drawable) RecalcRanges();
  Logo.Caption.clear();
  for (int i = 1; i <= kNames; ++i) {
    if (!NameHasItems(i)) continue;
    Logo.Caption = Names[i].Record().Code.substr(0, kCaptionChars);
    break;
  }
  HorzScale.Draw();
  VertScale.Draw();
  s_.ScalesShown = true;
}

void TChartData::DrawGrids() {
  s_.GridsShown = true;
  if (!s_.ScalesShown) PrepareScales();
  ChartSeries().Active.Assign(Working);
  HorzGrid.Draw();
  if (s_.ChartKind != kChartDiagram) VertGrid.Draw();
}

void TChartData::SetBox(int left, int top, int width, int height) {
  boxLeft_ = left;
  boxTop_ = top;
  boxWidth_ = width;
  boxHeight_ = height;
}

void TChartData::SyncHeaderBounds() {
  Header.Left = boxLeft_;
  Header.Top = boxTop_;
  Header.Width = boxWidth_;
  Header.BoxHeight = boxHeight_;
}

bool TChartData::FitPlotWidth(int scaleRoom, int inner) {
  scaleRoom_ = scaleRoom;
  inner_ = inner;
  return FitPlotWidth();
}

// A label wider than the room the screen gives every scale ("12345" in its
// font) would be cut at the chart's edge: a price of 101.25 read "l01.25".
bool TChartData::FitPlotWidth() {
  if (scaleRoom_ == 0) return false;
  const uint8_t position = s_.ScalePosition;
  const auto room = [this](bool scaled, bool right) {
    return scaled ? std::max(scaleRoom_, HorzScale.ValueLabelRoom(right)) : 5;
  };
  const int left = boxLeft_ + inner_ + room(position != kScaleRight, false);
  const int right = boxLeft_ + boxWidth_ - inner_ - room(position != kScaleLeft, true);
  const bool moved = left != s_.PlotLeft || right != s_.PlotRight;
  SetPlotLeft(left);
  SetPlotRight(right);
  return moved;
}

}  // namespace tw
