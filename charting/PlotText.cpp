/*
 * Draws or erases one caption by the same path, the two differing only in the text colour, and
 * measures the caption on the frame's canvas, giving 0 without one.
 */
#include "charting/PlotText.h"

#include <algorithm>

namespace tw {

int TPlotText::TextWidth() const { return Frame.Canvas ? Frame.Canvas->TextWidth(Caption) : 0; }
int TPlotText::TextHeight() const { return Frame.Canvas ? Frame.Canvas->TextHeight(Caption) : 0; }

void TPlotText::DrawIn(int32_t colour) {
  ICanvas* canvas = Frame.Canvas;
  if (!canvas || !Frame.Drawable || !(Frame.DateFrom + 1 < Frame.DateTo) ||
      Frame.ValueTop == Frame.ValueBottom)
    return;
  const int x = Frame.XOfDate(AnchorDate), y = Frame.YOfValue(AnchorValue);
  const int w = TextWidth(), h = TextHeight();
  if (Opaque) {
    canvas->SetBrush(Frame.BackColour);
    // The box is limited by the plot's edges here because the clip is set only afterwards.
    canvas->FillRect({std::max(x - 1, Frame.PlotLeft + 1), std::max(y - 1, Frame.PlotTop),
                      std::min(x + w + 1, Frame.PlotRight + 1),
                      std::min(y + h + 1, Frame.PlotBottom)});
  }
  canvas->SetClip({Frame.PlotLeft, Frame.PlotTop, Frame.PlotRight, Frame.PlotBottom});
  canvas->SetClearBrush();
  canvas->SetTextColour(colour);
  canvas->TextOut(x, y, Caption);
  canvas->ClearClip();
  // Leaves the background brush selected again instead of the clear one the text needed.
  canvas->SetBrush(Frame.BackColour);
}

}  // namespace tw
