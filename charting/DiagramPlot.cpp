/*
 * Supplies the drawing steps that the diagram items share. One flow serves drawing and erasing: it
 * records the erase flag, draws the label strip, then runs the subclass's walk, whose labels come
 * back through Label. The strip has to come first, because it measures the text height by which
 * Label places its rows.
 */
#include "charting/DiagramPlot.h"

#include "charting/PixelPosition.h"

namespace tw {

std::optional<int> TDiagramPlot::LevelRow(double level) const {
  const TChartFrame frame = ValueFrame();
  const TPixel row = frame.UprightPixel(level);
  if (!row) return std::nullopt;
  return frame.Mirrored(*row);
}

TDiagramWalkSettings TDiagramPlot::WalkSettings() const {
  TDiagramWalkSettings s;
  s.Step = Step;
  s.StepPerCent = StepPerCent;
  s.DateFrom = DateFrom;
  s.DateTo = DateTo;
  s.PlotLeft = PlotLeft;
  s.PlotRight = PlotRight;
  s.LevelBottom = ValueBottom;
  s.LevelTop = ValueTop;
  return s;
}

void TDiagramPlot::DrawDiagram(bool erasing) {
  Erasing = erasing;
  if (!Canvas || !Drawable) return;
  DrawLabelStrip();
  Walk();
}

void TDiagramPlot::DrawLabelStrip() {
  textHeight_ = Canvas->TextHeight("123");
  const int t = textHeight_;
  SetPen(Erasing ? EraseColour : Colour, 1);
  DrawRawLine(PlotRight, PlotBottom + t, PlotLeft, PlotBottom + t);
  DrawRawLine(PlotRight, PlotBottom + 2 * t, PlotLeft, PlotBottom + 2 * t);
  DrawRawLine(PlotLeft, PlotBottom, PlotLeft, PlotBottom + 2 * t);
  DrawRawLine(PlotRight, PlotBottom, PlotRight, PlotBottom + 2 * t);
}

// Erasing fills the text's box in the erase colour. The box starts at top + 1, which spares the
// strip line along the top of the row.
void TDiagramPlot::Label(int x, int row, const std::string& text) {
  const int top = PlotBottom + row * textHeight_;
  if (Erasing) {
    Canvas->SetBrush(EraseColour);
    Canvas->FillRect({x - 1, top + 1, x + Canvas->TextWidth(text), top + 1 + textHeight_});
    return;
  }
  SetPen(Colour, 1);
  Canvas->SetTextColour(Colour);
  Canvas->SetClearBrush();
  Canvas->TextOut(x, top, text);
}

}  // namespace tw
