/*
 * Keeps one chart's settings record and the values derived from it in step. A setter writes the
 * record s_ and, where drawing depends on the value, also frame_, which PassFrame then hands to
 * the scales, grids, texts, logo, header and plots. ResetChart, Assign and ApplySettings mix
 * setters with direct writes, so their order matters. A change of active name goes through the
 * shared active series, where it is rebased, into Working.
 */
#include "charting/ChartData.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/DateArithmetic.h"
#include "base/MessageBox.h"
#include "base/TextHelpers.h"
#include "charting/ChartColours.h"
#include "charting/ChartSeries.h"
#include "settings/ChartDefaults.h"

namespace tw {

TChartData::TChartData() {
  SetChartCount(1);
  SetFullHeader(true);
  SetFirstChart(false);
  SetSecondaryDateScale(true);
  ResetChart();
}

// The parts work from their own copies, so a change to frame_ reaches them only through this call.
// A setter that left it out would have them draw with the old ranges or edges.
void TChartData::PassFrame() {
  for (TChartGridScale* scale : {&HorzScale, &VertScale, &HorzGrid, &VertGrid}) {
    scale->Frame = frame_;
    // The date axis is never upside down.
    if (scale->Orientation() == kDateAxis) scale->Frame.Inverted = false;
  }
  TextItem.Frame = frame_;
  Logo.Frame = frame_;
  Header.Canvas = frame_.Canvas;
  Header.Colour = frame_.BackColour;
  Plots.PassFrame(frame_);
}

// --- Life cycle and settings ---

void TChartData::ResetChart() {
  // Only the item settings and drawn objects are cleared. The series in Names and Working stay, as
  // do the chart kind, the colours and the plot's edges.
  for (TPlotNameData& items : NameItems) items.Reset();
  for (TLineData& line : Lines) line = TLineData{};
  for (TFibData& set : Fibonacci) set = TFibData{};
  for (TGannData& set : Gann) set = TGannData{};
  for (TSpeedData& set : SpeedLines) set = TSpeedData{};
  for (TTextData& text : Texts) text = TTextData{};
  for (TTriggerData& trigger : Triggers) trigger = TTriggerData{};

  // Written directly, so no series is loaded; the caller activates a name when there is one to
  // show.
  s_.ActiveName = 1;
  s_.Selected = false;
  s_.TooSmall = false;
  s_.HideDateScale = false;
  s_.DateMode = kDatesWhole;
  s_.PeriodCode = 5;
  s_.DateLabelStyle = ChartDefaults.DateStyle == 2 ? 1 : 0;
  // Set beside the record because SetDateLabelStyle does nothing when the record already holds the
  // style.
  VertScale.DateLabelStyle = s_.DateLabelStyle;
  // The default counts positions from 1 and the record from 0, so 1 to 3 become 0 to 2; any other
  // number gives the left side.
  SetScalePosition(ChartDefaults.ScalePos >= 1 && ChartDefaults.ScalePos <= 3
                       ? static_cast<uint8_t>(ChartDefaults.ScalePos - 1)
                       : kScaleLeft);
  s_.RebuildLegends = false;
  s_.PriceBasis = 0;
  s_.StandardRange = s_.ChartKind == kChartIndicator ? 1 : 0;
  s_.Drawable = false;
  // A reset chart starts logarithmic wherever its kind allows it.
  s_.LogScale = !LinearChartKind(s_.ChartKind);
  SetInverted(false);
  s_.GridsShown = s_.ScalesShown = s_.LogoShown = s_.ReservedFlag3 = s_.TriggersShown = false;
  s_.DateTo = s_.DateFrom = s_.ValueTop = s_.ValueBottom = 0;
  // The parts get the reset frame at once, Drawable and LogScale included,
  // so none of them can draw from the ranges of the chart as it was.
  frame_.DateTo = frame_.DateFrom = frame_.ValueTop = frame_.ValueBottom = 0;
  frame_.Drawable = false;
  frame_.LogScale = s_.LogScale;
  PassFrame();
  DeriveDateScaleShown();
}

void TChartData::Assign(const TChartData& source) {
  SetCanvas(source.frame_.Canvas);
  Working.Assign(source.Working);
  // The names must be copied before SetActiveName below, which loads from them when the active
  // name differs. When it is the same, that call returns at once and Working keeps the series
  // copied above.
  for (int i = 1; i <= kComparedName; ++i) Names[i].Assign(source.Names[i]);
  for (int i = 1; i <= kNames; ++i) NameItems[i].Assign(source.NameItems[i]);
  Lines = source.Lines;
  Fibonacci = source.Fibonacci;
  Gann = source.Gann;
  SpeedLines = source.SpeedLines;
  Texts = source.Texts;
  Triggers = source.Triggers;

  const TChartSettings& r = source.s_;
  SetActiveName(r.ActiveName);
  SetBackColour(r.BackColour);
  SetInverted(r.Inverted);
  SetSelected(r.Selected);
  SetDateLabelStyle(r.DateLabelStyle);
  SetLineColour(r.LineColour);
  SetLogoColour(r.LogoColour);
  SetLogoStrength(r.LogoStrength);
  SetDrawable(r.Drawable);
  SetScaleColour(r.ScaleColour);
  SetScalePosition(r.ScalePosition);
  SetDateTo(r.DateTo);
  SetDateFrom(r.DateFrom);
  SetValueTop(r.ValueTop);
  SetValueBottom(r.ValueBottom);
  SetPlotRight(r.PlotRight);
  SetPlotLeft(r.PlotLeft);
  SetPlotBottom(r.PlotBottom);
  SetPlotTop(r.PlotTop);
  s_.ReservedFlag = r.ReservedFlag;
  // Written directly, since SetChartKind would also reset the basis label and, for some kinds, the
  // inversion, price basis, log scale or standard range.
  s_.ChartKind = r.ChartKind;
  // After the kind, which decides whether the chart may be logarithmic.
  SetLogScale(r.LogScale);
  s_.DateMode = r.DateMode;
  s_.PeriodCode = r.PeriodCode;
  s_.StandardRange = r.StandardRange;
  s_.GridsShown = r.GridsShown;
  s_.ScalesShown = r.ScalesShown;
  s_.LogoShown = r.LogoShown;
  s_.ReservedFlag3 = r.ReservedFlag3;
  s_.TriggersShown = r.TriggersShown;
  s_.FullDateTo = r.FullDateTo;
  s_.FullDateFrom = r.FullDateFrom;
  s_.FullValueTop = r.FullValueTop;
  s_.FullValueBottom = r.FullValueBottom;
  // Not through SetPriceBasis, which would recompute the ranges and move the anchored texts; both
  // were copied as they stand.
  s_.PriceBasis = r.PriceBasis;
  DeriveDateScaleShown();
}

void TChartData::ApplySettings(const TChartSettings& record) {
  SetBackColour(record.BackColour);
  SetInverted(record.Inverted);
  SetSelected(record.Selected);
  SetDateLabelStyle(record.DateLabelStyle);
  SetLineColour(record.LineColour);
  SetLogoColour(record.LogoColour);
  SetLogoStrength(record.LogoStrength);
  SetScaleColour(record.ScaleColour);
  SetScalePosition(record.ScalePosition);
  SetDrawable(record.Drawable);
  SetDateTo(record.DateTo);
  SetDateFrom(record.DateFrom);
  SetValueTop(record.ValueTop);
  SetValueBottom(record.ValueBottom);
  SetPlotRight(record.PlotRight);
  SetPlotLeft(record.PlotLeft);
  SetPlotBottom(record.PlotBottom);
  SetPlotTop(record.PlotTop);
  // Must come after the setters. With the record already in place, SetDateLabelStyle would find
  // its style unchanged and never pass it to the date scale. This copy brings in the fields that
  // have no setter call here.
  s_ = record;
  // After the kind: a file may hold a log indicator chart, which draws
  // linearly all the same.
  SetLogScale(record.LogScale);
  SetLineThickness(record.LineThickness);
  DeriveDateScaleShown();
}

void TChartData::SwapPlotNameData(int i, int j) {
  if (!NameItems.Holds(i) || !NameItems.Holds(j) || i == j) return;
  auto temporary = std::make_unique<TPlotNameData>();
  temporary->Assign(NameItems[i]);
  NameItems[i].Assign(NameItems[j]);
  NameItems[j].Assign(*temporary);
}

// --- Setters ---

void TChartData::SetCanvas(ICanvas* canvas) {
  frame_.Canvas = canvas;
  PassFrame();
}

void TChartData::SetBackColour(int32_t colour) {
  s_.BackColour = frame_.BackColour = colour;
  PassFrame();
}

void TChartData::SetDateTo(double date) {
  s_.DateTo = frame_.DateTo = date;
  PassFrame();
}

void TChartData::SetDateFrom(double date) {
  s_.DateFrom = frame_.DateFrom = date;
  PassFrame();
}

void TChartData::SetValueTop(double value) {
  s_.ValueTop = frame_.ValueTop = value;
  PassFrame();
}

void TChartData::SetValueBottom(double value) {
  s_.ValueBottom = frame_.ValueBottom = value;
  PassFrame();
}

void TChartData::SetPlotRight(int x) {
  s_.PlotRight = frame_.PlotRight = x;
  PassFrame();
}

void TChartData::SetPlotLeft(int x) {
  s_.PlotLeft = frame_.PlotLeft = x;
  PassFrame();
}

void TChartData::SetPlotBottom(int y) {
  s_.PlotBottom = frame_.PlotBottom = y;
  PassFrame();
}

void TChartData::SetPlotTop(int y) {
  s_.PlotTop = frame_.PlotTop = y;
  PassFrame();
}

void TChartData::SetLogScale(bool on) {
  // A log request for a linear kind is stored as off, so the kind has to be in place before this
  // is called.
  s_.LogScale = frame_.LogScale = on && !LinearChartKind(s_.ChartKind);
  PassFrame();
}

void TChartData::SetDrawable(bool on) {
  s_.Drawable = frame_.Drawable = on;
  PassFrame();
}

void TChartData::SetInverted(bool on) {
  s_.Inverted = frame_.Inverted = on;
  PassFrame();
}

void TChartData::SetLineThickness(int width) {
  s_.LineThickness = frame_.LineThickness = width;
  PassFrame();
}

void TChartData::SetLineColour(int index) { s_.LineColour = index; }

void TChartData::SetLogoColour(int index) {
  s_.LogoColour = index;
  Logo.TextColour = ChartColours(index);
}

void TChartData::SetLogoStrength(int percent) {
  s_.LogoStrength = percent;
  Logo.Strength = percent;
}

void TChartData::SetScaleColour(int index) {
  s_.ScaleColour = index;
  // The record keeps the table index while the scales get the colour itself. The two grids are not
  // given it.
  HorzScale.LineColour = VertScale.LineColour = ChartColours(index);
}

void TChartData::SetScalePosition(uint8_t position) {
  s_.ScalePosition = position;
  for (TChartGridScale* scale : {&HorzScale, &VertScale, &HorzGrid, &VertGrid})
    scale->ScalePosition = position;
}

void TChartData::SetFontSize(int points) {
  for (TChartGridScale* scale : {&HorzScale, &VertScale, &HorzGrid, &VertGrid})
    scale->FontSize = points;
}

void TChartData::SetDateLabelStyle(uint8_t style) {
  if (style == s_.DateLabelStyle) return;
  s_.DateLabelStyle = style;
  VertScale.DateLabelStyle = style;
}

void TChartData::SetCurrentAverage(int i) {
  s_.CurrentAverage = i;
  // The active name keeps its own copy, so each name can have a different current average. With no
  // active name in 1..5, only the chart's record changes.
  if (NameItems.Holds(s_.ActiveName)) NameItems[s_.ActiveName].Items.CurrentAverage = i;
}

void TChartData::SetChartCount(int n) { Header.ChartCount = n; }

void TChartData::SetFullHeader(bool on) {
  fullHeader_ = on;
  Header.FullMode = on;
}

void TChartData::SetFirstChart(bool on) {
  firstChart_ = on;
  Header.HasCaption = on;
  DeriveDateScaleShown();
}

void TChartData::SetSecondaryDateScale(bool on) {
  secondaryDateScale_ = on;
  DeriveDateScaleShown();
}

void TChartData::SetHideDateScale(bool on) {
  s_.HideDateScale = on;
  DeriveDateScaleShown();
}

void TChartData::DeriveDateScaleShown() {
  // The first chart shows its dates unless it is a diagram or they are hidden; any other chart
  // also needs the secondary date scale on. Each setter of one of these inputs has to derive the
  // result again.
  dateScaleShown_ =
      (firstChart_ || secondaryDateScale_) && s_.ChartKind != kChartDiagram && !s_.HideDateScale;
  VertScale.DateScaleShown = dateScaleShown_;
}

// --- Behavioural setters ---

void TChartData::LoadName(int i, bool rebase) const {
  // This overwrites the series that all users of ChartSeries share, so a caller that needs the
  // result later copies it into Working.
  TCurrentData& active = ChartSeries().Active;
  active.LoadFromName(Names[i]);
  if (rebase) active.Rebase(s_.PriceBasis, s_.DateFrom);
}

void TChartData::SetActiveName(int i) {
  if (i == s_.ActiveName) return;
  // The number is recorded even when it lies outside 1..5; then nothing is loaded and Working
  // stays as it was.
  s_.ActiveName = i;
  if (!NameItems.Holds(i)) return;
  LoadName(i, true);
  Working.Assign(ChartSeries().Active);
}

void TChartData::ActivateName(int i) {
  // No name has number 0, so SetActiveName cannot take a valid i for the one already active and
  // skip the load.
  s_.ActiveName = 0;
  SetActiveName(i);
}

void TChartData::SetBasisLabel(double label) { HorzScale.BasisLabel = HorzGrid.BasisLabel = label; }

void TChartData::SetChartKind(uint8_t kind) {
  if (kind == s_.ChartKind) return;
  s_.ChartKind = kind;
  // Only a price chart can be upside down or rebased. The ranges are not recomputed here, so those
  // of the former kind stand until the caller renews them.
  if (kind != kChartPrice) {
    SetInverted(false);
    s_.PriceBasis = 0;
  }
  // One way only: changing to a kind that allows a log scale does not switch it on.
  if (LinearChartKind(kind)) SetLogScale(false);
  if (kind == kChartIndicator) s_.StandardRange = 1;
  SetBasisLabel(0);
  DeriveDateScaleShown();
}

void TChartData::SetPriceBasis(uint8_t basis) {
  s_.PriceBasis = basis;
  s_.Drawable = false;
  const double oldTop = s_.ValueTop, oldBottom = s_.ValueBottom;
  RecalcRanges();
  // An old range without height has no proportions to keep and would divide by zero below.
  if (oldTop != oldBottom) {
    const double top = s_.ValueTop, bottom = s_.ValueBottom;
    // An anchor of 0 means none and is left alone. For example, an anchor at 75 in an old range of
    // 50 to 150 lies a quarter of the way up, so in a new range of 0 to 200 it moves to 0 + 200 *
    // 25 / 100 = 50.
    for (TTextData& text : Texts)
      if (text.AnchorValue != 0)
        text.AnchorValue =
            bottom + (top - bottom) * (text.AnchorValue - oldBottom) / (oldTop - oldBottom);
  }
  SetBasisLabel(basis == kBasis100 ? 100 : basis == kBasis1 ? 1 : 0);
  if (NameItems.Holds(s_.ActiveName)) {
    // Loaded after RecalcRanges because rebasing uses DateFrom as well as the basis. Without this,
    // Working would keep the figures of the former basis.
    LoadName(s_.ActiveName, true);
    Working.Assign(ChartSeries().Active);
  }
}

bool TChartData::CheckEnoughPrices(std::string_view itemText, int needed) const {
  // Counts Working, so the name in question must have been loaded there first.
  const int count = Working.Count;
  if (count >= needed) return true;
  // Each form ends in its own verb to fit the closing "been entered": a count of 1 gives "only one
  // price has", 12 gives "only 12 prices have".
  std::string entered = count == 0   ? "no prices have"
                        : count == 1 ? "only one price has"
                                     : "only " + std::to_string(count) + " prices have";
  const std::string text = "There is not enough data to plot " + std::string(itemText) +
                           ".\r\rAt least " + std::to_string(needed) + " prices are needed and " +
                           entered + " been entered.";
  TaskMsgDlg("Not Enough Data", text, false, MsgKind::Warning, mbOK);
  return false;
}

}  // namespace tw
