// The chart window's name, chart, layout and scale commands, the commands
// of its context and tool-bar menus, and the refresh of its items.
#include <cmath>

#include "charting/ItemDescriptions.h"
#include "chartwin/ChartDialogs.h"
#include "chartwin/ChartNameModel.h"
#include "chartwin/PlotChartModel.h"
#include "companies/ChartPorts.h"
#include "settings/ChartDefaults.h"
#include "settings/SetupFile.h"

namespace tw {

namespace {

// Carries out the commands that replace or add a name, remove, resize and rescale charts, and
// select dates, and keeps the items in step with the result. A command typically ends the drawing
// tools, changes the screen or its active chart, refreshes the items concerned and paints last.
// The layout and scales dialogs are opened with the model, and ApplyLayout and ApplyScaleChart
// take an edited copy back. Many item refreshes end the drawing tools too, so they can't be called
// while a tool should go on running.
int HalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

// --- Names ---

void TPlotChartModel::NewName() { ChooseScreenName(false); }

void TPlotChartModel::AddName() { ChooseScreenName(true); }

void TPlotChartModel::ChooseScreenName(bool add) {
  CancelAllTools();
  if (!NameDialog) return;
  int free = 0;
  // Runs downwards so that the lowest empty slot wins: with names in slots 1 and 2, free ends as
  // 3. It stays 0 when all slots are taken, and adding then turns into replacing.
  for (int n = TChartData::kNames; n >= 1; --n)
    if (screen_.Names[n].Record().Name.empty()) free = n;
  const bool adding = add && free != 0;
  // Read before the dialog, while the old active slot still stands. It later decides between
  // replotting for a replaced name and filling an empty slot.
  bool hadName = HasActiveName();
  NameDialog->SetCaptionOverride(adding ? "Add another screen name" : "Replace screen name");
  if (NameModel) NameModel->HelpContext = adding ? 5344 : 5342;
  if (NameDialog->Execute()) {
    screen_.SetActiveName(1);
    if (adding) {
      screen_.SetActiveName(free);
      // The slot just made active is empty, so the name must go in through SetScreenName rather
      // than ReplotNames.
      hadName = false;
    }
    if (hadName)
      ReplotNames();
    else
      SetScreenName(screen_.GetActiveName(), NameDialog->NameData());
    // Comes after the name has reached its slot, because DownloadPriceHistory collects the names
    // from the screen.
    if (NameModel && NameModel->HistoryRequested) DownloadPriceHistory();
  }
  // The dialog is shared by the whole program, so the caption is put back after a cancel as well.
  NameDialog->SetCaptionOverride({});
  UpdateNameHint();
  UpdateNamesBar();
  UpdateItemChecks();
  UpdateItemStates();
  Repaint();
}

// --- Charts ---

void TPlotChartModel::DeleteActiveChart() { DeleteChart(ActiveChartIndex()); }

void TPlotChartModel::DeleteChart(int n) {
  CancelAllTools();
  if (Active().Settings().ChartKind == kChartIndicator) SetTriggers(false);
  const int count = ChartCount();
  // The only chart, or one of the quarters layout, is not taken away: the active chart is emptied
  // in place and the chart count stays.
  if (count == 1 || screen_.Settings().Quarters) {
    TChartData& chart = Active();
    // Name and kind are saved before ResetChart and put back after it, so the emptied chart stays
    // of the same kind and on the same name.
    const int name = chart.Settings().ActiveName;
    const uint8_t kind = chart.Settings().ChartKind;
    chart.ResetChart();
    chart.SetActiveName(name);
    chart.SetSelected(true);
    chart.SetChartKind(kind);
    RefreshWindowItems();
    chart.ClearAndPaint();
  } else if (n >= 1 && n <= count) {
    const bool wasActive = ActiveChartIndex() == n;
    // Moves chart n to the last place by neighbour swaps, which keeps the others in order:
    // deleting 2 of 4 gives 1, 3, 4, 2, and the last one is then reset and dropped.
    for (int i = n; i < count; ++i) screen_.SwapCharts(i, i + 1);
    // The borders move up one place from the first chart on, whichever chart went: bottoms at 40,
    // 70 and 100 per cent become 70 and 100. The last remaining chart thus still reaches the old
    // lowest border.
    for (int i = 1; i < count; ++i)
      screen_.SetChartBottomPercent(i, screen_.GetChartBottomPercent(i + 1));
    screen_.Chart(count).ResetChart();
    screen_.SetChartCount(count - 1);
    if (wasActive) screen_.SetActiveChart(1);
    Active().SetSelected(true);
    Active().UpdateHeader();
  }
  if (Links.EnforceMinimumSize) Links.EnforceMinimumSize();
  UpdateItemChecks();
  UpdateScaleButtons();
  screen_.UpdateScreen();
}

void TPlotChartModel::MinimiseChart(int n) {
  const int count = ChartCount();
  // A single chart has no border to move, and a screen not yet laid out has no height to divide
  // by.
  if (count == 1 || n < 1 || n > count || screen_.LaidOutHeight <= 0) return;
  // The header's height as a whole percentage of the screen: 20 of 400 gives 5. Chart 1 then ends
  // at 5; a lower chart has the border above it moved to 5 above its own bottom, so with bottoms
  // at 50 and 100, minimising chart 2 puts the first at 95.
  const int x = HalfEven(100.0 * screen_.Chart(1).HeaderHeight() / screen_.LaidOutHeight);
  if (n == 1)
    screen_.SetChartBottomPercent(1, x);
  else
    screen_.SetChartBottomPercent(n - 1, screen_.GetChartBottomPercent(n) - x);
  screen_.UpdateScreen();
}

void TPlotChartModel::MaximiseChart(int n) {
  const int count = ChartCount();
  if (count == 1 || n < 1 || n > count || screen_.LaidOutHeight <= 0) return;
  const int x = HalfEven(100.0 * screen_.Chart(n).HeaderHeight() / screen_.LaidOutHeight);
  // Leaves each chart above n one header's height, counted from the top of the screen.
  for (int k = 1; k < n; ++k) screen_.SetChartBottomPercent(k, x * k);
  // Must run upwards from the last border, since each value is taken from the one below it. For
  // chart 2 of 4 with x = 5 and the last bottom at 100, border 3 becomes 95 and border 2 becomes
  // 90, while the loop before put border 1 at 5: chart 2 gets 5 to 90.
  for (int k = count - 1; k >= n; --k)
    screen_.SetChartBottomPercent(k, screen_.GetChartBottomPercent(k + 1) - x);
  screen_.UpdateScreen();
}

void TPlotChartModel::SelectChart(int n) {
  screen_.SetActiveChart(n);
  // The items show the active chart's settings, so a change of chart needs all of them refreshed.
  RefreshWindowItems();
}

void TPlotChartModel::EraseAll() {
  CancelAllTools();
  screen_.Reset();
  screen_.Prepare();
  RefreshItems();
  screen_.RefreshScreen();
}

void TPlotChartModel::ToggleQuarters() {
  CancelAllTools();
  screen_.SetQuarters(!screen_.Settings().Quarters);
  // Quarters needs exactly four charts. Switching it off sets no count here.
  if (screen_.Settings().Quarters) screen_.SetChartCount(4);
  RefreshItems();
  screen_.UpdateScreen();
}

void TPlotChartModel::ToggleLineWidth() {
  CancelAllTools();
  // Swaps thickness 1 and 2, as 3 - 1 = 2 and 3 - 2 = 1; another value would break the toggle.
  screen_.SetLineThickness(3 - screen_.Settings().LineThickness);
  UpdateLineWidthItem();
  screen_.UpdateScreen();
}

// --- Layout and scales ---

void TPlotChartModel::Layout() {
  CancelAllTools();
  if (Dialogs) Dialogs->Layout(*this);
}

void TPlotChartModel::Scales() {
  if (!HasName1()) return;
  CancelAllTools();
  // Without an active name the command only asks for one and puts it in slot 1; the scales dialog
  // isn't opened in that round.
  if (!HasActiveName()) {
    if (NameDialog && NameDialog->Execute()) {
      screen_.SetActiveName(1);
      SetScreenName(screen_.GetActiveName(), NameDialog->NameData());
      UpdateNameHint();
    }
    return;
  }
  TChartData& chart = Active();
  // A chart not yet drawable gets its ranges and scales worked out before the dialog opens on it.
  if (!chart.Settings().Drawable) {
    chart.RecalcRanges();
    chart.PrepareScales();
    chart.SetGridsShown(ChartDefaults.GridAlways);
  }
  if (Dialogs) Dialogs->Scales(*this);
}

namespace {

// Whether the screen must be laid out again for the copy's look.
bool LayoutChanged(const TScreenData& screen, const TScreenData& copy) {
  const TScreenSettings& a = screen.Settings();
  const TScreenSettings& b = copy.Settings();
  // The selected chart and the date lock are left out: ApplyLayout selects the chart and lines up
  // the dates itself, without a new layout.
  const bool differs = a.ChartCount != b.ChartCount || a.Quarters != b.Quarters ||
                       a.XPercent != b.XPercent || a.YPercent != b.YPercent ||
                       a.BottomPercent != b.BottomPercent || a.ScaleColour != b.ScaleColour ||
                       a.ScalePosition != b.ScalePosition || a.DateStyle != b.DateStyle ||
                       a.SecondaryDateScales != b.SecondaryDateScales ||
                       a.FullHeader != b.FullHeader || a.LineThickness != b.LineThickness ||
                       a.BackColour != b.BackColour || a.BackStrength != b.BackStrength ||
                       a.LogoColour != b.LogoColour || a.LogoStrength != b.LogoStrength;
  // The logo flag belongs to the charts, not to the screen settings; chart 1 stands for all of
  // them here.
  return differs || screen.Chart(1).Settings().LogoShown != copy.Chart(1).Settings().LogoShown;
}

}  // namespace

void TPlotChartModel::ApplyLayout(const TScreenData& settings,
                                  const std::array<bool, TScreenData::kCharts>& shown) {
  Repaint();
  const TScreenSettings& s = settings.Settings();
  // This and the comparison below must be read before Assign, which overwrites the old settings
  // they are measured against.
  const bool lockTurnedOn = s.LockDateScales && !screen_.Settings().LockDateScales;
  const bool changed = LayoutChanged(screen_, settings);
  SelectChart(s.SelectedChart);
  screen_.SetScalePosition(s.ScalePosition);
  screen_.SetDateStyle(s.DateStyle);
  screen_.SetLockDateScales(s.LockDateScales);
  screen_.SetSecondaryDateScales(s.SecondaryDateScales);
  screen_.SetFullHeader(s.FullHeader);
  screen_.SetLineThickness(s.LineThickness);
  screen_.Assign(settings);
  // Only a lock just switched on lines up the dates. The dates come from the chart selected in the
  // copy, since SelectChart has already run.
  if (lockTurnedOn) {
    const TChartSettings& active = Active().Settings();
    screen_.SyncLockedDateScales(active.DateTo, active.DateFrom);
  }
  UpdateScaleButtons();
  UpdateItemChecks();
  // In quarters the show flags are ignored and four charts stay. Otherwise unticking all charts
  // still leaves one, because DeleteChart empties a last chart instead of removing it.
  if (screen_.Settings().Quarters) {
    screen_.SetChartCount(4);
  } else {
    // This edition adds no chart for a flag ticked past the last one.
    for (int n = ChartCount(); n >= 1; --n)
      if (!shown[n - 1]) DeleteChart(n);
  }
  if (changed) screen_.UpdateScreen();
  Repaint();
}

void TPlotChartModel::ApplyScaleChart(const TChartData& copy) {
  Repaint();
  TChartData& chart = Active();
  chart.Assign(copy);
  UpdateScaleButtons();
  // The copy may bring another value range, so the legends are stacked again before the chart is
  // painted.
  chart.RestackTexts();
  chart.ClearAndPaint();
  screen_.SyncLockedDateScales(chart.Settings().DateTo, chart.Settings().DateFrom);
  ReshowLines();
  Repaint();
}

void TPlotChartModel::RecalcAutoValueRanges() {
  for (int i = 1; i <= ChartCount(); ++i) {
    TChartData& chart = screen_.Chart(i);
    // A chart with a standard range other than 0 keeps the value range it has.
    if (chart.Settings().StandardRange != 0) continue;
    chart.SetDrawable(false);
    const uint8_t basis = chart.Settings().PriceBasis;
    // The range is worked out with price basis 0 and the chart's own basis put back afterwards, so
    // the basis shown doesn't enter into the range.
    chart.SetPriceBasis(0);
    chart.RecalcRanges();
    chart.SetPriceBasis(basis);
  }
}

void TPlotChartModel::ApplyDefaultGrid() {
  TChartData& chart = Active();
  if (chart.Settings().ScalesShown || !ChartDefaults.GridAlways) return;
  // SetGrid draws again only on a change, so the flag is cleared first; with the grid already
  // flagged as shown, the call below could find nothing to do.
  chart.SetGridsShown(false);
  SetGrid(true, chart.HorzGrid.LineColour, static_cast<uint8_t>(chart.HorzGrid.LineStyle));
}

void TPlotChartModel::AllPrices() {
  CancelAllTools();
  TChartData& chart = Active();
  // Unlike AllScales, this needs a chart that is already drawable, and it leaves the date mode as
  // it is.
  if (HasName1() && HasActiveName() && chart.Settings().Drawable) {
    chart.SetStandardRange(0);
    chart.SetDrawable(false);
    chart.RecalcRanges();
    chart.RestackTexts();
    chart.SetScalesShown(true);
    chart.ClearAndPaint();
  }
  Repaint();
}

void TPlotChartModel::AllScales() {
  CancelAllTools();
  TChartData& chart = Active();
  if (HasName1() && HasActiveName()) {
    // A chart not drawn before takes the default logo and grid first, as it may become visible
    // through this command.
    if (!chart.Settings().Drawable) TakeLogoAndGridDefaults(chart);
    chart.SetDateMode(kDatesWhole);
    chart.SetStandardRange(0);
    chart.SetDrawable(false);
    const uint8_t basis = chart.Settings().PriceBasis;
    chart.SetPriceBasis(0);
    chart.RecalcRanges();
    chart.SetPriceBasis(basis);
    chart.RestackTexts();
    chart.SetScalesShown(true);
    chart.ClearAndPaint();
    // Comes after the recalculation, so that charts with locked date scales receive the new dates
    // and not the old ones.
    screen_.SyncLockedDateScales(chart.Settings().DateTo, chart.Settings().DateFrom);
    ReshowLines();
    UpdateItemStates();
  }
  Repaint();
}

void TPlotChartModel::StepPriceBasis() {
  if (!HasName1()) return;
  TChartData& chart = Active();
  // Goes round 0, 1, 2 and back to 0, as (2 + 1) % 3 = 0. The tools are ended by the item refresh
  // that follows, not by the command itself.
  chart.SetPriceBasis(static_cast<uint8_t>((chart.Settings().PriceBasis + 1) % 3));
  UpdatePriceBasisItem();
  chart.ClearAndPaint();
  Repaint();
}

void TPlotChartModel::ToggleLogScale() {
  CancelAllTools();
  if (HasName1() && HasActiveName()) {
    TChartData& chart = Active();
    chart.SetLogScale(!chart.Settings().LogScale);
    UpdateLogLinItem();
    // Legends keep their values, which stand at other rows on the other
    // axis: they are stacked again from the top, one text height apart.
    chart.RestackTexts();
    chart.ClearAndPaint();
  }
  Repaint();
}

void TPlotChartModel::ToggleInverted() {
  CancelAllTools();
  if (HasName1() && HasActiveName()) {
    TChartData& chart = Active();
    chart.SetInverted(!chart.Settings().Inverted);
    UpdateInvertItem();
    chart.ClearAndPaint();
  }
  Repaint();
}

// --- Magnify and date selection ---

void TPlotChartModel::ToggleMagnify() {
  // The item's tick is the tool's on/off state, so it decides which way this call goes.
  const bool on = !Item(TChartItem::Magnify).Checked;
  Tick(TChartItem::Magnify, on);
  // A chart that can't be drawn has nothing to magnify: the tick is taken back and a running tool
  // is left alone.
  if (!ActiveDrawable()) {
    Tick(TChartItem::Magnify, false);
  } else if (on) {
    CancelToolsExcept(toolcode::Magnify);
    if (HasActiveName())
      tools_.SetMagnifyMode(true);
    else
      EndSelectTools();
  } else {
    EndSelectTools();
  }
}

void TPlotChartModel::ToggleSelectDates() {
  const bool on = !Item(TChartItem::SelectDate).Checked;
  Tick(TChartItem::SelectDate, on);
  // As with magnifying, an undrawable chart only loses the new tick. This test comes before the
  // other tools are ended, so a refused call doesn't disturb them.
  if (!ActiveDrawable()) {
    Tick(TChartItem::SelectDate, false);
  } else if (on) {
    Tick(TChartItem::DrawLine, false);
    tools_.SetDrawLineMode(false);
    Tick(TChartItem::FindPrice, false);
    tools_.SetFindDatePriceMode(false);
    Tick(TChartItem::PerCent, false);
    tools_.SetPercentChangeMode(false);
    Tick(TChartItem::Text, false);
    tools_.SetTextMode(false);
    Tick(TChartItem::Trend, false);
    tools_.SetTrendLineMode(false);
    if (HasActiveName())
      tools_.SetSelectDatesMode(true);
    else
      EndSelectTools();
  } else {
    EndSelectTools();
  }
}

// Ends both selection tools, ticks and modes together. The toggles read the tick, so one left
// behind would make the next call switch off instead of on.
void TPlotChartModel::EndSelectTools() {
  Tick(TChartItem::Magnify, false);
  Tick(TChartItem::SelectDate, false);
  tools_.SetMagnifyMode(false);
  tools_.SetSelectDatesMode(false);
}

// --- The context menu ---

void TPlotChartModel::Print() {
  if (Links.Print) Links.Print();
}

void TPlotChartModel::SaveChartToFile() {
  if (Links.SaveChartToFile) Links.SaveChartToFile();
}

void TPlotChartModel::ToggleButtonBar() {
  // Flips the tick and nothing else; the tick itself holds the state.
  Tick(TChartItem::ButtonBar, !Item(TChartItem::ButtonBar).Checked);
}

void TPlotChartModel::TogglePrintLandscape() {
  const bool on = !Item(TChartItem::PrintLandscape).Checked;
  Tick(TChartItem::PrintLandscape, on);
  // The choice goes into the shared defaults, and the presentation section is marked as changed;
  // nothing is written to disk here.
  ChartDefaults.Landscape = on ? 1 : 0;
  SetupFile().Changed(scPresentation) = true;
}

void TPlotChartModel::TogglePrintColour() {
  const bool on = !Item(TChartItem::PrintColour).Checked;
  Tick(TChartItem::PrintColour, on);
  ChartDefaults.Color = on ? 1 : 0;
  SetupFile().Changed(scPresentation) = true;
}

void TPlotChartModel::CloseWindow() {
  if (Links.CloseWindow) Links.CloseWindow();
}

// --- The tool-bar menu ---

void TPlotChartModel::ToggleToolbar(TToolbar bar) {
  toolbars_.Show(bar, !toolbars_.Place(bar).Shown);
  ToolbarsChanged();
}

void TPlotChartModel::ToggleToolbarLock() {
  toolbars_.Locked = !toolbars_.Locked;
  ToolbarsChanged();
}

void TPlotChartModel::ToggleToolbarTitles() {
  toolbars_.Titles = !toolbars_.Titles;
  ToolbarsChanged();
}

void TPlotChartModel::DefaultToolbarLayout() {
  toolbars_.ApplyDefaultLayout(1);
  ToolbarsChanged();
}

void TPlotChartModel::ToolbarsChanged() {
  // The ticks are set before the link is called, so a window that reads the items in its handler
  // finds the new states.
  UpdateToolbarItems();
  if (Links.ToolbarsChanged) Links.ToolbarsChanged();
}

void TPlotChartModel::UpdateToolbarItems() {
  // The ticks are derived from the tool bars' own data, so changes belong there; a tick set by
  // hand is lost at the next refresh.
  const auto shown = [this](TToolbar bar) { return toolbars_.Place(bar).Shown; };
  Tick(TChartItem::LayoutBar, shown(TToolbar::Layout));
  Tick(TChartItem::NamesBar, shown(TToolbar::Names));
  Tick(TChartItem::ScalesBar, shown(TToolbar::Scales));
  Tick(TChartItem::BasicBar, shown(TToolbar::Basic));
  Tick(TChartItem::LinesBar, shown(TToolbar::Lines));
  Tick(TChartItem::PlotBar, shown(TToolbar::Plot));
  Tick(TChartItem::LockToolbars, toolbars_.Locked);
  Tick(TChartItem::ToolbarTitles, toolbars_.Titles);
}

// --- Item refreshes ---

void TPlotChartModel::RefreshWindowItems() {
  UpdateNamesBar();
  UpdateScaleButtons();
  UpdateItemChecks();
  UpdateItemStates();
  UpdateNameHint();
}

void TPlotChartModel::RefreshItems() {
  // Has no call to UpdateItemStates of its own: the enabled states follow through UpdateScaleItems
  // for price, indicator and volume charts. For other kinds, RefreshWindowItems is the one that
  // refreshes them all.
  UpdateScaleButtons();
  UpdateNameHint();
  UpdateNamesBar();
  UpdateItemChecks();
}

void TPlotChartModel::UpdateItemStates() {
  // Two conditions steer the items: the scale commands need only a first name, while drawing,
  // lines and all prices also need a drawable active chart.
  const bool named = HasName1();
  const bool drawable = named && Active().Settings().Drawable;
  Enable(TChartItem::DeleteChartMenu, drawable);
  Enable(TChartItem::DeleteChartButton, true);
  UpdateSavedScreenItems();
  for (TChartItem item : {TChartItem::ScalesMenu, TChartItem::ScalesLabel, TChartItem::SetScales,
                          TChartItem::AllScales})
    Enable(item, named);
  Enable(TChartItem::AllPrices, drawable);
  // This refresh and the next end the drawing tools, so updating the states breaks off a tool that
  // is running.
  UpdateLogLinItem();
  UpdatePriceBasisItem();
  for (TChartItem item :
       {TChartItem::LinesMenu, TChartItem::LinesLabel, TChartItem::SetLines, TChartItem::Logo,
        TChartItem::Grid, TChartItem::Text, TChartItem::DrawLine, TChartItem::Trend,
        TChartItem::Speed, TChartItem::BuySell, TChartItem::FindPrice, TChartItem::PerCent,
        TChartItem::Accept, TChartItem::Cancel})
    Enable(item, drawable);
  UpdateTriggerItems();
  UpdateIndicatorItems();
}

void TPlotChartModel::UpdateScaleButtons() {
  UpdateDeleteChartHint();
  UpdateInvertItem();
  UpdateLineWidthItem();
  UpdateLogLinItem();
  UpdatePriceBasisItem();
  UpdateQuartersItem();
  UpdateScaleItems();
  UpdateTriggerItems();
}

void TPlotChartModel::UpdateDeleteChartHint() {
  Hint(TChartItem::DeleteChartButton, "Delete the current chart");
}

void TPlotChartModel::UpdateLogLinItem() {
  CancelAllTools();
  const TChartSettings& s = Active().Settings();
  // These kinds offer no choice of logarithmic scale, so the item loses its hint along with its
  // use.
  if (s.ChartKind == kChartIndicator || s.ChartKind == kChartVolume ||
      s.ChartKind == kChartVolatility) {
    Hint(TChartItem::LogLin, "");
    Enable(TChartItem::LogLin, false);
    return;
  }
  Hint(TChartItem::LogLin,
       std::string("Show prices with a logarithmic or linear scale (currently ") +
           (s.LogScale ? "logarithmic)" : "linear)"));
  Enable(TChartItem::LogLin, ActiveDrawable());
}

void TPlotChartModel::UpdatePriceBasisItem() {
  CancelAllTools();
  if (Active().Settings().ChartKind != kChartPrice) {
    Hint(TChartItem::PriceBasis, "");
    Enable(TChartItem::PriceBasis, false);
    return;
  }
  Hint(TChartItem::PriceBasis, "Actual prices [A], Base 100 [%] or Base 1 [1] for price scale");
  Enable(TChartItem::PriceBasis, ActiveDrawable());
}

void TPlotChartModel::UpdateInvertItem() {
  CancelAllTools();
  Hint(TChartItem::Invert,
       std::string("Show chart with price scale inverted [scale is currently ") +
           (Active().Settings().Inverted ? "inverted]" : "not inverted]"));
}

void TPlotChartModel::UpdateLineWidthItem() {
  CancelAllTools();
  // Only thickness 2 reads as thick; anything else is called thin.
  Hint(TChartItem::LineWidth, std::string("Set line width (currently ") +
                                  (screen_.Settings().LineThickness == 2 ? "thick)" : "thin)"));
}

void TPlotChartModel::UpdateQuartersItem() {
  CancelAllTools();
  Tick(TChartItem::Quarters, screen_.Settings().Quarters);
}

void TPlotChartModel::UpdateScaleItems() {
  CancelAllTools();
  const uint8_t kind = Active().Settings().ChartKind;
  // The two selection items go by the chart's kind alone. On an undrawable chart they can still be
  // clicked, and the toggles then take the tick back themselves.
  if (kind == kChartPrice || kind == kChartIndicator || kind == kChartVolume) {
    UpdateItemStates();
    Enable(TChartItem::Magnify, true);
    Enable(TChartItem::SelectDate, true);
    Hint(TChartItem::Magnify, "Select / magnify part of active chart");
    Hint(TChartItem::SelectDate, "Select date range of active chart");
  } else {
    for (TChartItem item : {TChartItem::Magnify, TChartItem::SelectDate}) {
      Enable(item, false);
      Hint(item, "");
    }
  }
}

void TPlotChartModel::UpdateTriggerItems() {
  CancelAllTools();
  // One indicator chart on the screen is enough; it need not be the active one.
  Enable(TChartItem::Trigger, FindChartOfKind(kChartIndicator) != 0);
}

}  // namespace tw
