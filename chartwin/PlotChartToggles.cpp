// The chart window's item toggles and setters: every plot item, the logo,
// the grid, and the drawn lines, sets, trend lines and texts, each drawn
// again only when what it is given differs from what it has.
#include "charting/ItemDescriptions.h"
#include "chartwin/PlotChartModel.h"

namespace tw {

namespace {

// The Fibonacci and Gann comparisons build on this one and add their own field, and speed lines
// use it as it is. A field not compared here changes without a redraw.
bool SameLine(const TLineData& a, const TLineData& b) {
  return a.Shown == b.Shown && a.Date1 == b.Date1 && a.Date2 == b.Date2 && a.Value1 == b.Value1 &&
         a.Value2 == b.Value2 && a.Colour == b.Colour;
}

// A new Period alone, say 30 instead of 20, is enough to make SetObject treat the trend line as
// changed.
bool SameTrend(const TTrendData& a, const TTrendData& b) {
  return a.Shown == b.Shown && a.Date1 == b.Date1 && a.Date2 == b.Date2 && a.Value1 == b.Value1 &&
         a.Value2 == b.Value2 && a.Mode == b.Mode && a.Period == b.Period &&
         a.ChannelOffset == b.ChannelOffset && a.Option == b.Option && a.Colour == b.Colour;
}

// Stores the object whatever changed, and draws it again only when a field
// that shows changed: erased where it was (when it was shown), drawn where
// it is (when it is shown). True when it erased the object.
template <class Object, class Same, class Select, class Draw, class Erase>
bool SetObject(Object& stored, const Object& wanted, Same same, Select select, Draw draw,
               Erase erase) {
  // Fields that the comparison leaves out still have to reach the stored object, hence the
  // assignment even when nothing is drawn.
  if (same(stored, wanted)) {
    stored = wanted;
    return false;
  }
  // The erase and draw callbacks pass no number to the chart, so the object is made current first.
  // The old values must still be stored while erase runs: a line moved from 10 to 12 has to be
  // wiped at 10.
  select();
  const bool erased = stored.Shown;
  if (erased) erase();
  stored = wanted;
  if (wanted.Shown) {
    // Made current again right before drawing, so that the draw does not depend on what the erase
    // left selected. An object going from shown to hidden ends after the erase.
    select();
    draw();
  }
  return erased;
}

}  // namespace

bool TPlotChartModel::CheckEnoughPrices(std::string_view description, int needed) {
  return Active().CheckEnoughPrices(description, needed);
}

// A chart set up for a name with too few prices cannot be drawn: rather
// than stand as a blank chart under an empty header, the window tells the
// user why and goes.
void TPlotChartModel::CloseUnlessDrawable(const TChartData& chart, std::string_view code) {
  const TPlotItemRow* row = PlotItemRowOf(code);
  const int name = chart.Settings().ActiveName;
  if (chart.Settings().Drawable || !row || !chart.NameItems.Holds(name)) return;
  const TItemRecord& item = chart.NameItems[name].Items.*row->Field;
  // Asks the chart that was handed in, which need not be the active one. A chart that is not
  // drawable although its name has enough prices stays open.
  if (!chart.CheckEnoughPrices(row->Description(item), row->Count(item))) CloseWindow();
}

// An average of more prices than the name has would be drawn unaveraged,
// on the price line itself.
bool TPlotChartModel::HideAveragesOfTooFewPrices() {
  // Without items the loop ends at once and the result is false.
  TPlotNameData* items = ActiveItems();
  bool hidden = false;
  for (int n = 1; items && n <= kNameAverages; ++n) {
    TAverageData& average = items->Averages[n];
    // Hidden averages are passed over without a check. A shown average with Period 200 asks for
    // 201 prices, so a name with 150 has it hidden.
    if (!average.Shown || CheckEnoughPrices(AverageDescription(average), AverageCount(average)))
      continue;
    // Clears the flag only. Nothing is drawn and no tick is updated here; the result tells the
    // caller whether any average was hidden.
    average.Shown = false;
    hidden = true;
  }
  return hidden;
}

// The common way to show or hide one item. The average number counts only when the code is that of
// an average, where it runs from 1 to kNameAverages; other codes are looked up in the item table,
// and an unknown one does nothing. SetPlotItem, SetAverage and SetComparison all go through here.
void TPlotChartModel::ShowItem(std::string_view code, int average, bool on) {
  TChartData& chart = Active();
  const bool isAverage = code == itemcode::Average;
  const TPlotItemRow* row = isAverage ? nullptr : PlotItemRowOf(code);
  if (isAverage && (average < 1 || average > kNameAverages)) return;
  if (!isAverage && !row) return;
  // PlotItem and HideItem receive the code without a number, so the chart has to be told
  // beforehand which average is meant.
  if (isAverage) chart.SetCurrentAverage(average);
  TPlotNameData* items = ActiveItems();
  if (!items || !HasActiveName()) return;
  // A reference into the stored items, so the assignments below change the item itself.
  bool& shown = isAverage ? items->Averages[average].Shown : (items->Items.*row->Field).Shown;
  if (on) {
    const bool enough = isAverage ? CheckEnoughPrices(AverageDescription(items->Averages[average]),
                                                      AverageCount(items->Averages[average]))
                                  : CheckEnoughPrices(row->Description(items->Items.*row->Field),
                                                      row->Count(items->Items.*row->Field));
    // Leaves before the flag is touched. The setters clear the flag before they ask for an item to
    // be shown, so a refused item stays hidden.
    if (!enough) return;
    // A chart that is not drawable yet gets its ranges worked out with this item counted as shown;
    // the flag is raised just for that calculation and dropped again below.
    if (!chart.Settings().Drawable) {
      shown = true;
      chart.RecalcRanges();
    }
    ApplyDefaultGrid();
  }
  shown = false;
  if (on)
    chart.PlotItem(code);
  else
    chart.HideItem(code);
}

// Gives a plot item new settings. A negative blockKind means keep the kind now stored; any other
// value is compared and stored along with the item.
void TPlotChartModel::SetPlotItem(std::string_view code, const TItemRecord& item, int blockKind) {
  TPlotNameData* items = ActiveItems();
  const TPlotItemRow* row = PlotItemRowOf(code);
  if (!items || !row) return;
  TItemRecord& stored = items->Items.*row->Field;
  const uint8_t kind =
      blockKind < 0 ? BlockKindOf(*row, items->Items) : static_cast<uint8_t>(blockKind);
  // Worked out before anything is stored, because the assignments below would make both sides
  // equal.
  const bool same = stored.Shown == item.Shown && SameComparedFields(*row, stored, item) &&
                    kind == BlockKindOf(*row, items->Items);
  // Hidden while the old settings are still in place, since the new ones may describe a different
  // drawing.
  if (!same && stored.Shown) ShowItem(code, 0, false);
  // Stored even when the compared fields agree, so that the fields left out of the comparison are
  // kept too.
  stored = item;
  SetBlockKind(*row, items->Items, kind);
  if (same) return;
  // The flag came in with the item, but the item is not drawn yet. Left false, it also gives the
  // right tick when ShowItem refuses for want of prices.
  stored.Shown = false;
  if (item.Shown) ShowItem(code, 0, true);
  UpdateItemCheck(*row);
}

void TPlotChartModel::SetAverage(int n, const TAverageData& average) {
  TPlotNameData* items = ActiveItems();
  if (!items || !items->Averages.Holds(n)) return;
  TAverageData& stored = items->Averages[n];
  // Averages are compared whole, unlike plot items, so equal means there is nothing left to store.
  if (stored == average) return;
  if (stored.Shown) ShowItem(itemcode::Average, n, false);
  stored = average;
  // Same order as in SetPlotItem: hide with the old settings, store, clear the flag, then ask for
  // the new drawing.
  stored.Shown = false;
  if (average.Shown) ShowItem(itemcode::Average, n, true);
  UpdateAverageCheck(n);
}

void TPlotChartModel::SetComparison(const TItemRecord& item, const TNameRecord* name) {
  TPlotNameData* items = ActiveItems();
  if (!items || !name) return;
  // The pointer is used at once, so the item table must keep a row for the comparison code.
  const TPlotItemRow& row = *PlotItemRowOf(itemcode::Comparison);
  TItemRecord& stored = items->Items.Comparison;
  // Another name to compare with counts as a change even when every setting of the item is the
  // same.
  const bool newName = name->Name != ComparatorName().Name;
  const bool same = !newName && stored.Shown == item.Shown && SameComparedFields(row, stored, item);
  if (!same && stored.Shown) ShowItem(itemcode::Comparison, 0, false);
  // Has to follow the hiding, which still concerns the old name, and precede the drawing, which
  // needs the new one.
  if (newName) SetComparatorName(*name);
  stored = item;
  if (same) return;
  stored.Shown = false;
  if (item.Shown) ShowItem(itemcode::Comparison, 0, true);
  UpdateItemCheck(row);
}

void TPlotChartModel::SetLogo(bool shown, int colour, int strength) {
  TChartData& chart = Active();
  const TChartSettings& s = chart.Settings();
  if (s.LogoShown == shown && s.LogoColour == colour && s.LogoStrength == strength) return;
  chart.SetLogoShown(shown);
  chart.SetLogoColour(colour);
  chart.SetLogoStrength(strength);
  if (shown) {
    if (s.GridsShown) chart.DrawGrids();
    chart.DrawAllItems();
  }
  Tick(TChartItem::Logo, s.LogoShown);
}

void TPlotChartModel::SetGrid(bool shown, int colour, uint8_t style) {
  TChartData& chart = Active();
  const TChartSettings& s = chart.Settings();
  // Only the horizontal grid is compared; the loop below gives both grids the same colour and
  // style.
  if (s.GridsShown == shown && chart.HorzGrid.LineColour == colour &&
      chart.HorzGrid.LineStyle == style)
    return;
  // Erased before the colour and style change, while the grids still have the settings they were
  // drawn with.
  if (s.GridsShown) chart.EraseGrids();
  chart.SetGridsShown(shown);
  for (TChartGridScale* grid : {&chart.HorzGrid, &chart.VertGrid}) {
    grid->LineColour = colour;
    grid->LineStyle = style;
  }
  if (shown) {
    chart.DrawGrids();
    // The items are drawn after the grids, so that the grid lines do not end up on top of them.
    chart.DrawAllItems();
  }
  Tick(TChartItem::Grid, s.GridsShown);
}

void TPlotChartModel::SetLine(int n, const TLineData& line) {
  TChartData& chart = Active();
  if (!chart.Lines.Holds(n)) return;
  SetObject(
      chart.Lines[n], line, SameLine, [&] { chart.SetCurrentLine(n); },
      [&] {
        ApplyDefaultGrid();
        chart.DrawLine();
      },
      [&] { chart.EraseLine(); });
}

void TPlotChartModel::SetFibonacci(int n, const TFibData& set) {
  TChartData& chart = Active();
  if (!chart.Fibonacci.Holds(n)) return;
  SetObject(
      chart.Fibonacci[n], set,
      [](const TFibData& a, const TFibData& b) { return SameLine(a, b) && a.Param2 == b.Param2; },
      [&] { chart.SetCurrentFibonacci(n); },
      [&] {
        ApplyDefaultGrid();
        chart.DrawFibonacci();
      },
      [&] { chart.EraseFibonacci(); });
}

void TPlotChartModel::SetGann(int n, const TGannData& set) {
  TChartData& chart = Active();
  if (!chart.Gann.Holds(n)) return;
  SetObject(
      chart.Gann[n], set,
      [](const TGannData& a, const TGannData& b) { return SameLine(a, b) && a.Angles == b.Angles; },
      [&] { chart.SetCurrentGann(n); },
      [&] {
        ApplyDefaultGrid();
        chart.DrawGannAngles();
      },
      [&] { chart.EraseGannAngles(); });
}

void TPlotChartModel::SetSpeedLines(int n, const TSpeedData& set) {
  TChartData& chart = Active();
  if (!chart.SpeedLines.Holds(n)) return;
  SetObject(
      chart.SpeedLines[n], set, SameLine, [&] { chart.SetCurrentSpeedLines(n); },
      [&] {
        ApplyDefaultGrid();
        chart.DrawSpeedLines();
      },
      [&] { chart.EraseSpeedLines(); });
}

void TPlotChartModel::SetTrend(int n, const TTrendData& trend) {
  TPlotNameData* items = ActiveItems();
  if (!items || !items->Trends.Holds(n)) return;
  TChartData& chart = Active();
  // Trend lines belong to the active name rather than to the chart, so the current one is set in
  // that name's items.
  SetObject(
      items->Trends[n], trend, SameTrend, [&] { items->Items.CurrentTrend = n; },
      [&] {
        ApplyDefaultGrid();
        chart.PlotTrendLine();
      },
      [&] { chart.HideTrendLine(); });
}

void TPlotChartModel::SetText(int n, const TTextData& text) {
  TChartData& chart = Active();
  if (!chart.Texts.Holds(n)) return;
  const bool erased = SetObject(
      chart.Texts[n], text, [](const TTextData& a, const TTextData& b) { return a == b; },
      [&] { chart.SetCurrentText(n); },
      [&] {
        ApplyDefaultGrid();
        // A text written without a place takes the first free one; the
        // user's own keeps it from then on.
        const TTextData& shown = chart.Texts[n];
        // The product is zero as soon as either part is, so a text with a date but a value of 0
        // also counts as having no place. The stored text is read here, which SetObject has
        // already replaced.
        if (shown.AnchorDate * shown.AnchorValue == 0) chart.PlaceText(n);
        chart.DrawText();
      },
      [&] { chart.EraseText(); });
  // Erasing covers the text with the background, and with it whatever the
  // text stood on: the chart is drawn again without it.
  if (erased) chart.ClearAndPaint();
}

// --- Ticks ---

void TPlotChartModel::UpdateItemCheck(const TPlotItemRow& row) {
  // Without an active name the tick is cleared, and most hints keep their last words.
  const TPlotNameData* items = HasActiveName() ? ActiveItems() : nullptr;
  Tick(row.Item, items && (items->Items.*row.Field).Shown);
  if (row.Hint && items) Hint(row.Item, row.Hint(items->Items.*row.Field));
  // Volume gets its hint even without a name. A blank record will do, since its hint text reads
  // nothing from the item.
  if (row.Hint && !items && row.Code == itemcode::Volume) Hint(row.Item, row.Hint(TItemRecord{}));
  // Comes last because a non-empty idle hint replaces the one set above.
  if (std::string idle = IdleIndicatorHint(row.Code); !idle.empty())
    Hint(row.Item, std::move(idle));
}

void TPlotChartModel::UpdateAverageCheck(int n) {
  const TPlotNameData* items = HasActiveName() ? ActiveItems() : nullptr;
  Tick(AverageItem(n), items && items->Averages[n].Shown);
  if (items) Hint(AverageItem(n), AverageHint(n, items->Averages[n]));
}

// Brings every tick in line with the stored state, without drawing anything. LoadScreen calls it
// once a new screen is in place.
void TPlotChartModel::UpdateItemChecks() {
  const TChartSettings& s = Active().Settings();
  Tick(TChartItem::Logo, s.LogoShown);
  Tick(TChartItem::Grid, s.GridsShown);
  for (const TPlotItemRow& row : PlotItemRows()) UpdateItemCheck(row);
  for (int n = 1; n <= kNameAverages; ++n) UpdateAverageCheck(n);
  UpdateBuySellCheck();
  const TPlotNameData* items = HasActiveName() ? ActiveItems() : nullptr;
  Tick(TChartItem::Trigger, items && items->Items.TriggerLinesShown);
}

}  // namespace tw
