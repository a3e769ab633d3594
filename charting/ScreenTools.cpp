// The tool switches, the confirming and abandoning of tools and their
// status texts.
#include "charting/ScreenTools.h"

#include <algorithm>

#include "base/DateSerial.h"
#include "base/TextHelpers.h"
#include "charting/ChartSeries.h"
#include "charting/ItemDescriptions.h"
#include "settings/ChartDefaults.h"

namespace tw {

// The edges are the plot's own first and last columns and rows, as the chart's settings hold them.
TCanvasRect TScreenTools::Plot() {
  const TChartSettings& c = Chart().Settings();
  return {c.PlotLeft, c.PlotTop, c.PlotRight, c.PlotBottom};
}

// One more column and row than the plot, so that its last ones are still drawn: a plot of columns
// 10..200 gives a clip of 10..201.
TCanvasRect TScreenTools::PlotClip() {
  const TCanvasRect p = Plot();
  return {p.Left, p.Top, p.Right + 1, p.Bottom + 1};
}

// The tools turn pixels into dates and values and back, which needs scales worked out. A chart
// that shows its scales is left alone; for one that hides them they are prepared here, so call
// this before placing any points.
void TScreenTools::PrepareChart() {
  if (!Chart().Settings().ScalesShown) Chart().PrepareScales();
}

bool TScreenTools::AnyToolActive() const {
  return AnyObjectTool() || s_.ChangeTool || s_.FindTool || s_.TrendTool;
}

// Resets the state directly rather than through the mode switches: no status text is cleared, no
// callback runs and no object is finished or deleted. SnapToSeries is the only field of s_ carried
// over.
void TScreenTools::ClearTools() {
  const bool snap = s_.SnapToSeries;
  s_ = TToolState{};
  s_.SnapToSeries = snap;
  edit_ = TTextEditRequest{};
}

// --- Drawn lines and sets ---

TLineData* TScreenTools::CurrentObject(TObject kind) {
  // Gives a pointer into the chart's own list, so writing through it changes the chart, or null
  // when the chart has no object under its current index.
  TChartData& c = Chart();
  const TChartSettings& s = c.Settings();
  switch (kind) {
    case TObject::Line:
      return c.Lines.Holds(s.CurrentLine) ? &c.Lines[s.CurrentLine] : nullptr;
    case TObject::Fibonacci:
      return c.Fibonacci.Holds(s.CurrentFibonacci) ? &c.Fibonacci[s.CurrentFibonacci] : nullptr;
    case TObject::Gann:
      return c.Gann.Holds(s.CurrentGann) ? &c.Gann[s.CurrentGann] : nullptr;
    case TObject::Speed:
      return c.SpeedLines.Holds(s.CurrentSpeedLines) ? &c.SpeedLines[s.CurrentSpeedLines] : nullptr;
  }
  return nullptr;
}

// The tool keeps its ends as pixels in s_.Points; this hands them to the chart's current object of
// the kind. PointsOf goes the other way.
void TScreenTools::SetObjectPoints(TObject kind) {
  TChartData& c = Chart();
  const TChartSettings& s = c.Settings();
  const TToolPoints& p = s_.Points;
  switch (kind) {
    case TObject::Line:
      c.SetLinePoints(s.CurrentLine, p.X1, p.Y1, p.X2, p.Y2);
      break;
    case TObject::Fibonacci:
      c.SetFibonacciPoints(s.CurrentFibonacci, p.X1, p.Y1, p.X2, p.Y2);
      break;
    case TObject::Gann:
      c.SetGannPoints(s.CurrentGann, p.X1, p.Y1, p.X2, p.Y2);
      break;
    case TObject::Speed:
      c.SetSpeedLinePoints(s.CurrentSpeedLines, p.X1, p.Y1, p.X2, p.Y2);
      break;
  }
}

// A line is the answer when none of the three set tools is on, even if LineTool is off too, so it
// says nothing about whether a tool is active.
TScreenTools::TObject TScreenTools::ActiveObject() const {
  if (s_.FibTool) return TObject::Fibonacci;
  if (s_.GannTool) return TObject::Gann;
  if (s_.SpeedTool) return TObject::Speed;
  return TObject::Line;
}

void TScreenTools::ObjectStatus(TObject kind) {
  const TLineData* object = CurrentObject(kind);
  if (!object) return;
  screen_.ShowStatus(PercentPerAnnumText(object->Date1, object->Value1, object->Date2,
                                         object->Value2, Chart().Settings().LogScale));
}

// Turns an object's stored dates and values into pixels on the current scale, so the result holds
// only until that scale changes.
TToolPoints TScreenTools::PointsOf(const TLineData& line) {
  TChartData& c = Chart();
  return {c.XOfDate(line.Date1), c.YOfValue(line.Value1), c.XOfDate(line.Date2),
          c.YOfValue(line.Value2)};
}

// Switches one of the four object tools, whose flag is passed by reference. The across and down
// arguments are percents of the plot. Switching off only drops the flag and status; keeping or
// deleting the object is the work of the Finish and Cancel methods.
void TScreenTools::SwitchObject(TObject kind, bool on, bool& flag, int across1, int down1,
                                int across2, int down2) {
  if (on == flag) return;
  if (!on) {
    flag = false;
    // Forgotten with the tool, so that the next line starts at the default place unless Shift asks
    // for it again.
    if (kind == TObject::Line) s_.NewLineByShift = false;
    screen_.ClearStatus();
    return;
  }
  // Must come before the points are set, since the chart needs its scales to place them.
  PrepareChart();
  TChartData& c = Chart();
  int free = 0;
  switch (kind) {
    case TObject::Line:
      free = c.FreeLine();
      c.SetCurrentLine(free);
      break;
    case TObject::Fibonacci:
      free = c.FreeFibonacci();
      c.SetCurrentFibonacci(free);
      break;
    case TObject::Gann:
      free = c.FreeGann();
      c.SetCurrentGann(free);
      break;
    case TObject::Speed:
      free = c.FreeSpeedLines();
      c.SetCurrentSpeedLines(free);
      break;
  }
  // Every slot holds a shown object: there is nothing to place.
  if (free == 0) return;
  const TCanvasRect p = Plot();
  const int w = p.Right - p.Left, h = p.Bottom - p.Top;
  // A line begun by Shift starts with both ends at the mouse. If they are never pulled apart,
  // FinishLine finds one point and deletes it. Other objects start at their percents: with a plot
  // from column 100 to 500, 30 and 70 give columns 220 and 380.
  if (kind == TObject::Line && s_.NewLineByShift)
    s_.Points = {s_.MouseX, s_.MouseY, s_.MouseX, s_.MouseY};
  else
    s_.Points = {p.Left + w * across1 / 100, p.Top + h * down1 / 100, p.Left + w * across2 / 100,
                 p.Top + h * down2 / 100};
  // Set only now, so the tool stays off when no slot was free.
  flag = true;
  SetObjectPoints(kind);
  TLineData* object = CurrentObject(kind);
  // Hidden while it is being placed: the overlay shows it instead, and drawing it into the picture
  // is left to the Finish methods.
  object->Shown = false;
  if (kind == TObject::Fibonacci) object->Param2 = s_.FibKind;
  ObjectStatus(kind);
}

// Rows grow downwards, so going from 70 down to 30 makes a line that rises to the right.
void TScreenTools::SetDrawLineMode(bool on) {
  SwitchObject(TObject::Line, on, s_.LineTool, 30, 70, 70, 30);
}
void TScreenTools::SetFibonacciMode(bool on) {
  SwitchObject(TObject::Fibonacci, on, s_.FibTool, 20, 60, 40, 30);
}
void TScreenTools::SetGannMode(bool on) {
  SwitchObject(TObject::Gann, on, s_.GannTool, 20, 60, 40, 40);
}
void TScreenTools::SetSpeedLinesMode(bool on) {
  SwitchObject(TObject::Speed, on, s_.SpeedTool, 20, 60, 40, 40);
}

// The kind is remembered for the next set and also written into a free one, which becomes current.
// With all sets taken, only the remembered kind changes.
void TScreenTools::SetFibonacciKind(int kind) {
  s_.FibKind = kind;
  TChartData& c = Chart();
  const int free = c.FreeFibonacci();
  if (free == 0) return;
  c.SetCurrentFibonacci(free);
  c.Fibonacci[free].Param2 = kind;
}

namespace {

// A line or set whose two ends are one point was never placed.
bool Unplaced(const TLineData& line) {
  // Both tests are needed: a level line has equal values and an upright one equal dates, and
  // either is a real line.
  return line.Date1 == line.Date2 && line.Value1 == line.Value2;
}

}  // namespace

// Draws the current line and adds its yearly percent as a legend, or deletes a line that is a
// single point. RemoveUnplacedObjects later looks for a legend by this same text, so the two calls
// must build it alike.
void TScreenTools::FinishLine() {
  TChartData& c = Chart();
  const int i = c.Settings().CurrentLine;
  if (!c.Lines.Holds(i)) return;
  const TLineData& line = c.Lines[i];
  if (Unplaced(line)) {
    c.DeleteLine(i);
    return;
  }
  c.DrawLine();
  c.AddLegend(
      PercentPerAnnumText(line.Date1, line.Value1, line.Date2, line.Value2, c.Settings().LogScale),
      line.Colour);
}

void TScreenTools::CancelLine() { Chart().DeleteLine(Chart().Settings().CurrentLine); }
// Unlike FinishLine, the finishing of sets does not test for a single point; RemoveUnplacedObjects
// drops such sets.
void TScreenTools::FinishFibonacci() { Chart().DrawFibonacci(); }
void TScreenTools::CancelFibonacci() {
  Chart().DeleteFibonacci(Chart().Settings().CurrentFibonacci);
}
void TScreenTools::FinishGann() { Chart().DrawGannAngles(); }
void TScreenTools::CancelGann() { Chart().DeleteGann(Chart().Settings().CurrentGann); }
void TScreenTools::FinishSpeedLines() { Chart().DrawSpeedLines(); }
void TScreenTools::CancelSpeedLines() {
  Chart().DeleteSpeedLines(Chart().Settings().CurrentSpeedLines);
}

void TScreenTools::FinishTrend() { Chart().PlotTrendLine(); }

// Trend lines belong to a name, not to the chart, so the current one is looked up under the active
// name; without such a name nothing is deleted.
void TScreenTools::CancelTrend() {
  TChartData& c = Chart();
  const int active = c.Settings().ActiveName;
  if (c.NameItems.Holds(active)) c.DeleteTrend(c.NameItems[active].Items.CurrentTrend);
}

// --- Texts ---

void TScreenTools::SetTextMode(bool on) {
  // Typing and dragging end on every call, even when the mode is already the one asked for.
  s_.Typing = false;
  s_.TextDrag = false;
  if (on == s_.TextTool) return;
  s_.TextTool = on;
  if (on) {
    PrepareChart();
    return;
  }
  // The edit request is emptied before the callback runs, so a listener finds no edit still open.
  edit_ = TTextEditRequest{};
  if (screen_.OnTextToolDone) screen_.OnTextToolDone();
  s_.Cursor = TScreenCursor::Default;
}

// A textIndex_ of 0 means a new text, any other the text being edited. Empty input adds nothing in
// the first case and deletes the text in the second.
void TScreenTools::FinishText(const std::string& editText) {
  TChartData& c = Chart();
  // Spaces are trimmed before the cut, so leading ones do not use up the caption's length.
  const std::string text = std::string(TrimSpaces(editText)).substr(0, kCaptionChars);
  if (textIndex_ == 0) {
    if (!text.empty())
      c.AddTextAt(text, edit_.X + 2, edit_.Y + 2, ChartColours(ChartDefaults.TextColor));
  } else if (c.Texts.Holds(textIndex_)) {
    c.SetCurrentText(textIndex_);
    if (text.empty()) {
      c.DeleteText(textIndex_);
    } else {
      c.Texts[textIndex_].Caption = text;
      c.DrawText();
    }
  }
  // Done last: SetTextMode empties edit_, whose position the new text above still needs.
  textIndex_ = 0;
  SetTextMode(false);
}

// The edited words reach a caption only in FinishText, so drawing the text again brings back its
// old wording.
void TScreenTools::CancelText() {
  TChartData& c = Chart();
  if (c.Texts.Holds(textIndex_) && !c.Texts[textIndex_].Caption.empty()) {
    c.SetCurrentText(textIndex_);
    c.DrawText();
  }
  textIndex_ = 0;
  SetTextMode(false);
}

// --- Unplaced objects ---

void TScreenTools::RemoveUnplacedObjects() {
  // Each list is walked from its highest slot down, because a deletion moves the later entries one
  // place lower; going upwards would skip the entry that moves into the gap.
  TChartData& c = Chart();
  const bool log = c.Settings().LogScale;
  for (int i = TChartData::kLines; i >= 1; --i) {
    const TLineData& line = c.Lines[i];
    if (!Unplaced(line)) continue;
    // The legend goes first, while the line's values can still be read to build its text. A first
    // date of 0 marks a slot with no legend to look for.
    if (line.Date1 != 0)
      c.DeleteTextByCaption(
          PercentPerAnnumText(line.Date1, line.Value1, line.Date2, line.Value2, log));
    c.DeleteLine(i);
    if (c.Settings().CurrentLine > i) c.SetCurrentLine(c.Settings().CurrentLine - 1);
  }
  for (int i = TChartData::kSets; i >= 1; --i) {
    if (Unplaced(c.Fibonacci[i])) c.DeleteFibonacci(i);
    if (Unplaced(c.Gann[i])) c.DeleteGann(i);
    if (Unplaced(c.SpeedLines[i])) c.DeleteSpeedLines(i);
  }
  const int active = c.Settings().ActiveName;
  if (c.NameItems.Holds(active)) {
    const std::string name = c.Names[active].Record().Name;
    auto& trends = c.NameItems[active].Trends;
    for (int t = kNameTrends; t >= 1; --t) {
      const TTrendData& trend = trends[t];
      // Stricter than for lines: a trend stays only if it is shown and has both dates.
      if (trend.Shown && trend.Date1 != 0 && trend.Date2 != 0) continue;
      // The caption must match the trend's legend to the letter, or the legend would stay behind
      // without its line.
      c.DeleteTextByCaption(name + ": Trend [" + SerialToDateText(trend.Date1) + " - " +
                            SerialToDateText(trend.Date2) + "]");
      c.DeleteTrend(t);
      int& current = c.NameItems[active].Items.CurrentTrend;
      if (current > t) --current;
    }
  }
  for (int i = TChartData::kTexts; i >= 1; --i) {
    // An empty caption counts as hidden, and every hidden text is deleted, even one that has a
    // caption.
    if (c.Texts[i].Caption.empty()) c.Texts[i].Shown = false;
    if (c.Texts[i].Shown) continue;
    c.DeleteText(i);
    if (c.Settings().CurrentText > i) c.SetCurrentText(c.Settings().CurrentText - 1);
  }
}

// --- Change, trend and find tools ---

int TScreenTools::RowOfSeries(double date) {
  return Chart().YOfValue(Chart().Working.ValueAt(date));
}

// Only the columns are free; each row is taken from the series at that column's date, so the ends
// always sit on the series.
void TScreenTools::SnapChangeEnds() {
  TChartData& c = Chart();
  s_.Points.Y1 = RowOfSeries(c.DateAtX(s_.Points.X1));
  s_.Points.Y2 = RowOfSeries(c.DateAtX(s_.Points.X2));
}

void TScreenTools::ChangeStatus() {
  TChartData& c = Chart();
  double d1 = c.DateAtX(s_.Points.X1), d2 = c.DateAtX(s_.Points.X2);
  // The ends may have been dragged past each other; the change is still told from the earlier date
  // to the later.
  if (d1 > d2) std::swap(d1, d2);
  const double v1 = c.Working.ValueAt(d1), v2 = c.Working.ValueAt(d2);
  screen_.ShowStatus(
      ChangeStatusText(v1, v2, PercentPerAnnumText(d1, v1, d2, v2, c.Settings().LogScale)));
}

void TScreenTools::SetPercentChangeMode(bool on) {
  if (on == s_.ChangeTool) return;
  s_.ChangeTool = on;
  s_.Cursor = TScreenCursor::Default;
  if (!on) {
    screen_.ClearStatus();
    return;
  }
  PrepareChart();
  const TCanvasRect p = Plot();
  // The ends start a fifth of the width in from each side: a plot from 100 to 600 gives columns
  // 200 and 500.
  s_.Points.X1 = p.Left + (p.Right - p.Left) * 20 / 100;
  s_.Points.X2 = p.Left + (p.Right - p.Left) * 80 / 100;
  SnapChangeEnds();
  TChartData& c = Chart();
  const int active = c.Settings().ActiveName;
  if (c.NameItems.Holds(active))
    c.SetTrendPoints(c.NameItems[active].Items.CurrentTrend, s_.Points.X1, s_.Points.Y1,
                     s_.Points.X2, s_.Points.Y2);
  ChangeStatus();
}

// Fits the trend to the dates between the two columns and puts the ends on the fitted line, on
// screen and in the stored trend. Without an active name it changes nothing.
void TScreenTools::TrendFit() {
  TChartData& c = Chart();
  const int active = c.Settings().ActiveName;
  if (!c.NameItems.Holds(active)) return;
  ChartSeries().Active.Assign(c.Working);
  TPlotTrend& fit = c.Plots.Trend;
  fit.FitToPeriod(c.DateAtX(s_.Points.X1), c.DateAtX(s_.Points.X2));
  const int early = c.YOfValue(fit.FitValueFrom), late = c.YOfValue(fit.FitValueTo);
  // The fit runs from the earlier to the later date, whichever end was dragged where. With X1 at
  // 300 and X2 at 100, Y1 takes the late row and Y2 the early one.
  const bool inOrder = s_.Points.X1 <= s_.Points.X2;
  s_.Points.Y1 = inOrder ? early : late;
  s_.Points.Y2 = inOrder ? late : early;
  TPlotNameData& items = c.NameItems[active];
  c.SetTrendPoints(items.Items.CurrentTrend, s_.Points.X1, s_.Points.Y1, s_.Points.X2,
                   s_.Points.Y2);
  if (items.Trends.Holds(items.Items.CurrentTrend)) items.Trends[items.Items.CurrentTrend].Mode = 1;
}

// Reads the results TrendFit left in the chart's plot, so it has to run after it.
void TScreenTools::TrendStatus() {
  const TPlotTrend& fit = Chart().Plots.Trend;
  screen_.ShowStatus(PercentPerAnnumText(fit.FitFrom, fit.FitValueFrom, fit.FitTo, fit.FitValueTo,
                                         Chart().Settings().LogScale));
}

void TScreenTools::SetTrendLineMode(bool on) {
  if (on == s_.TrendTool) return;
  if (!on) {
    s_.TrendTool = false;
    screen_.ClearStatus();
    return;
  }
  PrepareChart();
  TChartData& c = Chart();
  const int active = c.Settings().ActiveName;
  const int free = c.FreeTrend();
  // With no active name or no free trend the tool stays off, as its flag is set further down.
  if (!c.NameItems.Holds(active) || free == 0) return;
  TPlotNameData& items = c.NameItems[active];
  items.Items.CurrentTrend = free;
  items.Trends[free].Shown = false;
  const TCanvasRect p = Plot();
  s_.Points.X1 = p.Left + (p.Right - p.Left) * screen_.TrendStartPercent / 100;
  s_.Points.X2 = p.Left + (p.Right - p.Left) * screen_.TrendEndPercent / 100;
  s_.TrendTool = true;
  TrendFit();
  TrendStatus();
}

void TScreenTools::SetMagnifyMode(bool on) {
  s_.MagnifyTool = on;
  s_.Cursor = on ? TScreenCursor::Cross : TScreenCursor::Default;
}

void TScreenTools::SetSelectDatesMode(bool on) {
  s_.SelectDatesTool = on;
  s_.Cursor = on ? TScreenCursor::HSplit : TScreenCursor::Default;
}

// Puts the selected chart's cross hair at a column, and those of the other charts at the same date
// on their own scales. A date outside a chart's plot leaves its hair at the nearer edge.
void TScreenTools::PlaceCrossHairs(int column) {
  TChartData& selected = Chart();
  const TCanvasRect p = Plot();
  column = KeepInside(column, p.Left, p.Right);
  s_.FoundDate = selected.DateAtX(column);
  for (int i = 1; i <= screen_.SafeCount(); ++i) {
    TChartData& c = screen_.Chart(i);
    const TChartSettings& cs = c.Settings();
    // The selected chart takes the column itself: going through the date and back could land a
    // pixel off and spoil the one-pixel steps of the arrow keys.
    s_.CrossX[i] =
        &c == &selected ? column : KeepInside(c.XOfDate(s_.FoundDate), cs.PlotLeft, cs.PlotRight);
    // Row 0 stands for not placed yet and becomes the middle, so a plot of rows 40..240 starts at
    // 140.
    if (s_.CrossY[i] == 0) s_.CrossY[i] = (cs.PlotTop + cs.PlotBottom) / 2;
    // A chart whose scale is not the series' own (an indicator's) keeps
    // its row: the series value would lie off its plot.
    if (s_.SnapToSeries) {
      const int row = c.YOfValue(c.Working.ValueAt(s_.FoundDate));
      if (row > cs.PlotTop && row < cs.PlotBottom) s_.CrossY[i] = row;
    }
  }
}

void TScreenTools::FindStatus() {
  const int selected = screen_.SafeSelected();
  screen_.ShowStatus(SerialToDateText(s_.FoundDate) + " " +
                     FoundValueText(Chart().ValueAtY(s_.CrossY[selected])));
}

void TScreenTools::SetFindDatePriceMode(bool on) {
  if (on == s_.FindTool) return;
  s_.FindTool = on;
  if (!on) {
    s_.Cursor = TScreenCursor::Default;
    screen_.ClearStatus();
    return;
  }
  PrepareChart();
  const TCanvasRect p = Plot();
  // Zeroing the rows makes PlaceCrossHairs centre the other charts' hairs afresh instead of
  // keeping those of an earlier search.
  s_.CrossY.fill(0);
  s_.CrossY[screen_.SafeSelected()] = (p.Top + p.Bottom) / 2;
  PlaceCrossHairs((p.Left + p.Right) / 2);
  FindStatus();
}

// Left and right move the hairs of all shown charts through their common date; up and down move
// only the selected chart's row.
void TScreenTools::CrossHairKey(TArrowKey key) {
  if (!s_.FindTool) return;
  const int selected = screen_.SafeSelected();
  const TCanvasRect p = Plot();
  switch (key) {
    case TArrowKey::Left:
    case TArrowKey::Right:
      PlaceCrossHairs(s_.CrossX[selected] + (key == TArrowKey::Left ? -1 : 1));
      break;
    case TArrowKey::Up:
    case TArrowKey::Down:
      // While snapping, the row comes from the series, so these keys do nothing and the status
      // stays as it is.
      if (s_.SnapToSeries) return;
      s_.CrossY[selected] =
          KeepInside(s_.CrossY[selected] + (key == TArrowKey::Up ? -1 : 1), p.Top, p.Bottom);
      break;
  }
  FindStatus();
}

}  // namespace tw
