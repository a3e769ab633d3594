/*
 * Lays out up to five charts on one shared off-screen picture, paints them and keeps their
 * settings in step. LayoutCharts sizes the picture and gives the charts their canvas, boxes and
 * plot rectangles; PaintScreen draws into that layout and shows the result. Chart ends are held as
 * percentages, and minimising, maximising or restoring heights repaints only when LayoutChanged
 * finds a difference from the saved copy. Layout needs a surface, and painting also needs
 * PaintingEnabled.
 */
#include "charting/ScreenData.h"

#include <algorithm>
#include <cmath>

#include "base/TintColour.h"
#include "charting/ChartColours.h"
#include "settings/ChartDefaults.h"

namespace tw {

namespace {

// In the default rounding mode ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

int ScreenPenWidth(int width, int displayWidth, int lineThickness) {
  // On a display 1920 wide the limit is 768, so a panel of 767 gets a pen of 1.
  return width < displayWidth * 4 / 10 ? 1 : lineThickness;
}

int ScreenFontSize(int width, int lineThickness) {
  const int limit = lineThickness == 2 ? 14 : 8;
  // One point more for every 96 pixels: a width of 480 gives 9, which is cut to 8 unless the line
  // thickness is 2.
  return std::clamp(width / 96 + 4, 5, limit);
}

TScreenData::TScreenData(IScreenSurface* surface) : surface_(surface) {
  // The charts must exist before Reset, which walks all of them.
  for (auto& chart : charts_) chart = std::make_unique<TChartData>();
  Reset();
  SetFirstChart();
}

TScreenData::~TScreenData() = default;

void TScreenData::SetSurface(IScreenSurface* surface) { surface_ = surface; }

// --- Life cycle ---

void TScreenData::Assign(const TScreenData& other) {
  for (int i = 1; i <= kCharts; ++i) Chart(i).Assign(other.Chart(i));
  for (int i = 1; i <= kNames; ++i) Names[i].Assign(other.Names[i]);
  const TScreenSettings& o = other.s_;
  s_.SelectedChart = o.SelectedChart;
  s_.Reserved = o.Reserved;
  s_.ChartCount = o.ChartCount;
  s_.Quarters = o.Quarters;
  s_.SavedFullHeader = o.SavedFullHeader;
  s_.SavedSecondaryDateScales = o.SavedSecondaryDateScales;
  SetBackColour(o.BackColour);
  SetBackStrength(o.BackStrength);
  SetLockDateScales(o.LockDateScales);
  SetItemTextsInHeader(o.ItemTextsInHeader);
  SetFullHeader(o.FullHeader);
  SetSecondaryDateScales(o.SecondaryDateScales);
  SetLineThickness(o.LineThickness);
  SetLineColour(o.LineColour);
  SetLogoColour(o.LogoColour);
  SetLogoStrength(o.LogoStrength);
  SetScaleColour(o.ScaleColour);
  SetScalePosition(o.ScalePosition);
  SetDateStyle(o.DateStyle);
  s_.XPercent = o.XPercent;
  s_.YPercent = o.YPercent;
  s_.BottomPercent = o.BottomPercent;
  s_.Prepared = o.Prepared;
  // The surface and canvas are not copied, so the copied settings are laid out for this screen's
  // own panel.
  LayoutCharts();
}

void TScreenData::Reset() {
  for (TNameData& name : Names) name.Clear();
  ForEachChart([](TChartData& chart) { chart.ResetChart(); });
  // The presets are filled into a copy, so that s_ takes them only through the assignments and
  // setters below.
  TScreenSettings presets = s_;
  PresetScreenSettings(presets, ChartDefaults, ChartDesign);
  s_.SelectedChart = 1;
  s_.ChartCount = 1;
  s_.XPercent = s_.YPercent = 50;
  s_.BottomPercent = presets.BottomPercent;
  // Matching the saved ends to the new ones keeps LayoutChanged from reporting the reset as a
  // move.
  SavedBottomPercent = presets.BottomPercent;
  s_.Quarters = false;
  SetBackColour(presets.BackColour);
  SetBackStrength(presets.BackStrength);
  SetLineThickness(presets.LineThickness);
  SetLineColour(presets.LineColour);
  SetLogoColour(presets.LogoColour);
  SetLogoStrength(presets.LogoStrength);
  SetScaleColour(presets.ScaleColour);
  SetScalePosition(presets.ScalePosition);
  SetDateStyle(presets.DateStyle);
  SetLockDateScales(presets.LockDateScales);
  SetItemTextsInHeader(presets.ItemTextsInHeader);
  SetFullHeader(presets.FullHeader);
  SetSecondaryDateScales(presets.SecondaryDateScales);
  s_.SavedFullHeader = s_.FullHeader;
  s_.SavedSecondaryDateScales = s_.SecondaryDateScales;
  s_.Prepared = false;
  TrendStartPercent = 10;
  TrendEndPercent = 90;
  TwoChartStep = kTwoChartStep;
  ManyChartStep = kManyChartStep;
  ForEachChart([](TChartData& chart) { chart.SetChartCount(1); });
}

void TScreenData::Prepare() {
  if (s_.Prepared) return;
  SelectedChart().SetSelected(true);
  // The surface has to be set by now: without one this does nothing, and the flag set next makes
  // later calls return at once.
  LayoutCharts();
  s_.Prepared = true;
}

// --- Layout ---

int TScreenData::SafeCount() const { return std::clamp(s_.ChartCount, 1, kCharts); }

int TScreenData::SafeSelected() const {
  return s_.SelectedChart >= 1 && s_.SelectedChart <= SafeCount() ? s_.SelectedChart : 1;
}

std::array<double, TScreenData::kCharts + 1> TScreenData::SafeBottomPercent() const {
  std::array<double, kCharts + 1> bottom = s_.BottomPercent;
  bottom[0] = 0;
  for (int i = 1; i <= kCharts; ++i) {
    // NaN needs its own test because every comparison in clamp is false for it and would let it
    // through.
    const double p = std::isnan(bottom[i]) ? 100 : std::clamp(bottom[i], 0.0, 100.0);
    // Ends of 60 and 40 become 60 and 60, which gives the second chart no height instead of a
    // negative one.
    bottom[i] = std::max(p, bottom[i - 1]);
  }
  return bottom;
}

void TScreenData::LayoutCharts() {
  if (!surface_) return;
  const int w = std::max(surface_->ClientWidth(), kMinimumWidth);
  const int h = std::max(surface_->ClientHeight(), kMinimumHeight);
  ICanvas& canvas = surface_->ResizeBitmap(w, h);
  // Charts not shown get the new canvas too, so none is left with the old one.
  if (&canvas != canvas_) {
    canvas_ = &canvas;
    ForEachChart([&](TChartData& chart) { chart.SetCanvas(&canvas); });
  }
  LaidOutWidth = w;
  LaidOutHeight = h;
  const int penWidth = ScreenPenWidth(w, surface_->DisplayWidth(), s_.LineThickness);
  ForEachChart([&](TChartData& chart) { chart.SetLineThickness(penWidth); });
  const int fontSize = ScreenFontSize(w, s_.LineThickness);
  // Has to be compared before FontSize is overwritten.
  const bool newFont = fontSize != FontSize;
  FontSize = fontSize;
  // Must come before the text measurements below, which depend on the canvas's font.
  canvas.SetFontSize(FontSize);
  ForEachChart([&](TChartData& chart) { chart.SetFontSize(FontSize); });

  const int count = SafeCount();
  if (s_.Quarters) {
    // The right and lower boxes take what the split leaves, so rounding opens no gap: a width of
    // 301 at 50 percent splits into 150 and 151.
    SplitX = RoundHalfEven(w * std::clamp(s_.XPercent, 0.0, 100.0) / 100);
    SplitY = RoundHalfEven(h * std::clamp(s_.YPercent, 0.0, 100.0) / 100);
    Chart(1).SetBox(0, 0, SplitX, SplitY);
    Chart(2).SetBox(SplitX, 0, w - SplitX, SplitY);
    Chart(3).SetBox(0, SplitY, SplitX, h - SplitY);
    Chart(4).SetBox(SplitX, SplitY, w - SplitX, h - SplitY);
  } else {
    const auto bottom = SafeBottomPercent();
    for (int i = 1; i <= count; ++i) BottomPx[i] = RoundHalfEven(h * bottom[i] / 100);
    BottomPx[0] = 0;
    // The last shown chart reaches the picture's bottom whatever its stored percentage says.
    BottomPx[count] = h;
    for (int i = 1; i <= count; ++i)
      Chart(i).SetBox(0, BottomPx[i - 1], w, BottomPx[i] - BottomPx[i - 1]);
  }

  const int scaleWidth = FontSize / 2 + canvas.TextWidth("12345") + 3;
  const int textHeight = canvas.TextHeight("123") + 3;
  const int inner = count == 1 ? 0 : 3;
  for (int i = 1; i <= kCharts; ++i) {
    const bool moved = LayoutChart(i, scaleWidth, textHeight, inner);
    // Legends are anchored at a date and a value but stand one text height
    // apart: in another font or another plot rectangle the same anchors
    // would overlap or drift apart, so they are stacked again.
    TChartData& chart = Chart(i);
    if ((newFont || moved) && chart.Settings().Drawable) chart.RestackTexts();
  }
}

bool TScreenData::LayoutChart(int i, int scaleWidth, int textHeight, int inner) {
  TChartData& chart = Chart(i);
  chart.SetChartCount(SafeCount());
  chart.SyncHeaderBounds();
  const TPlotHeader& box = chart.Header;
  const int t = box.Top, hc = box.BoxHeight;
  const int header = chart.HeaderHeight();
  const int top = t + header + textHeight / 2;
  // At least 12 pixels must remain below the header: with a header of 20, a box of 31 is too small
  // and one of 32 is not.
  chart.SetTooSmall(header + 12 > hc);

  const TChartSettings& settings = chart.Settings();
  const bool diagram = settings.ChartKind == kChartDiagram;
  // Later tests override earlier ones, so HideDateScale wins even for a diagram. For a box ending
  // at 200 and a textHeight of 15 the plot ends at 179 with label style 1, at 169 with another
  // style and at 193 without a scale.
  int bottom = settings.DateLabelStyle == 1 ? t + hc - textHeight - 6 : t + hc - 2 * textHeight - 1;
  if (diagram) bottom = t + hc - 2 * textHeight - 1;
  if (!diagram && !chart.DateScaleShown()) bottom = t + hc - textHeight / 2;
  if (settings.HideDateScale) bottom = t + hc - textHeight / 2;
  // In a box too low for its margins the plot gets zero height rather than a bottom above its top.
  bottom = std::max(bottom, top);

  // Read before the two setters below change the values it compares.
  const bool moved = settings.PlotTop != top || settings.PlotBottom != bottom;
  chart.SetPlotTop(top);
  chart.SetPlotBottom(bottom);
  // The value labels' widths follow the plot's height, which sets the step.
  return chart.FitPlotWidth(scaleWidth, inner) || moved;
}

// Ranges set since the layout (a chart's first ones among them) may give
// the value labels another width.
bool TScreenData::RefitPlotWidths() {
  bool moved = false;
  for (int i = 1; i <= SafeCount(); ++i) {
    TChartData& chart = Chart(i);
    if (!chart.FitPlotWidth()) continue;
    moved = true;
    if (chart.Settings().Drawable) chart.RestackTexts();
  }
  return moved;
}

int TScreenData::Step() const { return SafeCount() == 2 ? TwoChartStep : ManyChartStep; }

void TScreenData::StandardHeights() {
  const int count = SafeCount();
  if (count == 1) return;
  // Three charts with a step of 15 end at 70, 85 and 100, so the first gets the largest share.
  for (int i = 1; i <= count; ++i) s_.BottomPercent[i] = 100 - (count - i) * Step();
  if (LayoutChanged()) UpdateScreen();
}

void TScreenData::MinimiseChart(int i) {
  const int count = SafeCount();
  // The last test also keeps the division below from dividing by zero.
  if (count == 1 || i < 1 || i > count || LaidOutHeight <= 0) return;
  // The header's share in whole percent: 18 pixels of 600 give 3. The first chart shrinks by
  // raising its own end, any other by lowering the end of the chart above, which gains the space.
  const double x = RoundHalfEven(100.0 * Chart(i).HeaderHeight() / LaidOutHeight);
  if (i == 1)
    s_.BottomPercent[1] = x;
  else
    s_.BottomPercent[i - 1] = s_.BottomPercent[i] - x;
  if (LayoutChanged()) UpdateScreen();
}

void TScreenData::MaximiseChart(int i) {
  const int count = SafeCount();
  if (count == 1 || i < 1 || i > count) return;
  const int step = Step();
  const auto bottom = SafeBottomPercent();
  // A chart already as high as maximising would make it goes back to the standard heights, so the
  // same call works as a toggle. For three charts with a step of 15 the limit is 70.
  if (100 - (count - 1) * step <= bottom[i] - bottom[i - 1]) {
    StandardHeights();
    return;
  }
  // Charts above are stacked from the top and those below from the bottom, one step each:
  // maximising the second of three gives 15, 85 and 100.
  for (int k = 1; k < i; ++k) s_.BottomPercent[k] = step * k;
  for (int k = i; k <= count; ++k) s_.BottomPercent[k] = 100 - (count - k) * step;
  if (LayoutChanged()) UpdateScreen();
}

void TScreenData::CompactCharts() {
  for (int i = SafeCount(); i >= 2; --i) {
    if (i > 4 || Chart(i).Settings().Drawable) continue;
    Chart(i).Assign(Chart(i + 1));
    Chart(i + 1).ResetChart();
  }
  // Cleared on every chart because SetActiveChart below clears only the one it leaves.
  ForEachChart([](TChartData& chart) {
    chart.SetSelected(false);
    chart.Header.Selected = false;
  });
  if (s_.Quarters) {
    s_.ChartCount = 4;
  } else {
    // Chart 1 counts even when it is not drawable, so the count never falls to 0.
    int count = 1;
    while (count < kCharts && Chart(count + 1).Settings().Drawable) ++count;
    s_.ChartCount = count;
  }
  ForEachChart([&](TChartData& chart) { chart.SetChartCount(s_.ChartCount); });
  // Run after the new count is set, so a selection beyond it falls back to chart 1.
  SetActiveChart(s_.SelectedChart);
  FitPercentages();
}

void TScreenData::FitPercentages() {
  const int count = SafeCount();
  s_.BottomPercent[0] = 0;
  s_.BottomPercent[count] = 100;
  if (s_.Quarters || count == 1) return;
  s_.BottomPercent[count - 1] = 100 - Step();
  // Indexed by how many charts lie below that end. With a ManyChartStep of 15 the limits equal 100
  // - 15 * k, so an end is pulled up only when it leaves those charts less than a step each.
  const double limits[] = {0, 0, 70, 55, 40};
  for (int k = 2; k <= 4; ++k)
    if (count > k && s_.BottomPercent[count - k] > limits[k])
      s_.BottomPercent[count - k] = 100 - k * ManyChartStep;
}

bool TScreenData::LayoutChanged() {
  bool changed = false;
  for (int i = 1; i <= SafeCount(); ++i)
    if (s_.BottomPercent[i] != SavedBottomPercent[i]) changed = true;
  // Saved on every call, so a move is reported once and the caller has to act on it then.
  SavedBottomPercent = s_.BottomPercent;
  return changed;
}

double TScreenData::GetChartBottomPercent(int i) const {
  return i >= 0 && i <= kCharts ? s_.BottomPercent[i] : 0;
}

void TScreenData::SetChartBottomPercent(int i, double percent) {
  if (i >= 0 && i <= kCharts) s_.BottomPercent[i] = percent;
}

// --- Painting ---

int32_t TScreenData::BackgroundColour() const {
  return TintColour(ChartColours(s_.BackColour), s_.BackStrength);
}

void TScreenData::Paint() {
  ClearScreen();
  PaintScreen();
}

void TScreenData::ClearScreen() {
  if (!PaintingEnabled || !canvas_) return;
  canvas_->SetBrush(BackgroundColour());
  canvas_->FillRect({0, 0, LaidOutWidth, LaidOutHeight});
}

void TScreenData::PaintScreen() {
  if (!PaintingEnabled || !surface_) return;
  // These are the minimums LayoutCharts uses; without them a panel 100 wide would never match the
  // laid-out 150 and would be laid out at every paint.
  const int w = std::max(surface_->ClientWidth(), kMinimumWidth);
  const int h = std::max(surface_->ClientHeight(), kMinimumHeight);
  if (!canvas_ || w != LaidOutWidth || h != LaidOutHeight) {
    LayoutCharts();
    // Resizing may leave the picture's contents undefined, so the background is filled before the
    // charts are drawn.
    ClearScreen();
  } else if (RefitPlotWidths()) {
    ClearScreen();
  }
  canvas_->SetFontSize(FontSize);
  for (int i = 1; i <= SafeCount(); ++i) {
    TChartData& chart = Chart(i);
    // A chart too small for its plot still shows its header, so it can be
    // selected, dragged and restored.
    if (chart.Settings().TooSmall)
      chart.UpdateHeader();
    else
      chart.PaintChart();
  }
  surface_->DisplayBitmap();
}

void TScreenData::RefreshScreen() {
  if (!PaintingEnabled) return;
  ClearScreen();
  PaintScreen();
}

void TScreenData::UpdateScreen() {
  if (!PaintingEnabled) return;
  // Painting then finds the panel's size unchanged and does not lay out a second time.
  LayoutCharts();
  RefreshScreen();
}

// --- Charts ---

void TScreenData::SetActiveChart(int n) {
  if (n < 1 || n > SafeCount()) n = 1;
  // Chart maps an index outside 1 to 5 to chart 1, so a bad stored selection does no harm here.
  TChartData& old = Chart(s_.SelectedChart);
  old.SetSelected(false);
  old.Header.SetSelected(false);
  s_.SelectedChart = n;
  Chart(n).SetSelected(true);
  Chart(n).Header.SetSelected(true);
  if (surface_ && PaintingEnabled) surface_->DisplayBitmap();
}

int TScreenData::GetActiveName() const { return Chart(SafeSelected()).Settings().ActiveName; }

void TScreenData::SetActiveName(int n) {
  const int selected = SafeSelected();
  for (int i = 1; i <= kCharts; ++i) {
    TChartData& chart = Chart(i);
    // A chart with an active name of its own keeps it unless it is selected; clearing with 0
    // reaches every chart.
    if (i == selected || n == 0 || chart.Settings().ActiveName == 0) chart.SetActiveName(n);
  }
}

void TScreenData::SetChartCount(int n) {
  if (n == s_.ChartCount) return;
  // The number is stored as given, while the charts receive the clamped count.
  s_.ChartCount = n;
  ForEachChart([&](TChartData& chart) { chart.SetChartCount(SafeCount()); });
  LayoutCharts();
  if (s_.SelectedChart > SafeCount()) SetActiveChart(1);
}

void TScreenData::SwapCharts(int i, int j) {
  if (i < 1 || i > kCharts || j < 1 || j > kCharts || i == j) return;
  auto temporary = std::make_unique<TChartData>();
  temporary->Assign(Chart(i));
  Chart(i).Assign(Chart(j));
  Chart(j).Assign(*temporary);
  // The first-chart mark belongs to the position, so it is set again after the contents have
  // changed places.
  SetFirstChart();
}

void TScreenData::SetScreenName(int n, const TNameData& name) {
  if (n < 1 || n > kNames) return;
  Names[n].Assign(name);
  ForEachChart([&](TChartData& chart) {
    chart.Names[n].Assign(name);
    const int active = chart.Settings().ActiveName;
    // The sixth name is copied to the charts but never made active here.
    if (n <= kCharts && (active == 0 || active == n)) {
      // Going through 0 makes the next call a real change even when n was already active.
      chart.SetActiveName(0);
      chart.SetActiveName(n);
    }
  });
}

void TScreenData::CopyNamesToCharts() {
  ForEachChart([&](TChartData& chart) {
    for (int n = 1; n <= kNames; ++n) chart.Names[n].Assign(Names[n]);
    const int active = chart.Settings().ActiveName;
    chart.SetActiveName(0);
    chart.SetActiveName(active);
  });
}

void TScreenData::SetFirstChart() {
  // ScreenKind is read only at this moment, so a later change of it needs another call.
  for (int i = 1; i <= kCharts; ++i) Chart(i).SetFirstChart(i == 1 && ScreenKind != 27);
}

// --- Status ---

void TScreenData::ShowStatus(const std::string& text) {
  // Each slot is tested first because calling an empty std::function throws.
  if (OnStatusText) OnStatusText(text);
  if (OnShowChartBar2) OnShowChartBar2();
}

void TScreenData::ClearStatus() {
  if (OnShowChartBar) OnShowChartBar();
  if (OnStatusText) OnStatusText({});
}

}  // namespace tw
