// The mouse handlers of the chart screen's tools and the overlay they show.
#include <algorithm>
#include <cmath>

#include "charting/LineGeometry.h"
#include "charting/ScreenTools.h"

namespace tw {

namespace {

// Finds the 1-based chart at a point. In quarters the two split lines number them 1 and 2 on top,
// 3 and 4 below, so a point left of SplitX and on or below SplitY is chart 3. Stacked charts own
// the rows from the previous border up to, but not including, their own; a row outside them all
// falls to the last chart.
int ChartAt(const TScreenData& screen, int x, int y) {
  const int count = screen.SafeCount();
  if (screen.Settings().Quarters) return (y < screen.SplitY ? 1 : 3) + (x < screen.SplitX ? 0 : 1);
  for (int i = 1; i <= count; ++i)
    if (y >= screen.BottomPx[i - 1] && y < screen.BottomPx[i]) return i;
  return count;
}

bool ShowsButtons(const TPlotHeader& header) {
  return header.FullMode && !header.Quarters && !header.SideLines && header.ChartCount > 1;
}

// The tallest header of the shown charts: what every chart keeps when a
// border is dragged.
int HeaderRoom(TScreenData& screen) {
  int room = 1;
  for (int i = 1; i <= screen.SafeCount(); ++i)
    room = std::max(room, screen.Chart(i).HeaderHeight());
  return room;
}

}  // namespace

// --- Mouse-down ---

void TScreenTools::MouseDown(TMouseButton button, TMouseKeys keys, int x, int y) {
  // A right press ends the running drag through the full MouseUp, so what was dragged so far is
  // applied and not undone.
  if (button == TMouseButton::Right) {
    MouseUp();
    return;
  }
  s_.MouseX = x;
  s_.MouseY = y;
  s_.AltDown = keys.Alt;
  s_.CtrlDown = keys.Ctrl;
  s_.ShiftDown = keys.Shift;
  s_.Dragged = false;
  s_.ChartUnderMouse = ChartAt(screen_, x, y);
  // Tools already on test for a grab first. toolOn is then read before PickObject, which may
  // itself switch a tool on during this press.
  MouseDownTools(x, y);

  const bool toolOn = AnyToolActive();
  // Picking needs the default cursor, so a Ctrl press on a border or split line still drags that
  // line. A picked line or set is not grabbed yet; the next press does that.
  if (s_.Cursor == TScreenCursor::Default && keys.Ctrl && !s_.Typing && !toolOn) PickObject(x, y);
  // The cursor chosen by the last hover decides what the press starts: HoverCursor gives the cross
  // while the magnify tool is over the selected chart.
  if (s_.Cursor == TScreenCursor::Cross) {
    s_.StartX = s_.DragX = x;
    s_.StartY = s_.DragY = y;
    s_.MagnifyDrag = true;
  }
  if (s_.Cursor == TScreenCursor::IBeam) {
    // Index 0 stands for a new text, as the chart's texts count from 1.
    textIndex_ = 0;
    const int height = Chart().Frame().Canvas ? Chart().Frame().Canvas->TextHeight("Mg") + 6 : 16;
    // The edit is centred on the pointer's row: with a text height of 13 it is 19 high, and a
    // press at row 100 puts its top at 91.
    edit_ = {true, x - 2, y - height / 2, 120, height, {}, screen_.FontSize};
    s_.Typing = true;
    // Back to the default cursor, so that the drag checks below find nothing to start on this
    // press.
    s_.Cursor = TScreenCursor::Default;
  }
  // DoubleClick sets its flag and MouseUp clears it, so a press arriving between the two starts no
  // split, border or date drag.
  if (!toolOn && !s_.DoubleClicked) {
    if (screen_.Settings().Quarters) {
      // The cursors are named for the way the line moves: VSplit drags a horizontal line up and
      // down, HSplit a vertical one sideways.
      s_.SplitYDrag = s_.Cursor == TScreenCursor::VSplit;
      s_.SplitXDrag = s_.Cursor == TScreenCursor::HSplit;
    } else {
      s_.BorderDrag = s_.Cursor == TScreenCursor::VSplit && s_.DragBorder > 0;
    }
    // Between stacked charts no border answers to HSplit, so there the cursor means a date range.
    // Its start is held inside the plot, like the moving end later.
    if (!s_.SplitXDrag && !s_.SplitYDrag && !s_.BorderDrag && s_.Cursor == TScreenCursor::HSplit) {
      s_.SelectDatesDrag = true;
      s_.StartX = s_.DragX = KeepInside(x, Plot().Left, Plot().Right);
    }
  }
  const bool otherDrag = s_.MagnifyDrag || s_.SelectDatesDrag || s_.SplitXDrag || s_.SplitYDrag ||
                         s_.BorderDrag || s_.TextDrag || s_.ObjectGrabbed;
  // Any plain press on the selected chart that started nothing else arms the swap, wherever in the
  // chart it lands. HeaderMoved stays false until the mouse moves, so a mere click swaps nothing.
  // LastX and LastY keep the press point while DragX and DragY follow the mouse.
  if (screen_.SafeCount() > 1 && !otherDrag && !s_.Typing && !AnyToolActive() && !keys.Ctrl &&
      !keys.Shift && s_.ChartUnderMouse == screen_.SafeSelected()) {
    s_.HeaderDrag = true;
    s_.HeaderMoved = false;
    s_.LastX = s_.DragX = x;
    s_.LastY = s_.DragY = y;
  }
  // Shift starts a new line and takes hold of it in the same press, without a grab test.
  // ObjectGrabbed copies LineTool, so nothing is held if the line tool did not come on.
  if (keys.Shift && !AnyToolActive()) {
    s_.NewLineByShift = true;
    SetDrawLineMode(true);
    if (screen_.OnLinePicked) screen_.OnLinePicked();
    s_.Grab = {1, false};
    s_.ObjectGrabbed = s_.LineTool;
    s_.LastX = x;
    s_.LastY = y;
  }
}

// Decides what the active tool takes hold of. LastX and LastY become the point from which the next
// move measures its shift.
void TScreenTools::MouseDownTools(int x, int y) {
  if (AnyObjectTool() && !s_.ObjectGrabbed) {
    s_.Grab = GrabTest(s_.Points, x, y, ReachOfHandles());
    s_.ObjectGrabbed = s_.Grab.Any();
    s_.LastX = x;
    s_.LastY = y;
  }
  if (s_.ChangeTool) {
    SnapChangeEnds();
    s_.Grab = GrabTest(s_.Points, x, y, ReachOfHandles());
    s_.ChangeGrabbed = s_.Grab.Any();
    s_.LastX = x;
    s_.LastY = y;
  }
  if (s_.FindTool && !s_.SelectDatesTool) {
    // The cross-hair is grabbed by cursor, not by distance: MoveFind has already shown a split
    // cursor if the pointer was near a hair that may be moved.
    s_.FindGrabbed = s_.Cursor == TScreenCursor::HSplit || s_.Cursor == TScreenCursor::VSplit;
    s_.LastX = x;
    s_.LastY = y;
  }
  if (s_.TrendTool && !s_.SelectDatesTool) {
    s_.Grab = GrabTest(s_.Points, x, y, ReachOfHandles());
    s_.TrendGrabbed = s_.Grab.Any();
    s_.LastX = x;
    s_.LastY = y;
  }
}

// --- Picking objects with Ctrl ---

template <class Slots>
int TScreenTools::PickLine(Slots& slots, int x, int y) {
  // The first hit wins, so where shown lines overlap the lowest slot is picked. Slots count from
  // 1, which leaves 0 for no hit.
  for (int i = 1; i <= Slots::kCount; ++i)
    if (slots[i].Shown && NearLine(PointsOf(slots[i]), x, y)) return i;
  return 0;
}

// Tries lines, Fibonacci sets, Gann sets, speed lines, texts and trend lines in that order and
// stops at the first hit. A hit line or set becomes the chart's current one and turns its tool on,
// so that Overlay draws it while it is edited.
bool TScreenTools::PickObject(int x, int y) {
  TChartData& c = Chart();
  auto picked = [&](TObject kind, bool& flag, int i) {
    // CurrentObject is asked by kind alone, so each caller must make the hit slot current before
    // calling this.
    TLineData* object = CurrentObject(kind);
    s_.Points = PointsOf(*object);
    flag = true;
    if (i > 0 && screen_.OnLinePicked && (kind == TObject::Line || kind == TObject::Fibonacci))
      screen_.OnLinePicked();
    ObjectStatus(kind);
    return true;
  };
  if (const int i = PickLine(c.Lines, x, y)) {
    c.SetCurrentLine(i);
    c.EraseLineAndRedisplay();
    return picked(TObject::Line, s_.LineTool, i);
  }
  if (const int i = PickLine(c.Fibonacci, x, y)) {
    c.SetCurrentFibonacci(i);
    c.EraseFibonacciAndRedisplay();
    return picked(TObject::Fibonacci, s_.FibTool, i);
  }
  if (const int i = PickLine(c.Gann, x, y)) {
    c.SetCurrentGann(i);
    c.EraseGannAnglesAndRedisplay();
    return picked(TObject::Gann, s_.GannTool, i);
  }
  if (const int i = PickLine(c.SpeedLines, x, y)) {
    c.SetCurrentSpeedLines(i);
    c.EraseSpeedLinesAndRedisplay();
    return picked(TObject::Speed, s_.SpeedTool, i);
  }
  if (const int i = TextAt(x, y)) {
    textIndex_ = i;
    // A text needs no tool: it is dragged from this very press. TextAt has just kept its box,
    // which the overlay moves along with the mouse.
    s_.TextDrag = true;
    s_.DragX = s_.LastX = x;
    s_.DragY = s_.LastY = y;
    return true;
  }
  return PickTrend(x, y);
}

int TScreenTools::TextAt(int x, int y) {
  TChartData& c = Chart();
  ICanvas* canvas = c.Frame().Canvas;
  if (!canvas) return 0;
  for (int i = 1; i <= TChartData::kTexts; ++i) {
    const TTextData& text = c.Texts[i];
    // The product is zero as soon as either the date or the value is zero, and such a text is
    // passed over as having no place.
    if (!text.Shown || text.Caption.empty() || text.AnchorDate * text.AnchorValue == 0) continue;
    // The anchor is the box's top left corner; the caption's measured size extends it right and
    // down.
    const int left = c.XOfDate(text.AnchorDate), top = c.YOfValue(text.AnchorValue);
    const int width = canvas->TextWidth(text.Caption), height = canvas->TextHeight(text.Caption);
    if (!TCanvasRect{left, top, left + width, top + height}.Contains(x, y)) continue;
    s_.TextX = left;
    s_.TextY = top;
    s_.TextWidth = width;
    s_.TextHeight = height;
    return i;
  }
  return 0;
}

// Searches the trend lines of every named entry on the chart, not just the active one. The first
// hit makes its name active and its trend current, then starts the trend tool on it.
bool TScreenTools::PickTrend(int x, int y) {
  TChartData& c = Chart();
  for (int n = 1; n <= TChartData::kNames; ++n) {
    if (c.Names[n].Record().Name.empty()) continue;
    auto& trends = c.NameItems[n].Trends;
    for (int t = 1; t <= kNameTrends; ++t) {
      const TTrendData& trend = trends[t];
      if (!trend.Shown) continue;
      const TToolPoints points{c.XOfDate(trend.Date1), c.YOfValue(trend.Value1),
                               c.XOfDate(trend.Date2), c.YOfValue(trend.Value2)};
      if (!NearLine(points, x, y)) continue;
      // Name and trend are made current before the callback and HideTrendLine, neither of which is
      // told which trend was hit.
      c.SetActiveName(n);
      c.NameItems[n].Items.CurrentTrend = t;
      if (screen_.OnTrendPicked) screen_.OnTrendPicked();
      c.HideTrendLine();
      s_.Points = points;
      s_.TrendTool = true;
      TrendFit();
      TrendStatus();
      if (screen_.OnTrendEditStart) screen_.OnTrendEditStart();
      return true;
    }
  }
  return false;
}

// --- Mouse-move ---

void TScreenTools::MouseMove(int x, int y) {
  s_.ChartUnderMouse = ChartAt(screen_, x, y);
  // The nearby border is looked up afresh on each move, but not during a border drag, so the drag
  // keeps its border when the pointer passes another. With a border at row 200, rows 196 to 204
  // count as near.
  if (!s_.BorderDrag && !screen_.Settings().Quarters) {
    s_.DragBorder = 0;
    for (int i = 1; i <= screen_.SafeCount() && s_.DragBorder == 0; ++i)
      if (std::abs(y - screen_.BottomPx[i]) < 5) s_.DragBorder = i;
  }
  const bool dragging = s_.ObjectGrabbed || s_.ChangeGrabbed || s_.FindGrabbed || s_.TrendGrabbed ||
                        s_.TextDrag || s_.HeaderDrag || s_.MagnifyDrag || s_.SelectDatesDrag ||
                        s_.SplitXDrag || s_.SplitYDrag || s_.BorderDrag;
  // Hovering is suspended during a drag so that the cursor stays as it was at the press; MoveFind
  // reads it to know which hair is held.
  if (!dragging) HoverCursor(x, y);
  // Once set, this holds until the next press, even if the mouse returns to where it began; Click
  // then ignores the release.
  if (dragging && (x != s_.LastX || y != s_.LastY)) s_.Dragged = true;

  if (s_.ObjectGrabbed) MoveObject(x, y);
  // These three run with or without a grab: when nothing is held they set the hover cursor, which
  // HoverCursor leaves alone while a tool is active.
  if (s_.FindTool) MoveFind(x, y);
  if (s_.ChangeTool) MoveChangeOrTrend(x, y, false);
  if (s_.TrendTool) MoveChangeOrTrend(x, y, true);
  // Just the dotted box follows the mouse; the text's anchor changes on release, in EndTextDrag.
  if (s_.TextDrag && !s_.Typing) {
    s_.DragX = x;
    s_.DragY = y;
  }
  if (s_.HeaderDrag) {
    s_.DragX = x;
    s_.DragY = y;
    if (x != s_.LastX || y != s_.LastY) s_.HeaderMoved = true;
  }
  if (s_.MagnifyDrag) {
    const TCanvasRect p = Plot();
    s_.DragX = KeepInside(x, p.Left, p.Right);
    s_.DragY = KeepInside(y, p.Top, p.Bottom);
  }
  if (s_.SelectDatesDrag) s_.DragX = KeepInside(x, Plot().Left, Plot().Right);
  if (s_.BorderDrag) MoveBorder(y);
  if (s_.SplitXDrag || s_.SplitYDrag) MoveSplit(x, y);
  // Last, so that a header button can overrule the cursor HoverCursor has just set.
  if (!dragging) HoverButtons(x, y);
}

// Chooses the cursor that MouseDown will act on. A waiting tool comes before the split lines and
// borders, and shows its cursor over the selected chart alone.
void TScreenTools::HoverCursor(int x, int y) {
  if (AnyToolActive()) return;
  const bool overSelected = s_.ChartUnderMouse == screen_.SafeSelected();
  if (s_.MagnifyTool) {
    s_.Cursor = overSelected ? TScreenCursor::Cross : TScreenCursor::Default;
  } else if (s_.SelectDatesTool) {
    s_.Cursor = overSelected ? TScreenCursor::HSplit : TScreenCursor::Default;
  } else if (s_.TextTool && !s_.Typing) {
    s_.Cursor = overSelected ? TScreenCursor::IBeam : TScreenCursor::Default;
  } else if (screen_.Settings().Quarters) {
    // The horizontal split is tested first, so it wins where the two lines cross.
    s_.Cursor = std::abs(y - screen_.SplitY) <= 4   ? TScreenCursor::VSplit
                : std::abs(x - screen_.SplitX) <= 4 ? TScreenCursor::HSplit
                                                    : TScreenCursor::Default;
  } else {
    s_.Cursor = TScreenCursor::Default;
    // Stops before the last chart, whose bottom edge is no border between charts. Near a border
    // the upper chart counts as the one under the mouse, even a few rows below it.
    for (int i = 1; i < screen_.SafeCount(); ++i) {
      if (std::abs(y - screen_.BottomPx[i]) > 4) continue;
      s_.Cursor = TScreenCursor::VSplit;
      s_.ChartUnderMouse = i;
      s_.DragBorder = i;
      break;
    }
  }
}

void TScreenTools::HoverButtons(int x, int y) {
  s_.DeleteMode = s_.MinimiseMode = s_.MaximiseMode = false;
  for (int i = 1; i <= screen_.SafeCount(); ++i) {
    const TPlotHeader& header = screen_.Chart(i).Header;
    if (!ShowsButtons(header)) continue;
    s_.DeleteMode = s_.DeleteMode || header.IsOnCloseButton(x, y);
    s_.MinimiseMode = s_.MinimiseMode || header.IsOnMinimiseButton(x, y);
    s_.MaximiseMode = s_.MaximiseMode || header.IsOnMaximiseButton(x, y);
  }
  // The default cursor keeps a press on a button close to a border from starting a border drag.
  if (s_.DeleteMode || s_.MinimiseMode || s_.MaximiseMode) s_.Cursor = TScreenCursor::Default;
}

void TScreenTools::MoveObject(int x, int y) {
  const TCanvasRect p = Plot();
  // The pointer is held inside the plot before the shift is taken, and the held position is
  // stored. With the right edge at 500, moving from 490 to 530 shifts by 10, and coming back to
  // 495 shifts by -5 at once.
  x = KeepInside(x, p.Left, p.Right);
  y = KeepInside(y, p.Top, p.Bottom);
  s_.Points = DragPoints(s_.Points, s_.Grab, x - s_.LastX, y - s_.LastY, p);
  const TObject kind = ActiveObject();
  SetObjectPoints(kind);
  ObjectStatus(kind);
  s_.LastX = x;
  s_.LastY = y;
}

void TScreenTools::MoveFind(int x, int y) {
  const int selected = screen_.SafeSelected();
  const TCanvasRect p = Plot();
  if (!s_.FindGrabbed) {
    // Only the selected chart's hairs can be taken hold of.
    if (s_.ChartUnderMouse != selected) return;
    if (std::abs(x - s_.CrossX[selected]) <= 4)
      s_.Cursor = TScreenCursor::HSplit;
    else if (!s_.SnapToSeries && std::abs(y - s_.CrossY[selected]) <= 4)
      s_.Cursor = TScreenCursor::VSplit;
    else
      s_.Cursor = TScreenCursor::Default;
    return;
  }
  if (s_.Cursor == TScreenCursor::HSplit)
    PlaceCrossHairs(s_.CrossX[selected] + x - s_.LastX);
  else
    s_.CrossY[selected] = KeepInside(s_.CrossY[selected] + y - s_.LastY, p.Top, p.Bottom);
  s_.LastX = x;
  s_.LastY = y;
  FindStatus();
}

void TScreenTools::MoveChangeOrTrend(int x, int y, bool trend) {
  const bool grabbed = trend ? s_.TrendGrabbed : s_.ChangeGrabbed;
  if (!grabbed) {
    // Closeness counts sideways only, so an end can be announced at any height in the chart.
    const bool nearEnd = std::abs(x - s_.Points.X1) <= 4 || std::abs(x - s_.Points.X2) <= 4;
    s_.Cursor = nearEnd ? TScreenCursor::HSplit : TScreenCursor::Default;
    return;
  }
  const TCanvasRect p = Plot();
  x = KeepInside(x, p.Left, p.Right);
  // The vertical shift is zero, so the mouse moves these ends through time and not in value.
  s_.Points = DragPoints(s_.Points, s_.Grab, x - s_.LastX, 0, p);
  if (trend) {
    TrendFit();
    TrendStatus();
  } else {
    SnapChangeEnds();
    ChangeStatus();
  }
  s_.LastX = x;
  s_.LastY = y;
}

void TScreenTools::MoveBorder(int y) {
  const int count = screen_.SafeCount();
  const int border = s_.DragBorder;
  // MouseMove also finds the last chart's bottom edge; it is turned away here, as it cannot be
  // dragged.
  if (border < 1 || border >= count) return;
  const int header = HeaderRoom(screen_);
  const int height = screen_.LaidOutHeight;
  // The dragged border is limited first and its neighbours are then pushed, with the tallest
  // header as the room each chart keeps.
  screen_.BottomPx[border] = BorderLimit(y, border, count, height, header);
  PushBorders(screen_.BottomPx, border, count, header);
  TakeBorderPercentages();
  screen_.UpdateScreen();
}

void TScreenTools::TakeBorderPercentages() {
  // Without a laid-out height there is nothing to divide by, so the old percentages stay.
  // Otherwise a border at row 150 of 600 is stored as 25 percent.
  if (screen_.LaidOutHeight <= 0) return;
  for (int i = 1; i < screen_.SafeCount(); ++i)
    screen_.SetChartBottomPercent(i, 100.0 * screen_.BottomPx[i] / screen_.LaidOutHeight);
}

// Keeps the split both as a pixel and as a percentage of the screen: column 300 of 1200 becomes
// 25. The floor of 1 avoids dividing by zero before a layout.
void TScreenTools::MoveSplit(int x, int y) {
  TScreenSettings& settings = screen_.MutableSettings();
  if (s_.SplitYDrag) {
    screen_.SplitY = KeepInside(y, 0, screen_.LaidOutHeight);
    settings.YPercent = 100.0 * screen_.SplitY / std::max(screen_.LaidOutHeight, 1);
  }
  if (s_.SplitXDrag) {
    screen_.SplitX = KeepInside(x, 0, screen_.LaidOutWidth);
    settings.XPercent = 100.0 * screen_.SplitX / std::max(screen_.LaidOutWidth, 1);
  }
  screen_.UpdateScreen();
}

// --- Mouse-up, click and double-click ---

void TScreenTools::MouseUp() {
  if (s_.TextDrag && !s_.Typing && (s_.DragX != s_.LastX || s_.DragY != s_.LastY)) EndTextDrag();
  if (s_.HeaderDrag && s_.HeaderMoved) EndHeaderDrag();
  // A zoom needs both a width and a height; a rectangle without either is dropped.
  if (s_.MagnifyDrag && s_.DragX != s_.StartX && s_.DragY != s_.StartY) EndZoom();
  if (s_.SelectDatesDrag && s_.DragX != s_.StartX) EndDateSelection();
  if (s_.SplitXDrag || s_.SplitYDrag) {
    TScreenSettings& settings = screen_.MutableSettings();
    settings.XPercent = 100.0 * screen_.SplitX / std::max(screen_.LaidOutWidth, 1);
    settings.YPercent = 100.0 * screen_.SplitY / std::max(screen_.LaidOutHeight, 1);
    screen_.UpdateScreen();
  }
  if (s_.BorderDrag) {
    TakeBorderPercentages();
    screen_.UpdateScreen();
  }
  // DoubleClick sets TextDrag when it opens the edit, and the flag must outlast this release while
  // the text is being typed.
  if (!s_.Typing) s_.TextDrag = false;
  s_.ObjectGrabbed = s_.ChangeGrabbed = s_.FindGrabbed = s_.TrendGrabbed = false;
  s_.MagnifyDrag = s_.SelectDatesDrag = s_.SplitXDrag = s_.SplitYDrag = false;
  s_.BorderDrag = s_.HeaderDrag = s_.DoubleClicked = false;
}

void TScreenTools::EndTextDrag() {
  TChartData& c = Chart();
  // Guards against an index that names no text, such as 0 for a new one.
  if (!c.Texts.Holds(textIndex_)) return;
  c.SetCurrentText(textIndex_);
  // The text is erased before its anchor changes, while the anchor still gives its old place.
  c.EraseText();
  TTextData& text = c.Texts[textIndex_];
  const TAnchor moved = MoveTextAnchor({text.AnchorDate, text.AnchorValue}, s_.DragX, s_.DragY,
                                       s_.LastX, s_.LastY, c.Frame());
  text.AnchorDate = moved.Date;
  text.AnchorValue = moved.Value;
  text.Fixed = true;
  text.Shown = true;
  c.ClearAndPaint();
  Display();
}

void TScreenTools::EndHeaderDrag() {
  const int selected = screen_.SafeSelected();
  const int target = ChartAt(screen_, s_.DragX, s_.DragY);
  if (target == selected) return;
  // Read before the swap, since afterwards this slot holds the other chart.
  const int kind = screen_.Chart(selected).Settings().ChartKind;
  screen_.SwapCharts(selected, target);
  screen_.LayoutCharts();
  screen_.Chart(selected).ClearAndPaint();
  screen_.Chart(target).ClearAndPaint();
  // The selection follows the dragged chart to its new slot.
  screen_.SetActiveChart(target);
  if (screen_.OnChartSelected) screen_.OnChartSelected(kind);
  Display();
}

void TScreenTools::EndZoom() {
  if (screen_.OnZoomStart) screen_.OnZoomStart();
  TChartData& c = Chart();
  // Both ranges are worked out from the frame before any scale is changed; a new value range set
  // in between could spoil the conversion.
  const TRange dates = ZoomDates(s_.StartX, s_.DragX, c.Frame());
  const TRange values = ZoomValues(s_.StartY, s_.DragY, c.Frame());
  c.SetValueTop(values.High);
  c.SetValueBottom(values.Low);
  c.SetStandardRange(1);
  ApplyDateRange(dates.Low, dates.High);
}

void TScreenTools::EndDateSelection() {
  if (screen_.OnZoomStart) screen_.OnZoomStart();
  // Unlike a zoom, this leaves the value scale as it was.
  const TRange dates = ZoomDates(s_.StartX, s_.DragX, Chart().Frame());
  ApplyDateRange(dates.Low, dates.High);
}

void TScreenTools::ApplyDateRange(double from, double to) {
  TChartData& c = Chart();
  c.SetDateTo(to);
  c.SetDateFrom(from);
  c.SetDateMode(kDatesChosen);
  c.RestackTexts();
  c.ClearAndPaint();
  // Mind the order here: the end of the range goes first, then the start, the reverse of this
  // method's own parameters.
  screen_.SyncLockedDateScales(to, from);
  Display();
  if (screen_.OnZoomDone) screen_.OnZoomDone();
}

void TScreenTools::Display() { screen_.RefreshScreen(); }

// Header buttons come first, by the modes HoverButtons last set. Deleting is left wholly to the
// callback, while minimising is done here and then reported.
void TScreenTools::Click() {
  const int under = s_.ChartUnderMouse;
  if (s_.DeleteMode) {
    if (screen_.OnDeleteChart) screen_.OnDeleteChart(under);
    return;
  }
  if (s_.MinimiseMode) {
    screen_.MinimiseChart(under);
    if (screen_.OnChartMinimised) screen_.OnChartMinimised(under);
    return;
  }
  if (s_.MaximiseMode) {
    screen_.MaximiseChart(under);
    return;
  }
  // The click that follows a drag is ignored, so a drag does not also change the selected chart.
  if (AnyToolActive() || s_.MagnifyTool || s_.SelectDatesTool || s_.TextTool || s_.Dragged) return;
  if (s_.Cursor != TScreenCursor::Default || screen_.SafeCount() < 2) return;
  // The kind of the chart being left is read before the selection changes, and that is what the
  // callback receives.
  const int kind = screen_.SelectedChart().Settings().ChartKind;
  screen_.SetActiveChart(under);
  if (screen_.OnChartSelected) screen_.OnChartSelected(kind);
}

void TScreenTools::DoubleClick() {
  s_.DoubleClicked = true;
  // Ctrl and the position come from the last left or middle press, as this event brings neither.
  if (!s_.CtrlDown) return;
  // Ctrl with a double-click on a split line puts that line back in the middle.
  if (!AnyToolActive() && !s_.SelectDatesTool && screen_.Settings().Quarters) {
    TScreenSettings& settings = screen_.MutableSettings();
    if (s_.Cursor == TScreenCursor::HSplit) {
      settings.XPercent = 50;
      screen_.UpdateScreen();
    } else if (s_.Cursor == TScreenCursor::VSplit) {
      settings.YPercent = 50;
      screen_.UpdateScreen();
    }
  }
  if (const int i = TextAt(s_.MouseX, s_.MouseY)) {
    textIndex_ = i;
    s_.TextDrag = true;
    OpenEditOnText();
  }
}

void TScreenTools::OpenEditOnText() {
  TChartData& c = Chart();
  const TTextData& text = c.Texts[textIndex_];
  edit_.Shown = true;
  // The caption is copied into the edit before the text is erased from the chart.
  edit_.Text = text.Caption;
  edit_.FontSize = screen_.FontSize;
  edit_.Height = s_.TextHeight + 6;
  edit_.Width = std::max(s_.TextWidth + 6, 120);
  // Shifts the edit left if it would pass the plot's right edge: for a text at 480, a width of 120
  // and an edge at 500, it starts at 380 and not 478.
  edit_.X = std::min(s_.TextX - 2, c.Settings().PlotRight - edit_.Width);
  edit_.Y = s_.TextY - 2;
  c.SetCurrentText(textIndex_);
  c.EraseText();
  s_.Typing = true;
  s_.TextTool = true;
  if (screen_.OnTextEditStart) screen_.OnTextEditStart();
}

// --- The overlay ---

TOverlay TScreenTools::Overlay() {
  TOverlay overlay;
  const TCanvasRect screen{0, 0, screen_.LaidOutWidth, screen_.LaidOutHeight};
  const TCanvasRect clip = PlotClip();
  const TToolPoints& p = s_.Points;
  if (AnyObjectTool() || s_.ChangeTool || s_.TrendTool) {
    overlay.Add(TOverlayKind::Segment, p.X1, p.Y1, p.X2, p.Y2, clip);
    overlay.AddHandle(p.X1, p.Y1, ReachOfHandles(), clip);
    overlay.AddHandle(p.X2, p.Y2, ReachOfHandles(), clip);
    if (AnyObjectTool()) AddSetOverlay(overlay, ActiveObject());
  }
  if (s_.FindTool) AddCrossHairs(overlay);
  if (s_.TextDrag && !s_.Typing) {
    // Last is the press point and Drag the pointer, so their difference moves the box kept by
    // TextAt.
    const int dx = s_.DragX - s_.LastX, dy = s_.DragY - s_.LastY;
    overlay.Add(TOverlayKind::DottedRect, s_.TextX + dx, s_.TextY + dy,
                s_.TextX + s_.TextWidth + dx, s_.TextY + s_.TextHeight + dy, clip);
  }
  if (s_.HeaderDrag && s_.HeaderMoved) {
    const TPlotHeader& box = Chart().Header;
    const int dx = s_.DragX - s_.LastX, dy = s_.DragY - s_.LastY;
    overlay.Add(TOverlayKind::DottedRect, box.Left + dx, box.Top + dy,
                box.Left + box.Width - 1 + dx, box.Top + box.BoxHeight - 1 + dy, screen);
  }
  if (s_.MagnifyDrag)
    overlay.Add(TOverlayKind::DottedRect, s_.StartX, s_.StartY, s_.DragX, s_.DragY, clip);
  if (s_.SelectDatesDrag) {
    const TCanvasRect plot = Plot();
    overlay.Add(TOverlayKind::Dotted, s_.DragX, plot.Top, s_.DragX, plot.Bottom, clip);
  }
  // The range check protects the lookup of the border's row.
  if (s_.BorderDrag && s_.DragBorder >= 1 && s_.DragBorder <= TScreenData::kCharts) {
    const int row = screen_.BottomPx[s_.DragBorder];
    overlay.Add(TOverlayKind::Dotted, 0, row, screen.Right, row, screen);
  }
  if (s_.SplitXDrag)
    overlay.Add(TOverlayKind::Dotted, screen_.SplitX, 0, screen_.SplitX, screen.Bottom, screen);
  if (s_.SplitYDrag)
    overlay.Add(TOverlayKind::Dotted, 0, screen_.SplitY, screen.Right, screen_.SplitY, screen);
  return overlay;
}

void TScreenTools::AddSetOverlay(TOverlay& overlay, TObject kind) {
  const TToolPoints& p = s_.Points;
  const TCanvasRect clip = PlotClip();
  const TCanvasRect r = Plot();
  const TPixelSegment base{p.X1, p.Y1, p.X2, p.Y2};
  const TPlotRect plot{r.Left, r.Top, r.Right, r.Bottom};
  // A line that has no segment to show comes back empty and is left out.
  auto add = [&](const std::optional<TPixelSegment>& line) {
    if (line) overlay.Add(TOverlayKind::Segment, line->X1, line->Y1, line->X2, line->Y2, clip);
  };
  switch (kind) {
    case TObject::Line:
      // A single line is fully drawn by the segment and handles Overlay has already added.
      break;
    case TObject::Fibonacci:
      if (s_.FibKind == 1) {
        // Arcs are centred on the second end, with radii as percentages of the base line's length:
        // 200 pixels give 76, 100 and 124. Rows count downwards, so a first end above the second
        // gives the upper half.
        const double distance = std::hypot(p.X2 - p.X1, p.Y2 - p.Y1);
        const TArcHalf half = p.Y1 < p.Y2 ? TArcHalf::Upper : TArcHalf::Lower;
        for (double r : {38.2, 50.0, 61.8})
          overlay.AddArc(p.X2, p.Y2, static_cast<int>(std::nearbyint(distance * r / 100)), half,
                         clip);
      } else if (s_.FibKind == 2) {
        for (double r : {38.2, 50.0, 61.8}) add(FanLineEnd(base, r, plot));
      } else {
        for (double r : {0.0, 38.2, 50.0, 61.8, 100.0}) add(RetracementLevel(base, r, plot));
      }
      break;
    case TObject::Gann:
      // The factor 1 is absent; the base line itself is already in the overlay.
      for (double m : {8.0, 4.0, 3.0, 2.0, 1 / 8.0, 1 / 4.0, 1 / 3.0, 1 / 2.0})
        add(GannLineEnd(base, m, plot));
      break;
    case TObject::Speed:
      for (double r : {33.3, 66.7}) add(FanLineEnd(base, r, plot));
      break;
  }
}

void TScreenTools::AddCrossHairs(TOverlay& overlay) {
  for (int i = 1; i <= screen_.SafeCount(); ++i) {
    const TChartSettings& c = screen_.Chart(i).Settings();
    if (!c.Drawable) continue;
    // One pixel is added on the right and bottom so that a hair on the plot's last column or row
    // is still inside the clip.
    const TCanvasRect clip{c.PlotLeft, c.PlotTop, c.PlotRight + 1, c.PlotBottom + 1};
    overlay.Add(TOverlayKind::Dotted, s_.CrossX[i], c.PlotTop, s_.CrossX[i], c.PlotBottom, clip);
    overlay.Add(TOverlayKind::Dotted, c.PlotLeft, s_.CrossY[i], c.PlotRight, s_.CrossY[i], clip);
  }
}

}  // namespace tw
