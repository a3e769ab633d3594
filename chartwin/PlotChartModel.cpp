// The chart window's state, life cycle, entry points, screen events and
// keys.
#include "chartwin/PlotChartModel.h"

#include <algorithm>

#include "base/DateSerial.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "charting/ItemDescriptions.h"
#include "chartwin/ChartNameModel.h"
#include "companies/ChartPorts.h"
#include "companies/ScreenStatus.h"
#include "services/GenSwitch.h"
#include "settings/ChartDefaults.h"

namespace tw {

namespace {

// The help context of each slot's Charts-menu command; the custom screens
// share one, the AutoPlot screen has its own.
int HelpContextOfSlot(int slot) {
  // The table is not in rising order: slot 8 gives 5119 and slot 9 gives 5118, so it can't be
  // replaced by an addition. The later ranges are offsets, with slot 10 giving 5131, slot 21
  // giving 5142 and slot 22 giving 5151. A slot that fits no case falls through to 5100.
  constexpr int kBasic[] = {5111, 5112, 5113, 5114, 5115, 5116, 5117, 5119, 5118};
  if (slot >= 1 && slot <= 9) return kBasic[slot - 1];
  if (slot >= 10 && slot <= 21) return 5121 + slot;
  if (slot == 22 || slot == 23) return 5129 + slot;
  if (slot == 24 || slot == 25) return 5171;
  if (slot == TScreenData::kAutoPlotScreen) return 5180;
  return 5100;
}

}  // namespace

// Binds the screen to this model, then sets the design options and the first state of the items.
// The window starts covered, with painting off, and stays so until ShowGrids is called. Screen,
// tools, switch and loader are held by reference, so they must outlive the model.
TPlotChartModel::TPlotChartModel(TScreenData& screen, TScreenTools& tools, TGenSwitch& gen,
                                 INameLoader& loader)
    : screen_(screen), tools_(tools), gen_(gen), loader_(loader) {
  BindScreenEvents();
  BindScreenStatus(screen_, gen_);
  ApplyDesignOptions();
  for (TChartItem hidden : {TChartItem::AddName, TChartItem::EraseAll, TChartItem::Layout})
    State(hidden).Visible = false;
  UpdateHistoryItem();
  UpdateScaleButtons();
  Tick(TChartItem::ButtonBar, true);
  Tick(TChartItem::PrintLandscape, ChartDefaults.Landscape == 1);
  Tick(TChartItem::PrintColour, ChartDefaults.Color == 1);
  UpdateToolbarItems();
  HideGrids();
}

// The keys are the owner's name plus a fixed suffix, so renaming a suffix cuts off whatever is
// wired to it. NameModel and PortfolioFile may stay unset: the methods that use them test them
// first.
void TPlotChartModel::RegisterPoints(TWiring& wiring, const std::string& owner) {
  wiring.Replace(owner + ".Dialogs", Dialogs);
  wiring.Replace(owner + ".NameModel", NameModel);
  wiring.Replace(owner + ".PriceHistory", PriceHistory);
  wiring.Replace(owner + ".PortfolioFile", PortfolioFile);
}

void TPlotChartModel::ApplyDesignOptions() {
  screen_.SetDateModeAll(static_cast<uint8_t>(ChartDesign.Method));
  screen_.SetPeriodCodeAll(ChartDesign.Period);
  screen_.SetLogScaleAll(ChartDesign.LogScale);
  screen_.SetPriceBasisAll(static_cast<uint8_t>(ChartDesign.PriceBasis));
}

// Each handler captures this, so the screen must raise no events once the model is gone. Most
// handlers end with ItemsChanged, which lets the window show the new ticks and states; those for
// minimising and maximising call only their method, and the two chart bar handlers only pass the
// call on if the link is set.
void TPlotChartModel::BindScreenEvents() {
  TScreenData& s = screen_;
  s.OnZoomStart = [this] {
    EndSelectTools();
    ItemsChanged();
  };
  s.OnChartSelected = [this](int) {
    RefreshWindowItems();
    ItemsChanged();
  };
  s.OnTrendPicked = [this] {
    UpdateNamesBar();
    UpdateItemChecks();
    ItemsChanged();
  };
  s.OnZoomDone = [this] {
    ChartRangeChanged();
    ItemsChanged();
  };
  s.OnDeleteChart = [this](int n) {
    DeleteChart(n);
    ItemsChanged();
  };
  s.OnChartMinimised = [this](int n) { MinimiseChart(n); };
  s.OnChartMaximised = [this](int n) { MaximiseChart(n); };
  s.OnTextEditStart = [this] {
    Tick(TChartItem::Text, true);
    ItemsChanged();
  };
  s.OnLinePicked = [this] {
    Tick(TChartItem::DrawLine, true);
    ItemsChanged();
  };
  s.OnTrendEditStart = [this] {
    Tick(TChartItem::Trend, true);
    ItemsChanged();
  };
  s.OnTextToolDone = [this] {
    Tick(TChartItem::Text, false);
    ItemsChanged();
  };
  s.OnShowChartBar = [this] {
    if (Links.ShowChartBar) Links.ShowChartBar();
  };
  s.OnShowChartBar2 = [this] {
    if (Links.ShowChartBar2) Links.ShowChartBar2();
  };
}

void TPlotChartModel::Repaint() {
  if (Links.Repaint) Links.Repaint();
}

void TPlotChartModel::ItemsChanged() {
  if (Links.ItemsChanged) Links.ItemsChanged();
}

// --- Facts the commands read ---

TPlotNameData* TPlotChartModel::ActiveItems() {
  // Goes by the name number in the active chart's own settings, whereas HasActiveName goes by the
  // screen's. The result is null when the chart holds no items for that number, so callers must
  // test it even after HasActiveName has said yes.
  TChartData& chart = Active();
  const int n = chart.Settings().ActiveName;
  return chart.NameItems.Holds(n) ? &chart.NameItems[n] : nullptr;
}

bool TPlotChartModel::HasName1() const { return !screen_.Names[1].Record().Name.empty(); }

// The range test has to come before the lookup, since the active name may be 0 or otherwise lie
// outside the table. A slot with an empty name counts as no name.
bool TPlotChartModel::HasActiveName() const {
  const int n = screen_.GetActiveName();
  return n >= 1 && n <= TChartData::kNames && !screen_.Names[n].Record().Name.empty();
}

bool TPlotChartModel::ActiveDrawable() const { return HasName1() && Active().Settings().Drawable; }

// Charts are numbered from 1, which leaves 0 free to mean that no chart has this kind. With
// several of the kind, the lowest number wins.
int TPlotChartModel::FindChartOfKind(uint8_t kind) const {
  for (int i = 1; i <= screen_.SafeCount(); ++i)
    if (screen_.Chart(i).Settings().ChartKind == kind) return i;
  return 0;
}

void TPlotChartModel::TakeLogoAndGridDefaults(TChartData& chart) {
  chart.SetLogoShown(ChartDefaults.ShowLogo);
  chart.SetGridsShown(ChartDefaults.GridAlways);
}

// --- Entry points ---

void TPlotChartModel::ShowGrids() {
  covered_ = false;
  screen_.PaintingEnabled = true;
  screen_.Paint();
  Repaint();
}

// Sets the state only and asks for no repaint. ShowGrids is the counterpart that lifts the cover,
// allows painting again and paints at once.
void TPlotChartModel::HideGrids() {
  covered_ = true;
  screen_.PaintingEnabled = false;
}

// Turns the screen into one price chart and switches on the items that belong to the kind. Kinds 2
// and 3 show OCHL or Candles in place of the Price line; the others start from the Price line and
// may add to it. With no active name, or while closing, nothing is plotted, but the item checks
// and states are still refreshed.
void TPlotChartModel::PlotBasicChart(int kind) {
  if (HasActiveName() && !closing_) {
    screen_.SetChartCount(1);
    screen_.LayoutCharts();
    TChartData& chart = Active();
    chart.SetChartKind(kChartPrice);
    chart.SetRebuildLegends(true);
    if (TPlotNameData* items = ActiveItems()) {
      TNameItemsRecord& r = items->Items;
      (kind == 2 ? r.OCHL : kind == 3 ? r.Candles : r.Price).Shown = true;
      // Kinds 4, 5 and 6 show one, two and three averages: kind 5 gives 2, so averages 1 and 2 go
      // on. Kind 7 leaves the count at 0 and shows average 5 alone.
      const int averages = kind == 4 ? 1 : kind == 5 ? 2 : kind == 6 ? 3 : 0;
      for (int n = 1; n <= averages; ++n) items->Averages[n].Shown = true;
      if (kind == 7) items->Averages[5].Shown = true;
      // The choice above has already switched Price on for kind 8, so it must be taken off again
      // here, after that line.
      if (kind == 8) {
        r.Ichimoku.Shown = true;
        r.Price.Shown = false;
      }
      if (kind == 9) r.Comparison.Shown = true;
    }
    TakeLogoAndGridDefaults(chart);
    chart.RecalcRanges();
    UpdateNameHint();
    namespace c = itemcode;
    // The code passed must name the item switched on above. Kinds 1, 4 to 7 and 9 all rest on the
    // Price line and so pass its code.
    CloseUnlessDrawable(chart, kind == 2   ? c::OCHL
                               : kind == 3 ? c::Candles
                               : kind == 8 ? c::Ichimoku
                                           : c::Price);
    // Hiding averages changes what the ranges have to cover, so they are worked out a second time,
    // but only when something was in fact hidden.
    if (chart.Settings().Drawable && HideAveragesOfTooFewPrices()) chart.RecalcRanges();
  }
  UpdateItemChecks();
  UpdateItemStates();
}

void TPlotChartModel::StartChart(TChartData& chart, uint8_t kind) {
  chart.SetChartKind(kind);
  chart.SetRebuildLegends(true);
}

// Puts a price chart above a second chart that shows one indicator or, for kind 12, the volume.
// Each chart gets its kind, its item flag and its defaults before its ranges are recalculated, as
// the ranges depend on what is shown.
void TPlotChartModel::PlotIndicatorChart(int upper, int kind) {
  if (HasActiveName() && !closing_) {
    screen_.SetChartCount(2);
    // Must come before LayoutCharts, which places the charts by these percentages. Chart 1 ends at
    // 80 percent of the height and leaves the rest to chart 2.
    screen_.SetChartBottomPercent(1, 80.0);
    screen_.LayoutCharts();
    TChartData& price = screen_.Chart(1);
    StartChart(price, kChartPrice);
    const int name = price.Settings().ActiveName;
    if (price.NameItems.Holds(name))
      (upper == 2 ? price.NameItems[name].Items.OCHL : price.NameItems[name].Items.Price).Shown =
          true;
    TakeLogoAndGridDefaults(price);
    price.RecalcRanges();
    UpdateNameHint();
    CloseUnlessDrawable(price, upper == 2 ? itemcode::OCHL : itemcode::Price);

    TChartData& lower = screen_.Chart(2);
    lower.SetChartKind(kind == 12 ? kChartVolume : kChartIndicator);
    lower.SetLogScale(false);
    UpdateLogLinItem();
    UpdateScaleItems();
    UpdateTriggerItems();
    lower.SetRebuildLegends(true);
    const int lowerName = lower.Settings().ActiveName;
    constexpr std::string_view kIndicators[] = {"ROC", "MOM", "MAC", "RSI", "MEI", "TRX",
                                                "WLM", "STO", "MFI", "FOR", "CMF", "VOL"};
    // The range test guards the table, which counts from 0 while kinds count from 1: kind 4 reads
    // entry 3, "RSI", and kind 12 reads the last, "VOL". The row found holds a pointer to the
    // matching item field, so a code without a row switches nothing on.
    if (kind >= 1 && kind <= 12 && lower.NameItems.Holds(lowerName))
      if (const TPlotItemRow* row = PlotItemRowOf(kIndicators[kind - 1]))
        (lower.NameItems[lowerName].Items.*row->Field).Shown = true;
    TakeLogoAndGridDefaults(lower);
    lower.RecalcRanges();
    UpdateNameHint();
    UpdateDeleteChartHint();
  }
  UpdateItemChecks();
  UpdateItemStates();
}

// Kind 1 shows point and figure, kind 2 Kagi, on a single chart. The log scale is switched off
// first, and the three item updates after it bring the menu into line with the new chart kind and
// scale.
void TPlotChartModel::PlotDiagramChart(int kind) {
  if (HasActiveName() && !closing_) {
    screen_.SetChartCount(1);
    screen_.LayoutCharts();
    TChartData& chart = screen_.Chart(1);
    chart.SetChartKind(kChartDiagram);
    chart.SetLogScale(false);
    UpdateLogLinItem();
    UpdateScaleItems();
    UpdateTriggerItems();
    chart.SetRebuildLegends(true);
    if (TPlotNameData* items = ActiveItems()) {
      if (kind == 1) items->Items.PointAndFigure.Shown = true;
      if (kind == 2) items->Items.Kagi.Shown = true;
    }
    TakeLogoAndGridDefaults(chart);
    chart.RecalcRanges();
    UpdateNameHint();
    CloseUnlessDrawable(chart, kind == 2 ? itemcode::Kagi : itemcode::PointFigure);
  }
  UpdateItemChecks();
  UpdateItemStates();
}

// Moves the date window by position percent of its length, back in time for a positive position; a
// held Shift key turns the direction round. With dates 1000 to 1200 and position 10, the shift is
// 200 / 100 * -10 = -20, giving 980 to 1180. The limits that follow may then move the window
// again.
void TPlotChartModel::ScrollDates(int position) {
  CancelAllTools();
  TChartData& chart = Active();
  const TChartSettings& s = chart.Settings();
  if (!HasActiveName() || !s.Drawable) return;
  chart.SetDateMode(kDatesChosen);
  double shift = (s.DateTo - s.DateFrom) / 100 * -position;
  if (shiftHeld_) shift = -shift;
  double from = s.DateFrom + shift;
  double to = s.DateTo;
  // Here to is still the old end, so the new start stays at least five days before it and the two
  // windows overlap. With dates 1000 to 1200 and position -100, from would be 1200 and is held at
  // 1195, while to goes on to 1400.
  if (to - from < 5) from = to - 5;
  to += shift;
  if (to - from < 5) to = from + 5;
  const double span = to - from;
  // The window may run past the full dates by at most its own length. Both ends move together, so
  // the span is kept: with a full end of 1210 and a span of 200, to stops at 1410 and from at
  // 1210.
  if (to > s.FullDateTo + span) {
    to = s.FullDateTo + span;
    from = to - span;
  }
  if (from < s.FullDateFrom - span) {
    from = s.FullDateFrom - span;
    to = from + span;
  }
  // The window's own first and last dates are applied after the limits above and so override them.
  // The start is tested last: if the span is longer than first to last, from sits on first and to
  // may lie beyond last.
  const double last = DateTextToSerial(WindowEndDateText());
  const double first = DateTextToSerial(WindowStartDateText());
  if (to > last) {
    to = last;
    from = to - span;
  }
  if (from < first) {
    from = first;
    to = from + span;
  }
  // The value ranges depend on the dates, and the texts are stacked only after the ranges, so this
  // order must hold up to the paint.
  chart.SetDateFrom(from);
  chart.SetDateTo(to);
  RecalcAutoValueRanges();
  chart.RestackTexts();
  chart.ClearAndPaint();
  // Takes the end date first and the start date second, the reverse of the order used above.
  screen_.SyncLockedDateScales(to, from);
  ReshowLines();
  Repaint();
}

void TPlotChartModel::SetScreenName(int slot, const TNameRecord& name) {
  TNameData data;
  data.SetRecord(name);
  screen_.SetScreenName(slot, data);
  UpdateNamesBar();
}

void TPlotChartModel::SetComparatorName(const TNameRecord& name) {
  SetScreenName(TChartData::kComparedName, name);
}

TNameRecord TPlotChartModel::ComparatorName() const {
  return screen_.Names[TChartData::kComparedName].Record();
}

void TPlotChartModel::SetFixedName(const TNameRecord& name) { screen_.FixedName = name; }

std::string TPlotChartModel::ChartActiveCode() const {
  const int n = screen_.GetActiveName();
  if (n < 1 || n > TScreenData::kNames) return {};
  // A code shorter than four characters comes back whole, as substr only cuts what is there.
  return screen_.Names[n].Record().Code.substr(0, 4);
}

// Puts the name chosen in the dialog into the active slot and rebuilds the charts on the screen.
// Tools are cancelled even if there turns out to be no dialog or no name. Legends are removed from
// all chart slots, not only those on screen, so that a chart brought up later does not show an old
// name.
void TPlotChartModel::ReplotNames() {
  CancelAllTools();
  if (!NameDialog) return;
  const TNameRecord chosen = NameDialog->NameData();
  if (chosen.Name.empty()) return;
  for (int i = 1; i <= TScreenData::kCharts; ++i)
    for (int n = 1; n <= TChartData::kNames; ++n) screen_.Chart(i).RemoveNameLegends(n);
  // Without an active name the number may be 0, and the chosen name then goes into slot 1.
  SetScreenName(std::max(screen_.GetActiveName(), 1), chosen);
  for (int i = 1; i <= screen_.SafeCount(); ++i) {
    TChartData& chart = screen_.Chart(i);
    // Read before the recalculation and put back after it, so that the chart keeps its price basis
    // whatever happens in between.
    const uint8_t basis = chart.Settings().PriceBasis;
    chart.SetRebuildLegends(true);
    // Cleared first so that the test below tells whether the new name can be drawn, not whether
    // the old one could.
    chart.SetDrawable(false);
    chart.RecalcRanges();
    if (chart.Settings().Drawable) {
      UpdateNameHint();
      chart.RestackTexts();
      chart.FitTrendLinesToDates();
      chart.SetPriceBasis(basis);
      chart.ClearAndPaint();
    } else {
      screen_.ClearScreen();
    }
    UpdateItemStates();
  }
  Repaint();
}

// Looks only at the active name of each chart on screen: items belonging to a chart's other names
// do not stop the screen from counting as empty.
bool TPlotChartModel::ScreenIsEmpty() const {
  for (int i = 1; i <= screen_.SafeCount(); ++i) {
    const TChartData& chart = screen_.Chart(i);
    if (chart.NameHasItems(chart.Settings().ActiveName)) return false;
  }
  return true;
}

void TPlotChartModel::EnsurePriceLine() {
  screen_.SetActiveName(1);
  TChartData& chart = screen_.Chart(1);
  const int n = chart.Settings().ActiveName;
  if (chart.NameItems.Holds(n)) chart.NameItems[n].Items.Price.Shown = true;
  TakeLogoAndGridDefaults(chart);
  if (!chart.Settings().Drawable) chart.RecalcRanges();
  UpdateNameHint();
  UpdateItemChecks();
  UpdateItemStates();
}

// Names that fail are reported to the user, not to the caller: the result is true either way, and
// the screen is updated with whatever was loaded.
bool TPlotChartModel::ReloadPrices() {
  const std::vector<int> failed = screen_.ReloadNames(loader_);
  if (!failed.empty()) {
    std::string names;
    for (int n : failed) {
      const TNameRecord& record = screen_.Names[n].Record();
      names += "\r" + record.Name + "  [" + record.FileName + "]";
    }
    TaskMsgDlg("Prices Not Reloaded",
               "These names keep the prices they had, as their Companies files could not be read "
               "or no longer hold them:\r" +
                   names,
               false, MsgKind::Warning, mbOK);
  }
  screen_.UpdateScreen();
  RefreshItems();
  Repaint();
  return true;
}

void TPlotChartModel::ApplyChartOptions() {
  // Starts from a copy of the present settings, so the presets can be filled in without touching
  // the screen. Only the fields passed on below take effect; a new option needs its own line here.
  TScreenSettings presets = screen_.Settings();
  PresetScreenSettings(presets, ChartDefaults, ChartDesign);
  screen_.SetBackColour(presets.BackColour);
  screen_.SetBackStrength(presets.BackStrength);
  screen_.SetLineColour(presets.LineColour);
  screen_.SetLogoColour(presets.LogoColour);
  screen_.SetLogoStrength(presets.LogoStrength);
  screen_.SetScaleColour(presets.ScaleColour);
  screen_.SetScalePosition(presets.ScalePosition);
  screen_.SetDateStyle(presets.DateStyle);
  screen_.SetLockDateScales(presets.LockDateScales);
  screen_.SetItemTextsInHeader(presets.ItemTextsInHeader);
  screen_.SetLineThickness(presets.LineThickness);
  // The quarter layout keeps its full headers and date scales: the options
  // take effect when it ends.
  if (screen_.Settings().Quarters) {
    screen_.MutableSettings().SavedFullHeader = presets.FullHeader;
    screen_.MutableSettings().SavedSecondaryDateScales = presets.SecondaryDateScales;
  } else {
    screen_.SetFullHeader(presets.FullHeader);
    screen_.SetSecondaryDateScales(presets.SecondaryDateScales);
  }
  screen_.ClearScreen();
  screen_.PaintScreen();
  Repaint();
}

void TPlotChartModel::SetScreenKind(int slot) {
  screen_.ScreenKind = slot;
  helpContext_ = HelpContextOfSlot(slot);
}

void TPlotChartModel::MarkChartDate(double date) {
  // The date is stored even while painting is off, so the marker is there when the grids are next
  // shown.
  Active().SetMarkerDate(date);
  if (screen_.PaintingEnabled) Repaint();
}

// --- Life cycle ---

void TPlotChartModel::Activate() {
  // gen_.Closing belongs to the shared switch and closing_ to this window; either one stops the
  // work. Printing is enabled here and disabled again in Deactivate and Close.
  if (gen_.Closing || closing_) return;
  screen_.Prepare();
  gen_.SetPrintEnabled(true);
  gen_.ClearPositions();
  if (Links.ShowChartBar) Links.ShowChartBar();
  UpdateNameHint();
  UpdateNamesBar();
  UpdateCustomScreenItem();
  activated_ = true;
}

void TPlotChartModel::Deactivate() {
  if (gen_.Closing || closing_) return;
  gen_.SetPrintEnabled(false);
  CancelAllTools();
}

void TPlotChartModel::Resized() {
  if (gen_.Closing || closing_) return;
  CancelAllTools();
  screen_.LayoutCharts();
}

int TPlotChartModel::MinimumHeight() const {
  return screen_.SafeCount() == 1 ? kMinimumHeightOneChart : kMinimumHeight;
}

bool TPlotChartModel::TakeFirstPaint() {
  const bool first = firstPaint_;
  firstPaint_ = false;
  return first;
}

// While the whole program is closing, the status bar, links and tools are left alone. closing_ is
// set in both cases and comes last; from then on the plotting methods, UpdateNamesBar and the
// activation and resize handlers leave the charts and the shared switch as they are.
void TPlotChartModel::Close() {
  if (!gen_.Closing) {
    gen_.ClearStatusBar();
    if (Links.AutoPlotChanged) Links.AutoPlotChanged(0);
    if (Links.PauseChanged) Links.PauseChanged(0);
    gen_.SetPrintEnabled(false);
    CancelAllTools();
  }
  closing_ = true;
}

// --- Screen events ---

void TPlotChartModel::ChartRangeChanged() {
  RecalcAutoValueRanges();
  Active().RestackTexts();
  ReshowLines();
  Repaint();
}

// Neither the buy/sell nor the trigger lines draw anything of their own
// in this edition: either flag on draws the chart's items again.
void TPlotChartModel::ReshowLines() {
  const TPlotNameData* items = ActiveItems();
  if (items && (items->Items.BuySellLinesShown || items->Items.TriggerLinesShown))
    Active().DrawAllItems();
}

// --- Keys ---

bool TPlotChartModel::KeyDown(TChartKey key) {
  // While text is being typed all keys are left to the editor, so Delete and Escape do not cancel
  // the tool. Shift and Ctrl are only noted and return false, which leaves them unhandled for
  // others.
  if (tools_.State().Typing) return false;
  switch (key) {
    case TChartKey::Shift:
      shiftHeld_ = true;
      return false;
    case TChartKey::Ctrl:
      ctrlHeld_ = true;
      return false;
    case TChartKey::Escape:
    case TChartKey::Delete:
      Cancel();
      return true;
    default:
      return false;
  }
}

void TPlotChartModel::KeyUp(TChartKey key) {
  if (key == TChartKey::Enter && !tools_.State().Typing) Accept();
  // The held flags are cleared even while typing, unlike in KeyDown; otherwise a Shift pressed
  // before the typing began would stay held and keep ScrollDates reversed.
  if (key == TChartKey::Shift) shiftHeld_ = false;
  if (key == TChartKey::Ctrl) ctrlHeld_ = false;
  const TToolState& tools = tools_.State();
  // Releasing Shift finishes the line when the line tool was set to start new lines by Shift, just
  // as Enter does.
  if (key == TChartKey::Shift && tools.LineTool && tools.NewLineByShift) Accept();
}

// --- Names ---

void TPlotChartModel::UpdateNameHint() {
  const int n = screen_.GetActiveName();
  std::string hint;
  if (!HasActiveName()) {
    hint = "No screen names entered.";
  } else {
    const TNameRecord& name = screen_.Names[n].Record();
    const std::string which = std::to_string(n) + ": " + name.Name + " [" + name.Code + "]";
    hint = n == 1 ? "Current active screen name is  " + which + "  No other names entered."
                  : "Select active screen name. Current active screen name is  " + which;
  }
  Hint(TChartItem::NameSelector, hint);
}

void TPlotChartModel::UpdateNamesBar() {
  // Without an active name the shared switch gets blank texts, while NameModel keeps the last name
  // it was given.
  if (closing_) return;
  if (!HasActiveName()) {
    gen_.SetCurrentSecurity({}, {}, 0);
    return;
  }
  const TNameRecord& name = screen_.Names[screen_.GetActiveName()].Record();
  gen_.SetCurrentSecurity(name.Name, name.Code, 0);
  if (NameModel) NameModel->SetFromNameData(name);
}

}  // namespace tw
