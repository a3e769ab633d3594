#pragma once
// What the point-and-figure and Kagi items share: the box settings, the
// colours of rising and falling parts, the row of a level and the label
// strip under the plot with its month letters and years.
#include <optional>
#include <string>

#include "charting/DiagramWalk.h"
#include "charting/PlotItem.h"

namespace tw {

class TDiagramPlot : public TPlotItem, protected IDiagramSink {
 public:
  void Draw() override { DrawDiagram(false); }
  void Erase() override { DrawDiagram(true); }

  int Step = 5;
  bool StepPerCent = true;
  int32_t UpColour = kPlotBlue;
  int32_t DownColour = kPlotRed;
  bool Erasing = false;

 protected:
  // The row of a level on screen, mirrored when Inverted (marks are drawn
  // as they are; lines take RowOf, as DrawSegment mirrors); none for a
  // level the axis cannot place.
  std::optional<int> LevelRow(double level) const;
  TDiagramWalkSettings WalkSettings() const;
  // The walk itself, after the strip is drawn.
  virtual void Walk() = 0;
  void Label(int x, int row, const std::string& text) override;

 private:
  void DrawDiagram(bool erasing);
  void DrawLabelStrip();
  int textHeight_ = 0;
};

}  // namespace tw
