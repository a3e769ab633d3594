#pragma once
// The chart window without its widgets: one chart screen with its mouse
// tools, the window's state, the entry points the Companies controller
// drives it by, the eleven screen events, the keys, the item commands and
// toggles with their setters, the chart, name, layout and scale commands
// and the refresh of every item's tick, enabled state and hint. The
// window (chartwin/ui/PlotChart4.h) shows the screen and the items and
// hands the user's commands and keys in here.
//
// Every change of a plot item goes through its setter, which stores what
// it is given and draws again only what changed. At most one drawing tool
// runs at a time; every other command ends it first.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Wiring.h"
#include "charting/ScreenData.h"
#include "charting/ScreenTools.h"
#include "chartwin/ChartCommandTarget.h"
#include "chartwin/ChartItem.h"
#include "chartwin/ChartToolbars.h"
#include "chartwin/NameSettingsApply.h"
#include "chartwin/PlotItemFamily.h"

namespace tw {

class TChartDialogs;
class TChartNameDialog;
class TChartNameModel;
class TGenSwitch;
class TPortfolioPort;
class TPriceHistoryPort;
class TScreenNamesModel;

// The average an item code names: its fourth character, 1 when there is
// none or it is not 1..5 ("AVE7" and "AVE" are average 1).
int AverageNumberOfCode(std::string_view code);

// The keys the window follows.
enum class TChartKey { Shift, Ctrl, Escape, Delete, Enter };

class TPlotChartModel : public TChartCommandTarget, public TNameSetters {
 public:
  // What the window does for the model; each is called only when set.
  struct TLinks {
    // Shows the screen's picture again (a repaint of the panel).
    std::function<void()> Repaint;
    // The items' states changed outside a command of the window.
    std::function<void()> ItemsChanged;
    // The controller's notifications.
    std::function<void()> ShowChartBar;
    std::function<void()> ShowChartBar2;
    std::function<void(int state)> AutoPlotChanged;
    std::function<void(int state)> PauseChanged;
    // The text typed into the text tool's edit.
    std::function<std::string()> TypedText;
    std::function<void()> Print;
    std::function<void()> SaveChartToFile;
    std::function<void()> CloseWindow;
    // The window keeps at least the minimum size (after a chart went).
    std::function<void()> EnforceMinimumSize;
    // The tool bars' places, shown states, titles or lock changed.
    std::function<void()> ToolbarsChanged;
    // Shows the screen names dialog over the names; true on OK.
    std::function<bool(TScreenNamesModel& names)> ShowScreenNames;
    // A saved screen the user picks: its path, empty when none.
    std::function<std::string()> ChooseSavedScreen;
  };

  // The custom screen shown, as its opener or "&Load screen..." gave it:
  // its file's name without folder, the menu caption (the file's title)
  // and the name stored in the file. Nothing in the window reads them.
  struct TScreenFile {
    std::string FileName;
    std::string MenuCaption;
    std::string StoredName;
  };

  static constexpr int kMinimumWidth = 100;
  static constexpr int kMinimumHeightOneChart = 100;
  static constexpr int kMinimumHeight = 120;

  // Applies the chart-design choices to the five charts and covers the
  // screen (HideGrids) until its opener shows it.
  TPlotChartModel(TScreenData& screen, TScreenTools& tools, TGenSwitch& gen, INameLoader& loader);
  TPlotChartModel(const TPlotChartModel&) = delete;
  TPlotChartModel& operator=(const TPlotChartModel&) = delete;

  TLinks Links;
  // The program-wide chart-name dialog and the chart dialogs; either may
  // be missing, and then what needs it does nothing.
  TChartNameDialog* NameDialog = nullptr;
  TPort<TChartDialogs> Dialogs;
  // The chart-name dialog's model, which follows the active name and tells
  // whether the user asked for a history download, the price-history
  // download, and the Portfolio the buy/sell lines come from; any may be
  // missing too.
  TPort<TChartNameModel> NameModel;
  TPort<TPriceHistoryPort> PriceHistory;
  TPort<TPortfolioPort> PortfolioFile;
  // The ports whoever makes the window hands on, under the owner's name.
  void RegisterPoints(TWiring& wiring, const std::string& owner);

  TScreenData& Screen() { return screen_; }
  TScreenTools& Tools() { return tools_; }
  const TChartItemState& Item(TChartItem item) const { return items_[Index(item)]; }
  TChartToolbars& Toolbars() { return toolbars_; }
  int HelpContext() const { return helpContext_; }
  int ActiveChartIndex() const { return screen_.SafeSelected(); }
  int ChartCount() const { return screen_.SafeCount(); }
  bool Closing() const { return closing_; }
  // The screen is covered until its opener shows it (ShowGrids).
  bool Covered() const { return covered_; }
  bool Activated() const { return activated_; }
  bool CtrlHeld() const { return ctrlHeld_; }
  bool ShiftHeld() const { return shiftHeld_; }
  const TScreenFile& ScreenFile() const { return screenFile_; }

  // --- Entry points ---
  void ShowGrids();
  void HideGrids();
  void PlotBasicChart(int kind);
  // upper 2: OCHL bars above, else the price line.
  void PlotIndicatorChart(int upper, int kind);
  void PlotDiagramChart(int kind);
  void ScrollDates(int position);
  void SetScreenName(int slot, const TNameRecord& name);
  void SetComparatorName(const TNameRecord& name);
  TNameRecord ComparatorName() const;
  void SetFixedName(const TNameRecord& name);
  // The first four characters of the active name's code.
  std::string ChartActiveCode() const;
  void ReplotNames();
  bool ScreenIsEmpty() const;
  void EnsurePriceLine();
  // True when the file was read and applied; the engine tells the user
  // why one was not (a missing file silently) and leaves the screen as it
  // was.
  bool LoadScreenFile(const std::filesystem::path& file);
  void SetScreenFile(const std::string& fileName, const std::string& title,
                     const std::string& storedName);
  // Saves the screen as the file of that name in the Screen folder; true
  // when saved. A name that is empty or would leave the folder is refused,
  // and a failed write keeps the file that was there; either is told.
  bool SaveScreenByName(const std::string& name);
  // Reloads the names' prices: those in the loaded Companies file from it,
  // the others from their own files; names it could not refresh are told
  // in one message and keep the prices they had.
  bool ReloadPrices();
  void ApplyChartOptions();
  // Prints copies of the screen (an empty file name) or saves it as the
  // picture file; tells the user why when that fails.
  void PrintOrSave(const std::string& fileName, int copies);
  void SetScreenKind(int slot);
  void MarkChartDate(double date);

  // --- Life cycle ---
  void Activate();
  void Deactivate();
  // The window was resized; the size it must keep at least.
  void Resized();
  int MinimumWidth() const { return kMinimumWidth; }
  int MinimumHeight() const;
  // The first paint wakes the message loop once.
  bool TakeFirstPaint();
  // The AutoPlot screen keeps its layout and items, without its name, in
  // "auto01" of the Screen folder; a failed save keeps the old file and is
  // told. Closing is never refused.
  void CloseQuery();
  void Close();

  // --- Keys: true when the key was the window's ---
  bool KeyDown(TChartKey key);
  void KeyUp(TChartKey key);

  // --- Commands of the command table ---
  void PlotBasicItem(std::string_view code) override;
  void PlotIndicatorItem(std::string_view code) override;
  void PlotDiagramItem(std::string_view code) override;
  void ToggleGrid() override;
  void SpecifyBasicCommand() override;
  void SpecifyIndicatorCommand() override;
  void SpecifyDiagramCommand() override;
  void SpecifyLinesCommand() override;
  void SetPeriod(int code) override;
  void ToggleTool(std::string_view code) override;
  void Accept() override;
  void Cancel() override;
  void NewName() override;
  void AddName() override;
  void DownloadHistory() override;
  // The screen names dialog; true when the user changed the names (OK).
  bool EditScreenNames(bool startWithComparison);
  void DownloadPriceHistory();
  // The name selector: +1 makes the previous name active, -1 the next.
  void StepActiveName(int step);
  void DeleteActiveChart() override;
  void EraseAll() override;
  void ToggleLineWidth() override;
  void Layout() override;
  void Scales() override;
  void AllScales() override;
  void ToggleLogScale() override;
  void Print() override;
  void SaveChartToFile() override;
  void ToggleButtonBar() override;
  void TogglePrintLandscape() override;
  void TogglePrintColour() override;
  void LoadScreen() override;
  void SaveScreen() override;
  void DeleteScreen() override;
  void ScreenMenuEntries() override;
  void CloseWindow() override;
  void ToggleToolbar(TToolbar bar) override;
  void ToggleToolbarLock() override;
  void ToggleToolbarTitles() override;
  void DefaultToolbarLayout() override;
  // The other chart commands, which this edition shows nowhere.
  void ToggleLogo();
  void ToggleBollinger();
  void AllPrices();
  void StepPriceBasis();
  void ToggleInverted();
  void ToggleQuarters();
  void ToggleMagnify();
  void ToggleSelectDates();
  // "&Buy/sell lines [Portfolio]": plotting them from the Portfolio is not
  // part of this edition, so with a name and a Portfolio that holds it
  // the command only ends the drawing tools.
  void PortBuySell();

  // --- Item toggles and setters ---
  // Draws (on) or erases item code of the active name on the active chart;
  // average n for "AVE".
  void ShowItem(std::string_view code, int average, bool on);
  // Stores the item's settings; draws again only when the shown flag or a
  // compared field changed. blockKind: the OCHL or stochastic kind kept
  // beside the record (-1 keeps it).
  void SetPlotItem(std::string_view code, const TItemRecord& item, int blockKind = -1) override;
  void SetAverage(int n, const TAverageData& average) override;
  // No name: nothing at all; a name other than slot 6's counts as a change
  // and goes into slot 6.
  void SetComparison(const TItemRecord& item, const TNameRecord* name) override;
  void SetLogo(bool shown, int colour, int strength) override;
  void SetGrid(bool shown, int colour, uint8_t style) override;
  // The buy/sell-lines and trigger-lines flags: the active name's flag on
  // the active chart, spread to the active names of the other charts (a
  // price chart's to every price and indicator chart; an indicator chart's
  // to the price charts when switched off, or when switched on and every
  // indicator chart's name has it on). Neither kind of line is drawn in
  // this edition; switching either on draws the chart's items again.
  void SetBuySell(bool on) override;
  void SetTriggers(bool on) override;
  // Whether the active name can have buy/sell lines: a Portfolio file is
  // loaded (asked for, and opened on Yes, when ask) and it holds the name
  // (told otherwise when ask). False while no Portfolio is bound.
  bool CheckBuySellAvailable(bool ask);
  void SetLine(int n, const TLineData& line);
  void SetFibonacci(int n, const TFibData& set);
  void SetGann(int n, const TGannData& set);
  void SetSpeedLines(int n, const TSpeedData& set);
  void SetTrend(int n, const TTrendData& trend);
  void SetText(int n, const TTextData& text);
  bool CheckEnoughPrices(std::string_view description, int needed);

  // --- Charts ---
  void DeleteChart(int n);
  void MinimiseChart(int n);
  void MaximiseChart(int n);
  void SelectChart(int n);
  void RecalcAutoValueRanges();
  void ApplyDefaultGrid();
  void AlignDatesWithFirstChart(int n);
  // The layout dialog's copy of the screen and its chart-show flags ([0]
  // is chart 1): the charts unticked go, the highest first, so that the
  // survivors keep their order.
  void ApplyLayout(const TScreenData& settings,
                   const std::array<bool, TScreenData::kCharts>& shown);
  // The scales dialog's copy of the active chart; the other charts' date
  // scales follow when they are locked.
  void ApplyScaleChart(const TChartData& chart);
  void ShowCannotDrawChart(std::string_view what);
  void CancelToolsExcept(std::string_view code);
  void CancelAllTools() { CancelToolsExcept("NIL"); }
  // Deletes what the drawing tools and the lines dialog left without a
  // place: lines and sets of no length, the active name's trend lines not
  // shown or without dates, texts without a caption or not shown.
  void RemoveUnplacedObjects();

  // --- Refreshes ---
  void RefreshWindowItems();
  void RefreshItems();
  void UpdateItemStates();
  void UpdateItemChecks();
  void UpdateNameHint();
  void UpdateNamesBar();
  void UpdateScaleButtons();
  // The first custom-screen entry: "1: <Empty>" and disabled while no
  // screen is saved as an entry (none is in this edition).
  void UpdateCustomScreenItem();
  // Load, save and delete screen: this edition keeps no saved screens, so
  // they are offered only as far as a window can pick a saved screen to
  // load, and say so otherwise.
  void UpdateSavedScreenItems();
  // The indicator items, offered where their command acts and otherwise
  // hinted why not.
  void UpdateIndicatorItems();
  // Why an indicator command (an item code) would change nothing on the
  // active chart; empty when it acts, and for any other code.
  std::string IdleIndicatorHint(std::string_view code) const;
  // The "History" item: shown while a download controller is bound and
  // the normal data source downloads price histories from the Internet.
  void UpdateHistoryItem();
  // Draws the window's picture again.
  void Repaint();

 private:
  static int Index(TChartItem item) { return static_cast<int>(item); }
  TChartItemState& State(TChartItem item) { return items_[Index(item)]; }
  void Tick(TChartItem item, bool on) { State(item).Checked = on; }
  void Enable(TChartItem item, bool on) { State(item).Enabled = on; }
  void Hint(TChartItem item, std::string hint) { State(item).Hint = std::move(hint); }
  void ItemsChanged();

  TChartData& Active() { return screen_.SelectedChart(); }
  const TChartData& Active() const { return screen_.Chart(screen_.SafeSelected()); }
  // The active name's settings on the active chart; nullptr without one.
  TPlotNameData* ActiveItems();
  bool HasName1() const;
  // The active chart's active name holds a name.
  bool HasActiveName() const;
  bool ActiveDrawable() const;
  int FindChartOfKind(uint8_t kind) const;
  void BindScreenEvents();
  void ApplyDesignOptions();
  void ChartRangeChanged();
  void ReshowLines();
  // Spreads the name flag as SetBuySell and SetTriggers say; the active
  // name's flag afterwards, nullptr when the active chart has no name.
  const bool* SpreadNameFlag(bool TNameItemsRecord::*flag, bool on);
  // Closes the window, after saying why, when the chart just set up is not
  // drawable because its active name has too few prices for the item code.
  void CloseUnlessDrawable(const TChartData& chart, std::string_view code);
  // Switches off, saying why as switching one on by hand does, each shown
  // average of the active name that takes more prices than it has; true
  // when one went.
  bool HideAveragesOfTooFewPrices();
  enum class TSpecify { Basic, Indicator, Diagram, Lines };
  // Ends the tools and asks for a name when the screen has none; false
  // when it still has none.
  bool CommonStart();
  // Held Ctrl opens the item's specify dialog rather than toggling it.
  bool OpenSpecifyInstead(std::string_view code, TSpecify specify);
  void EndItemCommand();
  void Specify(TSpecify specify);
  void PrepareActive(uint8_t kind, bool logScale);
  void FinishTools(bool accept);
  void ChooseScreenName(bool add);
  void TakeScreenNames(const TScreenNamesModel& names);
  bool AskDeleteActive(std::string_view heading, std::string_view what);
  void ToggleBasicItem(std::string_view code, int average);
  void TogglePlotItem(std::string_view code);
  void ToggleComparison();
  void StartChart(TChartData& chart, uint8_t kind);
  void EndSelectTools();
  void TakeLogoAndGridDefaults(TChartData& chart);

  // --- Item refreshes ---
  void UpdateItemCheck(const TPlotItemRow& row);
  void UpdateAverageCheck(int n);
  void UpdateDeleteChartHint();
  void UpdateLogLinItem();
  void UpdatePriceBasisItem();
  void UpdateInvertItem();
  void UpdateLineWidthItem();
  void UpdateQuartersItem();
  void UpdateScaleItems();
  void UpdateTriggerItems();
  // Ticks "&Buy/sell lines [Portfolio]" from the active name's flag; not
  // for a closing window or a screen without an active name.
  void UpdateBuySellCheck();
  void UpdateToolbarItems();
  void ToolbarsChanged();

  TScreenData& screen_;
  TScreenTools& tools_;
  TGenSwitch& gen_;
  INameLoader& loader_;
  TChartItemStates items_{};
  TChartToolbars toolbars_;
  int helpContext_ = 5100;
  bool closing_ = false;
  bool covered_ = true;
  bool activated_ = false;
  bool firstPaint_ = true;
  bool ctrlHeld_ = false;
  bool shiftHeld_ = false;
  TScreenFile screenFile_;
};

}  // namespace tw
