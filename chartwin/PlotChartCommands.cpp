// The chart window's item commands, specify commands, periods and drawing
// tools.
#include <cctype>

#include "base/DateArithmetic.h"
#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "charting/ItemDescriptions.h"
#include "chartwin/ChartDialogs.h"
#include "chartwin/PlotChartModel.h"
#include "companies/ChartPorts.h"
#include "data/PriceDataList.h"
#include "settings/ChartDefaults.h"

namespace tw {

namespace {

constexpr char kEitherQuarter[] =
    "\r\rEither choose another quarter of the screen or delete this chart first.\r\r"
    "Do you want to delete this chart first?";

bool IsFibonacci(std::string_view code) {
  return code == toolcode::FibArcs || code == toolcode::FibFan || code == toolcode::FibRetracement;
}

// Any code but the first two gives 3, so this is meant for codes that IsFibonacci accepts.
int FibonacciKind(std::string_view code) {
  if (code == toolcode::FibArcs) return 1;
  if (code == toolcode::FibFan) return 2;
  return 3;
}

// The codes of the indicator commands, volume's included.
constexpr std::string_view kIndicatorCodes[] = {"ROC", "MOM", "MAC", "RSI", "MEI", "TRX", "WLM",
                                                "STO", "MFI", "ARO", "ACD", "FOR", "CMF", "VOL"};

bool IsIndicatorCode(std::string_view code) {
  for (std::string_view indicator : kIndicatorCodes)
    if (indicator == code) return true;
  return false;
}

TChartItem ToolItem(std::string_view code) {
  if (code == toolcode::Line) return TChartItem::DrawLine;
  if (code == toolcode::FibArcs) return TChartItem::FibArc;
  if (code == toolcode::FibFan) return TChartItem::FibFan;
  if (code == toolcode::FibRetracement) return TChartItem::FibRet;
  if (code == toolcode::Gann) return TChartItem::Gann;
  if (code == toolcode::SpeedLines) return TChartItem::Speed;
  if (code == toolcode::Trend) return TChartItem::Trend;
  if (code == toolcode::Text) return TChartItem::Text;
  if (code == toolcode::Find) return TChartItem::FindPrice;
  if (code == toolcode::Change) return TChartItem::PerCent;
  return TChartItem::None;
}

}  // namespace

// The number is the fourth character of the code: "AVE5" gives 5. A code without one, or with a
// digit outside 1 to 5 such as "AVE9", gives 1, so the result can index the averages as it is.
int AverageNumberOfCode(std::string_view code) {
  if (code.size() < 4 || !std::isdigit(static_cast<unsigned char>(code[3]))) return 1;
  const int n = code[3] - '0';
  return n >= 1 && n <= 5 ? n : 1;
}

// --- The common start of the item commands ---

bool TPlotChartModel::CommonStart() {
  // Running tools stop first, even if no name is chosen afterwards. False means there is still no
  // name, and the caller must not plot.
  CancelAllTools();
  if (!HasName1()) ChooseScreenName(false);
  return HasName1();
}

// With Ctrl held, a plot command opens its specify dialog instead of plotting. True tells the
// caller that the command is used up, which holds without any dialogs too.
bool TPlotChartModel::OpenSpecifyInstead(std::string_view code, TSpecify specify) {
  if (!ctrlHeld_) return false;
  // Cleared before the dialog opens, so the next command plots again even if the window does not
  // see the key released.
  ctrlHeld_ = false;
  if (!Dialogs) return true;
  switch (specify) {
    case TSpecify::Basic:
      Dialogs->SpecifyBasic(*this, code, true);
      break;
    case TSpecify::Indicator:
      Dialogs->SpecifyIndicator(*this, code, true);
      break;
    case TSpecify::Diagram:
      Dialogs->SpecifyDiagram(*this, code, true);
      break;
    case TSpecify::Lines:
      Dialogs->SpecifyLines(*this, code, true);
      break;
  }
  return true;
}

// The item commands come here on their early exits too, so that the items and the picture match
// the charts' state even when nothing was plotted.
void TPlotChartModel::EndItemCommand() {
  UpdateItemStates();
  Repaint();
}

// True once the user has agreed and the chart is deleted; the caller then goes on with its
// command. On any other answer nothing has changed.
bool TPlotChartModel::AskDeleteActive(std::string_view heading, std::string_view what) {
  const std::string text = "Cannot draw " + std::string(what) +
                           " on this chart as it is already being used for another type of "
                           "chart." +
                           kEitherQuarter;
  if (TaskMsgDlg(heading, text, true, MsgKind::Warning, mbYesNo) != mrYes) return false;
  DeleteChart(ActiveChartIndex());
  return true;
}

void TPlotChartModel::ShowCannotDrawChart(std::string_view what) {
  TaskMsgDlg("Cannot Draw Chart",
             "Cannot draw " + std::string(what) +
                 " on this chart as it is already being used for another type of chart.\r\r"
                 "Cannot add another chart as screen is full.\r\r"
                 "You need to delete one of the charts first.",
             true, MsgKind::Warning, mbOK);
}

void TPlotChartModel::AlignDatesWithFirstChart(int n) {
  const TChartSettings& first = screen_.Chart(1).Settings();
  // The first chart is the one the others follow, so it is never aligned with itself, and it has
  // dates to give only when it is drawable.
  if (n < 2 || !screen_.Settings().LockDateScales || !first.Drawable) return;
  TChartData& chart = screen_.Chart(n);
  chart.SetDateMode(kDatesChosen);
  chart.SetDateFrom(first.DateFrom);
  chart.SetDateTo(first.DateTo);
  // The end date goes first here, unlike in the two calls above.
  chart.SetFullDates(first.FullDateTo, first.FullDateFrom);
}

// The active chart, made a chart of kind when it shows nothing yet.
void TPlotChartModel::PrepareActive(uint8_t kind, bool logScale) {
  TChartData& chart = Active();
  // 0 stands for no active name, and the first name then takes over.
  if (chart.Settings().ActiveName == 0) screen_.SetActiveName(1);
  AlignDatesWithFirstChart(ActiveChartIndex());
  // A chart that already shows something keeps its kind and scale. The callers therefore look at
  // the kind again after this call before they toggle an item.
  if (!chart.Settings().Drawable) {
    chart.SetChartKind(kind);
    chart.SetLogScale(logScale);
    if (kind == kChartPrice) TakeLogoAndGridDefaults(chart);
  }
  UpdateLogLinItem();
}

// --- Item commands ---

void TPlotChartModel::PlotBasicItem(std::string_view code) {
  if (!CommonStart() || OpenSpecifyInstead(code, TSpecify::Basic)) return EndItemCommand();
  const int average = AverageNumberOfCode(code);
  // The first three characters name the item: "AVE5" splits into "AVE" here and average 5 above.
  const std::string_view item = code.substr(0, 3);
  const int remembered = ActiveChartIndex();
  const bool quarters = screen_.Settings().Quarters;
  // Without quarters the lines go to an existing price chart, wherever it is. With quarters they
  // go to the active quarter, which is made a price chart when empty and otherwise has to be given
  // up by the user first.
  if (Active().Settings().ChartKind != kChartPrice) {
    const int price = quarters ? 0 : FindChartOfKind(kChartPrice);
    if (!quarters && price != 0) {
      screen_.SetActiveChart(price);
    } else if (quarters) {
      if (!Active().Settings().Drawable)
        Active().SetChartKind(kChartPrice);
      else if (!AskDeleteActive("Cannot Draw Basic Chart", "basic chart lines"))
        return EndItemCommand();
    }
  }
  PrepareActive(kChartPrice, ChartDesign.LogScale);
  // Without quarters and with no price chart to be found, an active chart of another kind is left
  // as it is and nothing is toggled.
  if (Active().Settings().ChartKind == kChartPrice) ToggleBasicItem(item, average);
  // The lines may have gone to another chart; the user's own selection comes back.
  if (ActiveChartIndex() != remembered) SelectChart(remembered);
  EndItemCommand();
}

void TPlotChartModel::ToggleBasicItem(std::string_view code, int average) {
  TPlotNameData* items = ActiveItems();
  if (!items) return;
  if (code == itemcode::Average) {
    // A copy is changed and handed to the setter, so the chart still holds the old state when the
    // setter is called.
    TAverageData toggled = items->Averages[average];
    toggled.Shown = !toggled.Shown;
    SetAverage(average, toggled);
  } else if (code == itemcode::Comparison) {
    ToggleComparison();
  } else if (const TPlotItemRow* row = PlotItemRowOf(code)) {
    TItemRecord toggled = items->Items.*row->Field;
    toggled.Shown = !toggled.Shown;
    SetPlotItem(code, toggled);
  }
}

void TPlotChartModel::ToggleComparison() {
  // Asked again after each attempt to fill the slot, so a declined offer leads on to the dialog
  // and a cancelled dialog ends the command.
  const auto slotEmpty = [this] { return ComparatorName().Name.empty(); };
  // The comparator from the chart design settings is offered first, provided the names index knows
  // a file that holds it.
  if (slotEmpty() && NameDialog && !ChartDesign.CompareName.empty()) {
    const std::string file =
        NamesIndex().FileOfCodeOrName(ChartDesign.CompareName, ChartDesign.CompareCode);
    if (!file.empty() && TaskMsgDlg("Compare With",
                                    "Compare with " + ChartDesign.CompareName + "\r\r[Set in " +
                                        MenuPath(TMenuPlace::ChartDesign) + "]",
                                    true, MsgKind::Confirmation, mbYesNo) == mrYes) {
      NameDialog->UseCompaniesSource(file);
      NameDialog->SelectCompaniesName(file, ChartDesign.CompareName, ChartDesign.CompareCode);
      SetComparatorName(NameDialog->NameData());
    }
  }
  if (slotEmpty() && NameDialog) {
    NameDialog->SetCaptionOverride("Select Comparator");
    if (NameDialog->Execute()) SetComparatorName(NameDialog->NameData());
    // Reset after a cancelled dialog too, or the next ordinary use of the shared dialog would show
    // the comparator caption.
    NameDialog->SetCaptionOverride({});
  }
  // Without a comparator the item keeps its state, so an empty comparison is never switched on.
  if (slotEmpty()) return;
  TPlotNameData* items = ActiveItems();
  if (!items) return;
  TItemRecord toggled = items->Items.Comparison;
  toggled.Shown = !toggled.Shown;
  // A copy, so the pointer passed on stays good whatever happens to the comparator's slot.
  const TNameRecord comparator = ComparatorName();
  SetComparison(toggled, &comparator);
}

void TPlotChartModel::TogglePlotItem(std::string_view code) {
  TPlotNameData* items = ActiveItems();
  const TPlotItemRow* row = PlotItemRowOf(code);
  // A code without a table row, or a chart without an active name's items, does nothing.
  if (!items || !row) return;
  TItemRecord toggled = items->Items.*row->Field;
  toggled.Shown = !toggled.Shown;
  SetPlotItem(code, toggled);
}

void TPlotChartModel::PlotIndicatorItem(std::string_view code) {
  if (!CommonStart() || OpenSpecifyInstead(code, TSpecify::Indicator)) return EndItemCommand();
  const bool volume = code == itemcode::Volume;
  const int remembered = ActiveChartIndex();
  // Counted once at the start; a chart deleted further down does not change it.
  const bool full = ChartCount() == TScreenData::kCharts;
  const TChartSettings& s = Active().Settings();
  // In the quarters the active chart has to serve: an empty one becomes an indicator chart, one in
  // use is offered for deletion. Elsewhere a full screen ends the command with a message.
  if (screen_.Settings().Quarters) {
    if (s.ChartKind != kChartIndicator) {
      if (!s.Drawable)
        Active().SetChartKind(kChartIndicator);
      else if (!AskDeleteActive("Cannot Draw Indicator", "an indicator"))
        return EndItemCommand();
    }
  } else if (s.ChartKind != kChartIndicator && full) {
    ShowCannotDrawChart(volume ? "volume" : "an indicator");
    return EndItemCommand();
  }
  // This sets the kind only on a chart that shows nothing yet, which may turn an empty chart from
  // indicator to volume. The kind is therefore read back before anything is toggled.
  PrepareActive(volume ? kChartVolume : kChartIndicator, false);
  const uint8_t kind = Active().Settings().ChartKind;
  if (kind == kChartIndicator) {
    // Volume does not go on an indicator chart: a full screen says so, otherwise nothing is
    // toggled.
    if (full && volume) {
      ShowCannotDrawChart("volume");
      return EndItemCommand();
    }
    if (!volume) TogglePlotItem(code);
  } else if (kind == kChartVolume) {
    if (full && !volume) {
      ShowCannotDrawChart("an indicator");
      return EndItemCommand();
    }
    // PrepareActive leaves the scale of a chart in use alone, so a volume chart that was set to a
    // log scale is made linear here.
    Active().SetLogScale(false);
    UpdateLogLinItem();
    if (volume) TogglePlotItem(code);
  }
  if (ActiveChartIndex() != remembered) SelectChart(remembered);
  EndItemCommand();
}

// Mirrors PlotIndicatorItem: a command acts on an indicator chart (volume
// on a volume chart), on a chart that shows nothing yet, in the quarters
// (which offer to free a quarter), on a full screen (which says so) and
// before a name is chosen (which asks for one). Elsewhere it would add a
// chart, which this edition does not.
std::string TPlotChartModel::IdleIndicatorHint(std::string_view code) const {
  // An empty hint means that the command is available; UpdateIndicatorItems enables the item on
  // exactly that.
  if (!IsIndicatorCode(code)) return {};
  const TChartSettings& s = Active().Settings();
  const bool volume = code == itemcode::Volume;
  if (!HasName1() || screen_.Settings().Quarters || !s.Drawable ||
      ChartCount() == TScreenData::kCharts)
    return {};
  if (s.ChartKind == (volume ? kChartVolume : kChartIndicator)) return {};
  return volume ? "Click a volume chart first: this edition adds no chart for the volume"
                : "Click an indicator chart first: this edition adds no chart for an indicator";
}

void TPlotChartModel::UpdateIndicatorItems() {
  for (std::string_view code : kIndicatorCodes) {
    // Used without a test, so a code added to kIndicatorCodes needs a row in the item table as
    // well.
    const TPlotItemRow& row = *PlotItemRowOf(code);
    Enable(row.Item, IdleIndicatorHint(code).empty());
    UpdateItemCheck(row);
  }
}

void TPlotChartModel::PlotDiagramItem(std::string_view code) {
  if (!CommonStart() || OpenSpecifyInstead(code, TSpecify::Diagram)) return EndItemCommand();
  const int remembered = ActiveChartIndex();
  const bool full = ChartCount() == TScreenData::kCharts;
  // A chart that is already a diagram chart skips this. In the quarters an empty chart is
  // converted and one in use is offered for deletion; elsewhere only a full screen stops the
  // command here.
  if (Active().Settings().ChartKind != kChartDiagram) {
    if (screen_.Settings().Quarters) {
      if (!Active().Settings().Drawable)
        Active().SetChartKind(kChartDiagram);
      else if (!AskDeleteActive("Cannot Draw Diagram", "a diagram"))
        return EndItemCommand();
    } else if (full) {
      ShowCannotDrawChart("a diagram");
      return EndItemCommand();
    }
  }
  // Fetched after the question above, as a deletion may have changed which chart is active.
  TChartData& active = Active();
  const TPlotNameData* items = ActiveItems();
  const TPlotItemRow* row = PlotItemRowOf(code);
  // On a full screen a diagram chart that already has items takes no second diagram. Hiding a
  // diagram that is shown still works, since its Shown flag is set and the test fails.
  if (active.Settings().ChartKind == kChartDiagram && items && row &&
      active.NameHasItems(active.Settings().ActiveName) && !(items->Items.*row->Field).Shown &&
      full) {
    ShowCannotDrawChart("another diagram");
    return EndItemCommand();
  }
  PrepareActive(kChartDiagram, false);
  UpdateScaleItems();
  if (Active().Settings().ChartKind == kChartDiagram) TogglePlotItem(code);
  if (ActiveChartIndex() != remembered) SelectChart(remembered);
  EndItemCommand();
}

void TPlotChartModel::ToggleGrid() {
  if (!CommonStart() || OpenSpecifyInstead(toolcode::Grid, TSpecify::Lines))
    return EndItemCommand();
  const TChartData& chart = Active();
  // Only the visibility is turned round; colour and style go back as the horizontal grid has them.
  SetGrid(!chart.Settings().GridsShown, chart.HorzGrid.LineColour,
          static_cast<uint8_t>(chart.HorzGrid.LineStyle));
  EndItemCommand();
}

void TPlotChartModel::ToggleLogo() {
  if (!CommonStart() || OpenSpecifyInstead(toolcode::Logo, TSpecify::Lines))
    return EndItemCommand();
  const TChartSettings& s = Active().Settings();
  SetLogo(!s.LogoShown, s.LogoColour, s.LogoStrength);
  EndItemCommand();
}

void TPlotChartModel::ToggleBollinger() {
  // The band belongs to average 5. Its flag is set first and the average is then toggled, so a
  // second click hides the average while the flag stays on.
  if (TPlotNameData* items = ActiveItems()) items->Averages[5].ShowBand = true;
  PlotBasicItem("AVE5");
}

// --- Specify commands ---

void TPlotChartModel::Specify(TSpecify specify) {
  CancelAllTools();
  if (!HasName1()) ChooseScreenName(false);
  if (!HasName1() || !Dialogs) return;
  // Unlike OpenSpecifyInstead, this names no item and leaves the Ctrl state as it is; here the key
  // only decides whether the dialog opens expanded.
  const bool expand = ctrlHeld_;
  switch (specify) {
    case TSpecify::Basic:
      Dialogs->SpecifyBasic(*this, {}, expand);
      break;
    case TSpecify::Indicator:
      Dialogs->SpecifyIndicator(*this, {}, expand);
      break;
    case TSpecify::Diagram:
      Dialogs->SpecifyDiagram(*this, {}, expand);
      break;
    case TSpecify::Lines:
      Dialogs->SpecifyLines(*this, {}, expand);
      break;
  }
}

void TPlotChartModel::SpecifyBasicCommand() { Specify(TSpecify::Basic); }
void TPlotChartModel::SpecifyIndicatorCommand() { Specify(TSpecify::Indicator); }
void TPlotChartModel::SpecifyDiagramCommand() { Specify(TSpecify::Diagram); }
void TPlotChartModel::SpecifyLinesCommand() { Specify(TSpecify::Lines); }

// --- Periods ---

void TPlotChartModel::SetPeriod(int code) {
  CancelAllTools();
  if (!HasName1()) return;
  TChartData& chart = Active();
  const TChartSettings& s = chart.Settings();
  // The end date is set first because s refers to the chart's live settings and the next line
  // counts back from s.DateTo. On a chart zoomed to end in March with data up to June, the period
  // runs back from June.
  chart.SetDateTo(s.FullDateTo);
  chart.SetDateFrom(BackDateSerial(code, s.DateTo));
  // Follows the new dates, so that the full top and bottom taken over below belong to the chosen
  // period and not to the former one.
  chart.ComputeValueRange();
  chart.SetValueTop(s.FullValueTop);
  chart.SetValueBottom(s.FullValueBottom);
  chart.RestackTexts();
  chart.ClearAndPaint();
  // Done once this chart's dates are final, as they are what the charts with locked date scales
  // receive.
  screen_.SyncLockedDateScales(s.DateTo, s.DateFrom);
  ReshowLines();
  Repaint();
}

// --- Drawing tools ---

void TPlotChartModel::CancelToolsExcept(std::string_view code) {
  // A window that is closing leaves its ticks and tools alone.
  if (closing_) return;
  // Unticks and stops one tool, unless it is the one named by code. That one keeps its tick, which
  // ToggleTool reads to decide between on and off.
  const auto end = [&](std::string_view tool, TChartItem item, auto stop) {
    if (code == tool) return;
    Tick(item, false);
    stop();
  };
  end(toolcode::Line, TChartItem::DrawLine, [this] { tools_.SetDrawLineMode(false); });
  // The three Fibonacci tools share one mode, so starting one of them still switches the mode off
  // through the other two. ToggleTool sets it again afterwards.
  end(toolcode::FibArcs, TChartItem::FibArc, [this] { tools_.SetFibonacciMode(false); });
  end(toolcode::FibFan, TChartItem::FibFan, [this] { tools_.SetFibonacciMode(false); });
  end(toolcode::FibRetracement, TChartItem::FibRet, [this] { tools_.SetFibonacciMode(false); });
  end(toolcode::Gann, TChartItem::Gann, [this] { tools_.SetGannMode(false); });
  end(toolcode::SpeedLines, TChartItem::Speed, [this] { tools_.SetSpeedLinesMode(false); });
  end(toolcode::Change, TChartItem::PerCent, [this] { tools_.SetPercentChangeMode(false); });
  // The select tools keep no single tick of their own here and survive only the Magnify code.
  if (code != toolcode::Magnify) EndSelectTools();
  end(toolcode::Find, TChartItem::FindPrice, [this] { tools_.SetFindDatePriceMode(false); });
  end(toolcode::Text, TChartItem::Text, [this] { tools_.SetTextMode(false); });
  end(toolcode::Trend, TChartItem::Trend, [this] { tools_.SetTrendLineMode(false); });
}

void TPlotChartModel::ToggleTool(std::string_view code) {
  const bool fibonacci = IsFibonacci(code);
  const bool ready = HasName1() && Active().Settings().Drawable;
  // Without a drawable chart a Fibonacci command returns before the other tools are stopped; the
  // remaining commands stop them first and return after that.
  if (fibonacci && !ready) return;
  CancelToolsExcept(code);
  if (!ready) return;
  // Find and Change open no specify dialog. Ctrl stays set for them, and Find reads it below.
  const bool specifies = code != toolcode::Find && code != toolcode::Change;
  // The three Fibonacci codes share one page of settings, asked for as "FIB".
  if (specifies && OpenSpecifyInstead(fibonacci ? "FIB" : code, TSpecify::Lines)) return;
  const TChartItem item = ToolItem(code);
  // The tick is the tool's state: a second click on a running tool finds it checked and turns it
  // off.
  const bool on = !Item(item).Checked;
  Tick(item, on);
  if (code == toolcode::Line) {
    // Kind 0 marks a plain line; the Fibonacci tools use 1 to 3. The kind is set before the mode
    // starts.
    tools_.SetFibonacciKind(0);
    tools_.SetDrawLineMode(on);
  } else if (fibonacci) {
    tools_.SetFibonacciKind(FibonacciKind(code));
    tools_.SetFibonacciMode(on);
  } else if (code == toolcode::Gann) {
    tools_.SetGannMode(on);
  } else if (code == toolcode::SpeedLines) {
    tools_.SetSpeedLinesMode(on);
  } else if (code == toolcode::Trend) {
    tools_.SetTrendLineMode(on);
  } else if (code == toolcode::Find) {
    // Ctrl held as Find starts turns off snapping to the series. Set before the mode begins, so
    // the tool starts with the right setting.
    tools_.MutableState().SnapToSeries = !ctrlHeld_;
    tools_.SetFindDatePriceMode(on);
  } else if (code == toolcode::Change) {
    tools_.SetPercentChangeMode(on);
  } else if (code == toolcode::Text) {
    tools_.SetTextMode(on);
    Repaint();
  }
}

void TPlotChartModel::Accept() { FinishTools(true); }

void TPlotChartModel::Cancel() { FinishTools(false); }

// Ends whichever tools are running, keeping what was drawn on accept and dropping it on cancel.
// Each branch clears the tick and the mode before it finishes or cancels the object; text is the
// exception.
void TPlotChartModel::FinishTools(bool accept) {
  const TToolState& t = tools_.State();
  // Taken before the branches below switch the modes off, after which the state would no longer
  // tell.
  const bool anyTool = tools_.AnyToolActive() || t.TextTool;
  if (t.LineTool) {
    Tick(TChartItem::DrawLine, false);
    tools_.SetDrawLineMode(false);
    accept ? tools_.FinishLine() : tools_.CancelLine();
  }
  if (t.FibTool) {
    // The flag covers all three Fibonacci tools, so all three ticks are cleared.
    for (TChartItem item : {TChartItem::FibArc, TChartItem::FibFan, TChartItem::FibRet})
      Tick(item, false);
    tools_.SetFibonacciMode(false);
    accept ? tools_.FinishFibonacci() : tools_.CancelFibonacci();
  }
  if (t.GannTool) {
    Tick(TChartItem::Gann, false);
    tools_.SetGannMode(false);
    accept ? tools_.FinishGann() : tools_.CancelGann();
  }
  if (t.SpeedTool) {
    Tick(TChartItem::Speed, false);
    tools_.SetSpeedLinesMode(false);
    accept ? tools_.FinishSpeedLines() : tools_.CancelSpeedLines();
  }
  // Find and Change leave no object to keep or drop, so accept makes no difference to them.
  if (t.FindTool) {
    Tick(TChartItem::FindPrice, false);
    tools_.SetFindDatePriceMode(false);
  }
  if (t.ChangeTool) {
    Tick(TChartItem::PerCent, false);
    tools_.SetPercentChangeMode(false);
  }
  if (t.TextTool) {
    // The typed text is collected while text mode is still on. Without a TypedText link the text
    // is finished as empty.
    if (accept) tools_.FinishText(Links.TypedText ? Links.TypedText() : std::string());
    Tick(TChartItem::Text, false);
    tools_.SetTextMode(false);
    if (!accept) tools_.CancelText();
  }
  if (t.TrendTool) {
    Tick(TChartItem::Trend, false);
    tools_.SetTrendLineMode(false);
    accept ? tools_.FinishTrend() : tools_.CancelTrend();
  }
  // Also ends tools that have no branch above, such as the select tools.
  CancelAllTools();
  // With a tool ended, objects left unplaced are removed and the chart repainted. With none,
  // accept still repaints and cancel does nothing more.
  if (anyTool)
    RemoveUnplacedObjects();
  else if (accept)
    Repaint();
}

void TPlotChartModel::RemoveUnplacedObjects() {
  tools_.RemoveUnplacedObjects();
  Repaint();
}

}  // namespace tw
