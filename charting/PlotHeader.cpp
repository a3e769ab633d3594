/*
 * Paints a chart's header strip and, outside full mode on a screen of several charts, coloured
 * frame lines down its sides. Height decides whether there is a strip at all, and Draw passes that
 * height on, so strip and frame share one measure. Selected steers the strip's tint, the triangle
 * and the frame colours, so SetSelected stores it before it redraws.
 */
#include "charting/PlotHeader.h"

#include <algorithm>

#include "base/TintColour.h"

namespace tw {

namespace {
constexpr int32_t kBlack = 0x000000;
constexpr int32_t kGrey = 0x808080;
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kButtonFace = 0xF0F0F0;
constexpr int kButtonWidth = 11;
enum Glyph { kCross, kSquare, kBar };
}  // namespace

int TPlotHeader::Height() const {
  if (!Canvas || !(FullMode || HasCaption)) return 0;
  return Canvas->TextHeight("123") + 4;
}

void TPlotHeader::SetSelected(bool on) {
  if (on == Selected) return;
  Selected = on;
  Draw();
}

bool TPlotHeader::OnButton(int x, int y, int offset) const {
  const int right = Left + Width;
  return x >= right - offset - kButtonWidth && x <= right - offset && y >= Top + 2 && y <= Top + 12;
}

void TPlotHeader::Draw() {
  if (!Canvas) return;
  const int height = Height();
  if (height > 0) DrawStrip(height);
  // A chart without a header strip still shows whether it is selected.
  if (!FullMode && ChartCount > 1) DrawChartFrame(height);
}

void TPlotHeader::DrawStrip(int height) {
  const int right = Left + Width;
  // Outside full mode a chart gets the strong look whether it is selected or not.
  const bool strong = Selected || !FullMode;
  Canvas->SetBrush(Fill ? Colour : TintColour(kGrey, strong ? 20 : 5));
  Canvas->FillRect({Left, Top, right, Top + height});
  // Keeps a long caption from running out of the strip.
  Canvas->SetClip({Left, Top, right, Top + height});
  Canvas->SetClearBrush();
  Canvas->SetTextColour(kBlack);
  // The 12 columns before the text leave room for the selection triangle, which takes Left + 3 to
  // Left + 7 at most.
  Canvas->TextOut(Left + 12, Top + 2, Caption);
  Canvas->ClearClip();

  if (ShowsButtons()) {
    DrawButton(2, kCross);
    DrawButton(14, kSquare);
    DrawButton(26, kBar);
  }
  if (Selected && FullMode && !SideLines && ChartCount > 1) DrawSelectionMark(height);

  Canvas->SetPen(strong ? kBlack : TintColour(kGrey, 50), 1, 0);
  Canvas->Line(Left, Top, right, Top);
  Canvas->Line(Left, Top + height - 1, right, Top + height - 1);
  if (SideLines) {
    Canvas->Line(Left, Top, Left, Top + height);
    Canvas->Line(right - 1, Top, right - 1, Top + height);
  }
  if (Quarters) {
    // A chart at the left edge draws its line on its right side, the others on their left: two
    // charts 400 wide, side by side, meet with lines at x 399 and 400.
    const int x = Left == 0 ? right - 1 : Left;
    Canvas->SetPen(kBlack, 1, 0);
    Canvas->Line(x, Top + 1, x, Top + height);
  }
}

void TPlotHeader::DrawButton(int offset, int glyph) {
  const int right = Left + Width - offset;
  const int left = right - kButtonWidth, top = Top + 4, bottom = Top + 14;
  Canvas->SetBrush(kButtonFace);
  Canvas->SetPen(kGrey, 1, 0);
  Canvas->Rectangle({left, top, right, bottom});
  switch (glyph) {
    case kCross:
      // Both diagonals cover columns left + 3 to left + 7 and cross at i = 2.
      for (int i = 0; i < 5; ++i) {
        Canvas->SetPixel(left + 3 + i, top + 2 + i, kBlack);
        Canvas->SetPixel(right - 4 - i, top + 2 + i, kBlack);
      }
      break;
    case kSquare:
      Canvas->SetPen(kBlack, 1, 0);
      Canvas->SetClearBrush();
      Canvas->Rectangle({left + 3, top + 2, right - 3, bottom - 2});
      break;
    default:
      Canvas->SetPen(kBlack, 1, 0);
      Canvas->Line(left + 3, bottom - 3, right - 3, bottom - 3);
      break;
  }
}

// A small right-pointing triangle, each column two pixels shorter.
void TPlotHeader::DrawSelectionMark(int height) {
  // A strip 17 high gives size 9 and columns of 9, 7, 5, 3 and 1 pixels; at a height of 7 or less
  // no triangle is drawn.
  const int size = std::min(9, height - 7);
  const int32_t colour = TintColour(kBlack, 50);
  const int middle = Top + height / 2;
  for (int column = 0, rows = size; rows > 0; ++column, rows -= 2)
    for (int row = 0; row < rows; ++row)
      Canvas->SetPixel(Left + 3 + column, middle - rows / 2 + row, colour);
}

// The frame of the selected chart on a screen of several charts; the
// others draw it in their own colour to take it away.
void TPlotHeader::DrawChartFrame(int height) {
  const int top = Top + height + 1, bottom = Top + BoxHeight;
  const int right = Left + Width - 1;
  const int32_t colours[] = {kBlue, TintColour(kBlue, 50), TintColour(kBlue, 25),
                             TintColour(kBlue, 12)};
  // Index 0 is the outermost column on either side, and the later ones step inwards.
  for (int i = 0; i < 4; ++i) {
    Canvas->SetPen(Selected ? colours[i] : Colour, 1, 0);
    Canvas->Line(Left + i, top, Left + i, bottom);
    Canvas->Line(right - i, top, right - i, bottom);
  }
}

}  // namespace tw
