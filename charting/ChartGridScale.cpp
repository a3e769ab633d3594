/*
 * Draws one axis of a chart, either as a scale with ticks and labels around the plot or as grid
 * lines across it. DrawWith prepares the canvas and keeps the pen colour in colour_, then hands
 * over to the value or date routines. These first choose a step that suits the range and the room
 * for text, then walk the ticks and draw them one by one. The chosen step is stored in Step, or in
 * DayStep, MonthStep and YearStep, and the tick walkers read it there, so the choice must come
 * before the walk.
 */
#include "charting/ChartGridScale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/DateSerial.h"
#include "charting/ChartColours.h"
#include "charting/PixelPosition.h"
#include "settings/ChartDefaults.h"

namespace tw {

namespace {

int Round(double position) { return PixelOf(position).value_or(0); }

// Day serial of a four-digit year. Serials repeat every 400 years, which
// reaches the years before the two-digit window (a 10-year step's first
// tick for a range starting in 1950 is 1941).
double SerialOfDate(int day, int month, int fullYear) {
  // For 1941 sinceBase is 41. Below YearPivot it is passed on as 441, and 146097 days, the length
  // of 400 Gregorian years, are taken off the result.
  const int sinceBase = fullYear - 1900;
  if (sinceBase < YearPivot) return DMYToSerial(day, month, sinceBase + 400) - 146097;
  return DMYToSerial(day, month, sinceBase);
}

int DaysInMonth(int month, int fullYear) {
  // Counts down from 31 and stops at 29, since 28 is valid in every month and needs no test.
  for (int day = 31; day > 28; --day)
    if (IsValidDay(day, month, ((fullYear % 100) + 100) % 100)) return day;
  return 28;
}

struct TDayMonthYear {
  int Day, Month, Year;  // Year in four digits
};

// The century is found from the serial itself, not through the two-digit
// window, so ticks keep moving forwards across its edges (2049 to 2050).
TDayMonthYear SplitDate(double serial) {
  TDayMonthYear d{};
  int twoDigitYear = 0;
  SerialToDMY(serial, d.Day, d.Month, twoDigitYear);
  // The time of day is dropped, because the candidates below are whole days and would not equal a
  // serial with a fraction. If no century matches, the year from FullYear stands.
  const double day = std::floor(serial);
  d.Year = FullYear(twoDigitYear);
  for (int century = 1800; century <= 2100; century += 100)
    if (SerialOfDate(d.Day, d.Month, century + twoDigitYear) == day)
      d.Year = century + twoDigitYear;
  return d;
}

// First member of the group of step numbers that holds value, counting from 1: month 5 in steps of
// 3 gives 3 * 2 - 3 + 1 = 4, April. The result is never above value, so the tick walk starts at or
// before the range.
int GroupStart(int value, int step) {
  return step * static_cast<int>(std::ceil(double(value) / step)) - step + 1;
}

}  // namespace

TChartGridScale::TChartGridScale(int orientation, bool scaleMode)
    : orientation_(orientation), scaleMode_(scaleMode) {
  SetMode(scaleMode);
}

// Resets LineColour and LineStyle from the defaults, so a caller that wants other ones must set
// them after this call.
void TChartGridScale::SetMode(bool scaleMode) {
  scaleMode_ = scaleMode;
  if (scaleMode) {
    LineColour = ChartColours(ChartDefaults.ScaleColor);
    LineStyle = kGridSolid;
  } else {
    LineColour = ChartColours(ChartDefaults.GridColor);
    LineStyle = ChartDefaults.GridStyle == 1 ? kGridPenDots : kGridDottedSquares;
  }
}

void TChartGridScale::Draw() { DrawWith(LineColour); }
void TChartGridScale::Erase() { DrawWith(Frame.BackColour); }

void TChartGridScale::DrawWith(int32_t colour) {
  ICanvas* canvas = Frame.Canvas;
  if (!canvas) return;
  // Kept because the grid routines change the pen and brush for their own lines and need this
  // colour to put the pen back.
  colour_ = colour;
  canvas->SetBrush(Frame.BackColour);
  canvas->SetFontSize(FontSize);
  canvas->SetTextColour(LineColour);
  canvas->SetPen(colour, Frame.LineThickness, psSolid);
  if (orientation_ == kValueAxis) {
    DrawValueAxis();
  } else {
    // With the date scale hidden, DrawOneLineDates draws at most the line under the plot. Grid
    // lines for label style 0 still come from DrawTwoLineDates, so both may run in one pass.
    if (!DateScaleShown || DateLabelStyle == 1) DrawOneLineDates();
    if (DateLabelStyle == 0) DrawTwoLineDates();
  }
  canvas->SetPen(colour, 1, psSolid);
}

// --- Value axis ---

double TChartGridScale::ChooseValueStep() {
  const double top = Frame.ValueTop, bottom = Frame.ValueBottom;
  const bool log = Frame.LogAxis();
  int height = Frame.PlotBottom - Frame.PlotTop;
  if (height <= 0) height = 1;
  const int textHeight = std::max(1, Frame.Canvas ? Frame.Canvas->TextHeight("123") : 1);
  double span = log ? std::log(top) - std::log(bottom) : top - bottom;
  // span serves only as a divisor below, and an equal or reversed range must not make it 0 or
  // negative.
  if (!(span > 0)) span = 1;
  // The least distance in value between two labels. A range of 0 to 100 on 200 pixels with text 12
  // high has room for 200 * 0.4 / 12 = 6.67 labels, so 15 per label.
  const double perLabel = (top - bottom) / (height * (log ? 0.3 : 0.4) / textHeight);

  Step = 0.001;
  for (int power = -3; power <= 10; ++power) {
    for (double factor : {1.0, 2.0, 5.0}) {
      // Candidates run 0.001, 0.002, 0.005, 0.01 and so on. The largest one not above perLabel is
      // kept: for 15 that is 10, and 20 ends the search.
      const double candidate = factor * std::pow(10.0, power);
      if (candidate <= perLabel) {
        Step = candidate;
        continue;
      }
      // Keeps the step shorter than the range. On a log axis this also keeps top - Step above the
      // bottom value, so that its logarithm exists.
      if (top - bottom - 0.001 < Step) Step = top - bottom - 0.001;
      const double pixels =
          log ? (std::log(top) - std::log(top - Step)) / span * height : Step / span * height;
      // Equal steps lie closest together at the top of a log axis, so the distance was measured
      // there. Under 8 pixels, the candidate just refused as too large is taken after all.
      if (pixels < 8) Step = candidate;
      return Step;
    }
  }
  return Step;
}

bool TChartGridScale::ChooseValueTicks() {
  const double top = Frame.ValueTop, bottom = Frame.ValueBottom;
  if (!Frame.Drawable || top == bottom || !Frame.Canvas) return false;
  ChooseValueStep();
  // Besides filling Step, this turns down a range of more than 100 steps, which keeps the tick
  // loops short. It must succeed before ForEachValueTick runs, as that divides by Step.
  return Step > 0 && (top - bottom) / Step <= 100;
}

void TChartGridScale::DrawValueAxis() {
  if (!ChooseValueTicks()) return;
  if (scaleMode_) {
    // ScalePosition 0 means the left side only, 1 the right side only, and other values both.
    if (ScalePosition != 1)
      Frame.Canvas->Line(Frame.PlotLeft, Frame.PlotTop, Frame.PlotLeft, Frame.PlotBottom);
    if (ScalePosition != 0)
      Frame.Canvas->Line(Frame.PlotRight, Frame.PlotTop, Frame.PlotRight, Frame.PlotBottom);
  }
  ForEachValueTick([this](double v, double spacing) { ValueTick(v, spacing); });
}

// Calls tick with each value to mark and the spacing it belongs to. Drawing and measuring share
// this walk, so the room set aside matches the labels drawn.
template <class Tick>
void TChartGridScale::ForEachValueTick(Tick tick) {
  const double top = Frame.ValueTop, bottom = Frame.ValueBottom;
  if (Frame.LogAxis() && std::trunc(bottom / Step) < 2) LogSubTicks(tick);
  double first = std::trunc(bottom / Step);
  // trunc rounds towards 0, so a negative bottom needs one step more: -25 with Step 10 gives -2,
  // then -3. The tick at -30 fails WithinRange and -20 is the first one passed on.
  if (bottom < 0) first -= 1;
  for (double k = first;; k += 1) {
    // Multiplied afresh from k rather than summed, so rounding errors do not build up along the
    // axis.
    const double v = k * Step;
    if (v > top + 0.0005) break;
    if (WithinRange(v)) tick(v, Step);
  }
}

// Extra ticks below the first step on a log axis, where the low values are
// spread out: n per step, leaving out the last before each step.
template <class Tick>
void TChartGridScale::LogSubTicks(Tick tick) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, Step);
  // A step of 20 is split into four parts of 5, a step of 10 into five parts of 2. With bottom 1
  // and Step 10 the extra ticks are 2, 4 and 6; 8 is left out as too near to 10.
  const int n = std::find(text, result.ptr, '2') != result.ptr ? 4 : 5;
  const double part = Step / n;
  // The first multiple of Step above the bottom, where the main walk takes over. Stopping short of
  // it avoids marking that value twice.
  const double end = (std::trunc(Frame.ValueBottom / Step) + 1) * Step;
  for (double k = std::floor((Frame.ValueBottom - 0.00001) / part) + 1;; k += 1) {
    double v = k * part;
    if (v >= end || v > Frame.ValueTop) break;
    if (std::fabs(v) <= 10000) {
      const double scale = std::fabs(v) > 32 ? 100 : 1000;
      // Only v is rounded while k goes on counting, so the rounding is not carried into later
      // ticks.
      v = std::nearbyint(v * scale) / scale;
    }
    if (std::fmod(k, n) < n - 1 && WithinRange(v)) tick(v, part);
  }
}

// A billionth of the range, so that a tick meant for the very edge is not lost when k * Step
// misses it by a rounding error.
double TChartGridScale::Tolerance() const { return (Frame.ValueTop - Frame.ValueBottom) * 1e-9; }

bool TChartGridScale::WithinRange(double v) const {
  return v >= Frame.ValueBottom - Tolerance() && v <= Frame.ValueTop + Tolerance();
}

// Width in pixels needed beside the plot for the value labels, or 0 when none can be placed. The
// tick length and the gaps of 3 and 2 repeat those in ValueLabel and must change together with
// them. The canvas is left with this scale's font size.
int TChartGridScale::ValueLabelRoom(bool right) {
  if (!ChooseValueTicks()) return 0;
  ICanvas& canvas = *Frame.Canvas;
  canvas.SetFontSize(FontSize);
  int widest = 0;
  ForEachValueTick([&](double v, double spacing) {
    if (!Frame.UprightPixel(v)) return;
    widest = std::max(widest, canvas.TextWidth(ValueLabelText(v, spacing, right)));
  });
  const int tick = FontSize / 2 + 1;
  return widest == 0 ? 0 : tick + (right ? 3 : 2) + widest;
}

void TChartGridScale::ValueTick(double v, double spacing) {
  const double top = Frame.ValueTop, bottom = Frame.ValueBottom;
  const bool atBottom = std::fabs(v - bottom) <= Tolerance();
  // The grid has no line at the bottom value, since that one would run along the edge of the plot.
  if (!scaleMode_ && atBottom) return;
  const TPixel upright = Frame.UprightPixel(v);
  if (!upright) return;
  const int row = Frame.Mirrored(*upright);

  ICanvas& canvas = *Frame.Canvas;
  // A tick within a thousandth of the range of BasisLabel counts as the basis. The scale draws it
  // across the whole plot and the grid leaves it out, so the two do not draw over each other.
  const bool onBasis = std::fabs(BasisLabel - v) < (top - bottom) / 1000;
  if (scaleMode_) {
    if (onBasis) canvas.Line(Frame.PlotLeft, row, Frame.PlotRight, row);
    const int labelled = FontSize / 2 + 1;
    const bool left = ScalePosition != 1, right = ScalePosition != 0;
    // A side with labels gets a tick that grows with the font, 5 pixels at size 8; a side without
    // gets a stub of 2.
    const int leftLength = left ? labelled : 2, rightLength = right ? labelled : 2;
    canvas.Line(Frame.PlotLeft - leftLength, row, Frame.PlotLeft, row);
    canvas.Line(Frame.PlotRight + 1, row, Frame.PlotRight + rightLength + 1, row);
    if (left) ValueLabel(v, spacing, row, false);
    if (right) ValueLabel(v, spacing, row, true);
    return;
  }
  if (onBasis) return;
  if (LineStyle == kGridDottedSquares) {
    DottedSquares(Frame.PlotLeft + 4, row, Frame.PlotRight, row);
    return;
  }
  canvas.SetPen(colour_, 1, LineStyle == kGridPenDots ? psDot : psSolid);
  canvas.SetClearBrush();
  // A thick line is built from one-pixel lines stacked upwards from the row. The brush and pen are
  // put back afterwards because the next tick expects them as DrawWith set them.
  for (int i = 0; i < Frame.LineThickness; ++i)
    canvas.Line(Frame.PlotLeft + 4, row - i, Frame.PlotRight, row - i);
  canvas.SetBrush(Frame.BackColour);
  canvas.SetPen(colour_, Frame.LineThickness, psSolid);
}

// Large values are labelled in thousands or millions; the decimals follow
// the spacing of the ticks in those same units, so that neighbouring
// labels never read alike. Labels on the right start at their tick, so
// they lose their leading blanks.
std::string TChartGridScale::ValueLabelText(double v, double spacing, bool right) const {
  const double unit = Frame.ValueTop > 99999999 ? 1000000 : Frame.ValueTop > 99999 ? 1000 : 1;
  const double shown = v / unit, apart = spacing / unit;
  // With a top of 250000 the unit is 1000. Ticks 500 apart are then 0.5 units apart and get one
  // decimal, so 150500 reads 150.5 and not the same as a neighbour.
  const int decimals = apart < 0.01 ? 3 : apart < 0.1 ? 2 : apart < 1 ? 1 : 0;
  char text[48];
  // A negative zero compares equal to 0 and is replaced, so it prints without a minus sign.
  std::snprintf(text, sizeof text, "%5.*f", decimals, shown == 0 ? 0.0 : shown);
  std::string label = text;
  if (right) label.erase(0, std::min(label.find_first_not_of(' '), label.size()));
  return label;
}

void TChartGridScale::ValueLabel(double v, double spacing, int row, bool right) {
  const std::string label = ValueLabelText(v, spacing, right);
  ICanvas& canvas = *Frame.Canvas;
  const int y = row - canvas.TextHeight("123") / 2;
  const int tick = FontSize / 2 + 1;
  if (right)
    canvas.TextOut(Frame.PlotRight + tick + 3, y, label);
  else
    canvas.TextOut(Frame.PlotLeft - tick - 2 - canvas.TextWidth(label), y, label);
}

// --- Date axis ---

void TChartGridScale::ChooseDateStep(uint8_t labelStyle) {
  ICanvas& canvas = *Frame.Canvas;
  const double span = Frame.DateTo - Frame.DateFrom;
  const double width = Frame.PlotRight - Frame.PlotLeft;
  const int sample = labelStyle == 1 ? canvas.TextWidth("29Dec09") + 3 : canvas.TextWidth("2006 ");
  // About how many labels fit side by side, less one, and never under 3. A width of 600 with a
  // sample of 40 gives 14.
  int e = static_cast<int>(std::nearbyint(width / std::max(1, sample))) - 1;
  if (e < 3) e = 3;
  DayStep = MonthStep = YearStep = 0;
  struct Rule {
    int within, days, months, years;
  };
  static constexpr Rule kRules[] = {{1, 1, 0, 0},   {2, 2, 0, 0},   {7, 7, 0, 0},
                                    {14, 14, 0, 0}, {31, 0, 1, 0},  {62, 0, 2, 0},
                                    {93, 0, 3, 0},  {124, 0, 4, 0}, {186, 0, 6, 0},
                                    {372, 0, 0, 1}, {744, 0, 0, 2}, {1860, 0, 0, 5}};
  for (const Rule& rule : kRules) {
    if (rule.months == 4 && labelStyle == 1) continue;
    // The first rule that covers the span with e steps wins. For e = 14 and a span of 365 days, 14
    // * 14 = 196 is too short and 31 * 14 = 434 is enough, so ticks are a month apart. Exactly one
    // of the three steps ends up above 0, and NextDateTick relies on that to move forwards.
    if (span < double(rule.within) * e) {
      DayStep = rule.days;
      MonthStep = rule.months;
      YearStep = rule.years;
      return;
    }
  }
  YearStep = 10;
}

// Gives a tick at or before DateFrom; the drawing loops skip what lies outside. Month and year
// steps start on the first day of their group, day steps one step before the range.
double TChartGridScale::FirstDateTick() const {
  TDayMonthYear d = SplitDate(Frame.DateFrom);
  if (MonthStep > 0 || YearStep > 0) d.Day = 1;
  if (YearStep > 0) d.Month = 1;
  if (DayStep > 0) d.Day -= DayStep;
  if (MonthStep > 0) d.Month = GroupStart(d.Month, MonthStep);
  if (YearStep > 0) d.Year = GroupStart(d.Year, YearStep);
  // Borrows from the month before: 3 March 2024 less 7 is day -4, and 29 days of February make it
  // 25 February. One month is enough, as the longest day step is 14.
  if (d.Day <= 0) {
    if (--d.Month <= 0) {
      d.Month += 12;
      --d.Year;
    }
    d.Day += DaysInMonth(d.Month, d.Year);
  }
  d.Day = std::min(d.Day, DaysInMonth(d.Month, d.Year));
  return SerialOfDate(d.Day, d.Month, d.Year);
}

double TChartGridScale::NextDateTick(double tick) const {
  if (DayStep > 0) return tick + DayStep;
  TDayMonthYear d = SplitDate(tick);
  d.Month += MonthStep;
  d.Year += YearStep;
  // One carry is enough, since a month step is at most 6. The month steps also divide 12, so ticks
  // fall in the same months year after year: October plus 3 is 13, January.
  if (d.Month > 12) {
    d.Month -= 12;
    ++d.Year;
  }
  return SerialOfDate(1, d.Month, d.Year);
}

// Unlike XOfDate in the frame, this takes 0 as a real date. It divides by the span, so callers
// first make sure that DateTo is after DateFrom.
int TChartGridScale::DateColumn(double date) const {
  const double span = Frame.DateTo - Frame.DateFrom;
  return Round((date - Frame.DateFrom) / span * (Frame.PlotRight - Frame.PlotLeft) +
               Frame.PlotLeft);
}

void TChartGridScale::DrawOneLineDates() {
  ICanvas& canvas = *Frame.Canvas;
  if (scaleMode_) canvas.Line(Frame.PlotLeft, Frame.PlotBottom, Frame.PlotRight, Frame.PlotBottom);
  if (!DateScaleShown || !(Frame.DateTo > Frame.DateFrom)) return;
  ChooseDateStep(1);
  const int digit = std::max(1, canvas.TextWidth("8"));
  for (double tick = FirstDateTick(); tick <= Frame.DateTo; tick = NextDateTick(tick)) {
    const double next = NextDateTick(tick);
    if (!scaleMode_) {
      DateGridLine(tick);
      continue;
    }
    // Comes before the test for an early tick, so the stretch between DateFrom and the first
    // labelled date gets its small ticks too.
    MinorTicks(tick, next);
    if (tick < Frame.DateFrom) continue;
    const std::string label = SerialToDateText(tick);
    const int width = canvas.TextWidth(label);
    const int left = std::max(2, DateColumn(tick) - width / 2);
    // Counts in digit widths how many characters fit before the right edge and cuts the rest. With
    // PlotRight 500, left 470 and digits 6 wide, (497 - 470) / 6 leaves 4 characters; no room at
    // all gives 0.
    const int fits = std::clamp((Frame.PlotRight - 3 - left) / digit, 0, int(label.size()));
    canvas.TextOut(left, Frame.PlotBottom + 5, std::string_view(label).substr(0, fits));
    // Taken from left and not from the date's column, so the tick stays under the middle of a
    // label that was held at column 2.
    const int centre = left + width / 2;
    canvas.Line(centre, Frame.PlotBottom, centre, Frame.PlotBottom + 7);
    canvas.Line(centre, Frame.PlotTop, centre, Frame.PlotTop - 2);
  }
}

void TChartGridScale::MinorTicks(double tick, double next) {
  double minor = 0;
  if (YearStep >= 5)
    minor = 365;
  else if (YearStep == 2)
    minor = 182.5;
  else if (YearStep == 1 || MonthStep > 1)
    minor = 365.0 / 12;
  else if (DayStep == 14)
    minor = 7;
  else if (DayStep == 2 || DayStep == 7)
    minor = 1;
  // Steps of one day or one month have no smaller ticks.
  if (minor == 0) return;
  ICanvas& canvas = *Frame.Canvas;
  // Minor steps are average lengths and drift from the calendar. Stopping half a step before next
  // keeps the last one from landing beside the main tick: a year in twelfths gets 11, leap year or
  // not.
  for (double date = tick + minor; date <= next - minor / 2; date += minor) {
    if (date < Frame.DateFrom || date > Frame.DateTo) continue;
    const int x = DateColumn(date);
    canvas.Line(x, Frame.PlotBottom, x, Frame.PlotBottom + 4);
    canvas.Line(x, Frame.PlotTop, x, Frame.PlotTop - 1);
  }
}

void TChartGridScale::DateGridLine(double tick) {
  // Dates on either end of the range are left out, as their lines would fall on the sides of the
  // plot.
  if (!(tick > Frame.DateFrom && tick < Frame.DateTo)) return;
  const int x = DateColumn(tick);
  const int bottom = Frame.PlotBottom - 4, top = Frame.PlotTop + Frame.LineThickness - 1;
  if (LineStyle == kGridDottedSquares) {
    DottedSquares(x, top, x, bottom);
    return;
  }
  ICanvas& canvas = *Frame.Canvas;
  canvas.SetPen(colour_, 1, LineStyle == kGridPenDots ? psDot : psSolid);
  canvas.SetClearBrush();
  for (int i = 0; i < Frame.LineThickness; ++i) canvas.Line(x - i, bottom, x - i, top);
  canvas.SetBrush(Frame.BackColour);
  canvas.SetPen(colour_, Frame.LineThickness, psSolid);
}

void TChartGridScale::DateLabel(int x, int y, std::string_view text) {
  ICanvas& canvas = *Frame.Canvas;
  // A label that would reach the right edge is dropped whole, not cut; the divider beside it is
  // drawn by the caller all the same.
  if (x + 2 + canvas.TextWidth(text) < Frame.PlotRight - 1) canvas.TextOut(x + 2, y, text);
}

void TChartGridScale::DrawTwoLineDates() {
  ICanvas& canvas = *Frame.Canvas;
  const int bottom = Frame.PlotBottom;
  // Height of one label row. The upper row holds days or months, the lower one months or years.
  const int h = canvas.TextHeight("123") + Frame.LineThickness;
  const bool labelled = scaleMode_ && DateScaleShown && DateLabelStyle == 0;
  if (scaleMode_) canvas.Line(Frame.PlotLeft, bottom, Frame.PlotRight, bottom);
  // A scale without labels is finished after its base line, while a grid goes on even when the
  // date scale is hidden.
  if (scaleMode_ && !labelled) return;
  if (!(Frame.DateTo > Frame.DateFrom)) return;
  if (labelled) {
    canvas.Line(Frame.PlotLeft, bottom + h, Frame.PlotRight, bottom + h);
    canvas.Line(Frame.PlotLeft, bottom + 2 * h, Frame.PlotRight, bottom + 2 * h);
    canvas.Line(Frame.PlotLeft, bottom, Frame.PlotLeft, bottom + 2 * h);
    canvas.Line(Frame.PlotRight, bottom, Frame.PlotRight, bottom + 2 * h);
  }
  ChooseDateStep(0);
  // No month or year is 0, so the first visible tick always gets its lower-row label.
  int lastMonth = 0, lastYear = 0;
  auto mark = [&](int x, int row, int topTick) {
    canvas.Line(x, bottom + row * h, x, bottom + (row + 1) * h);
    canvas.Line(x, Frame.PlotTop, x, Frame.PlotTop - topTick);
  };
  for (double tick = FirstDateTick(); tick <= Frame.DateTo; tick = NextDateTick(tick)) {
    if (tick < Frame.DateFrom) continue;
    if (!scaleMode_) {
      DateGridLine(tick);
      continue;
    }
    const int x = DateColumn(tick);
    const TDayMonthYear d = SplitDate(tick);
    const std::string month(MonthAbbreviation(d.Month));
    if (DayStep > 0) {
      if (d.Month != lastMonth) {
        std::string label = month;
        // Short steps add a two-digit year to the month, 24 for 2024. Steps of 14 days show the
        // full year, but only in January and July.
        if (DayStep < 8)
          label += " " + TwoDigits(d.Year % 100);
        else if (DayStep == 14 && (d.Month == 1 || d.Month == 7))
          label += " " + std::to_string(d.Year);
        DateLabel(x, bottom + h + 1, label);
        mark(x, 1, 2);
        lastMonth = d.Month;
      }
      DateLabel(x, bottom + 1, TwoDigits(d.Day));
      mark(x, 0, 1);
      continue;
    }
    bool forceMonth = false;
    if (d.Year != lastYear) {
      DateLabel(x, bottom + h + 1, std::to_string(d.Year));
      mark(x, 1, 2);
      lastYear = d.Year;
      // With yearly steps the ticks all fall in January, so comparing months alone would label
      // just the first one.
      forceMonth = true;
    }
    if (forceMonth || d.Month != lastMonth) {
      DateLabel(x, bottom + 1, month);
      mark(x, 0, 2);
      lastMonth = d.Month;
    }
  }
}

// Squares of the line's thickness set at even spaces: a grid that reads as
// dotted at any pen width.
void TChartGridScale::DottedSquares(int x1, int y1, int x2, int y2) {
  ICanvas& canvas = *Frame.Canvas;
  const int t = std::max(1, Frame.LineThickness);
  const bool across = y1 == y2;
  // Lines run along or down, and ends given in the other order draw nothing; DateGridLine
  // therefore passes its top row first.
  const int length = across ? x2 - x1 : y2 - y1;
  if (length <= 0) return;
  // Aims at gaps of about 3 pixels and then stretches them to fill the line: 103 pixels with
  // squares of 2 make 103 / 5 = 20.6, so 21 squares spaced 4.9 apart.
  const int count = std::max(1, static_cast<int>(std::nearbyint(double(length) / (t + 3))));
  const double spacing = double(length) / count;
  canvas.SetBrush(colour_);
  for (int i = 0; i < count; ++i) {
    // Rounding each place from i * spacing spreads the odd pixels over the line instead of leaving
    // them at its end.
    const int at = Round(i * spacing);
    const int x = across ? x1 + at : x1 - t + 1;
    const int y = across ? y1 - t + 1 : y1 + at;
    canvas.FillRect({x, y, x + t, y + t});
  }
  canvas.SetBrush(Frame.BackColour);
}

}  // namespace tw
