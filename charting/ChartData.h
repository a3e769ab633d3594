#pragma once
// One chart of a chart screen: its names and their item settings, its
// drawn lines, sets, texts and triggers, its settings record, its date and
// value ranges and the maps between them and the canvas, its header, logo,
// text item and four grid scales. The screen gives it a canvas and a box;
// the chart draws into that canvas only on request and never owns it.
//
// Every object is numbered from 1 as screen files and the chart window
// number them. An index outside an object's range does nothing (or reads
// as nothing), whoever passes it.
#include <string>
#include <string_view>

#include "charting/ChartFrame.h"
#include "charting/ChartGridScale.h"
#include "charting/ChartPlots.h"
#include "charting/ChartSettings.h"
#include "charting/CurrentData.h"
#include "charting/LineData.h"
#include "charting/NameData.h"
#include "charting/OneBased.h"
#include "charting/PlotHeader.h"
#include "charting/PlotNameData.h"
#include "charting/PlotText.h"
#include "charting/TextData.h"
#include "charting/TriggerData.h"

namespace tw {

class TChartData {
 public:
  static constexpr int kNames = 5;
  static constexpr int kComparedName = 6;
  static constexpr int kLines = 210;
  static constexpr int kSets = 10;
  static constexpr int kTexts = 210;
  static constexpr int kTriggers = 101;

  TChartData();
  TChartData(const TChartData&) = delete;
  TChartData& operator=(const TChartData&) = delete;

  // --- Life cycle and settings ---
  // Takes the source's canvas, series, names, objects and most settings
  // (not the current indices, CurrentAverage, TooSmall, HideDateScale,
  // LineThickness, RebuildLegends, ReservedFlag2, InQuarters), then makes
  // its active name active.
  void Assign(const TChartData& source);
  void GetSettings(TChartSettings& record) const { record = s_; }
  const TChartSettings& Settings() const { return s_; }
  // A record read from a screen file: the setters first, then every field
  // as it stands. The active name is not loaded; the caller activates it.
  void ApplySettings(const TChartSettings& record);
  // An empty chart: objects cleared, the record back to its defaults.
  void ResetChart();
  // Exchanges the item settings of names i and j (1..5).
  void SwapPlotNameData(int i, int j);

  // --- Setters: each passes the value on to the parts that keep a copy ---
  void SetCanvas(ICanvas* canvas);
  void SetBackColour(int32_t colour);
  void SetDateTo(double date);
  void SetDateFrom(double date);
  void SetValueTop(double value);
  void SetValueBottom(double value);
  void SetPlotRight(int x);
  void SetPlotLeft(int x);
  void SetPlotBottom(int y);
  void SetPlotTop(int y);
  void SetLogScale(bool on);
  void SetDrawable(bool on);
  void SetInverted(bool on);
  void SetLineThickness(int width);
  void SetLineColour(int index);
  void SetLogoColour(int index);
  void SetLogoStrength(int percent);
  void SetScaleColour(int index);
  void SetScalePosition(uint8_t position);
  // The screen's font, in which the scales write their labels and size
  // their ticks, so that the canvas keeps one font for every text.
  void SetFontSize(int points);
  void SetDateLabelStyle(uint8_t style);
  // The header shows it at the next UpdateHeader.
  void SetSelected(bool on) { s_.Selected = on; }
  void SetCurrentLine(int i) { s_.CurrentLine = i; }
  void SetCurrentFibonacci(int i) { s_.CurrentFibonacci = i; }
  void SetCurrentGann(int i) { s_.CurrentGann = i; }
  void SetCurrentSpeedLines(int i) { s_.CurrentSpeedLines = i; }
  void SetCurrentText(int i) { s_.CurrentText = i; }
  void SetCurrentBuySell(int i) { s_.CurrentBuySell = i; }
  void SetCurrentTrigger(int i) { s_.CurrentTrigger = i; }
  void SetCurrentAverage(int i);
  void SetChartCount(int n);
  void SetFullHeader(bool on);
  void SetFirstChart(bool on);
  void SetSecondaryDateScale(bool on);
  void SetHideDateScale(bool on);
  void SetItemTextsInHeader(bool on) { itemTextsInHeader_ = on; }
  void SetDateMode(uint8_t mode) { s_.DateMode = mode; }
  void SetPeriodCode(int code) { s_.PeriodCode = code; }
  void SetStandardRange(uint8_t standard) { s_.StandardRange = standard; }
  void SetRebuildLegends(bool on) { s_.RebuildLegends = on; }
  // The flags the chart window switches; each shows at the next drawing.
  void SetGridsShown(bool on) { s_.GridsShown = on; }
  void SetLogoShown(bool on) { s_.LogoShown = on; }
  void SetScalesShown(bool on) { s_.ScalesShown = on; }
  // The whole date range of the chart's names, taken from another chart
  // whose dates this one follows.
  void SetFullDates(double dateTo, double dateFrom) {
    s_.FullDateTo = dateTo;
    s_.FullDateFrom = dateFrom;
  }
  void SetTooSmall(bool on) { s_.TooSmall = on; }
  // One quarter of a screen laid out in quarters: no header buttons.
  void SetInQuarters(bool on) {
    s_.InQuarters = on;
    Header.Quarters = on;
  }

  // --- Behavioural setters ---
  // Loads name i's series (rebased by the price basis at DateFrom) into
  // the working series; nothing when i is already active.
  void SetActiveName(int i);
  // Makes name i active and loads it even when it already is, since
  // drawing other names has put their series in the working one.
  void ActivateName(int i);
  void SetChartKind(uint8_t kind);
  // Recomputes the ranges and keeps every anchored text at the same
  // relative height.
  void SetPriceBasis(uint8_t basis);

  bool DateScaleShown() const { return dateScaleShown_; }

  // --- Coordinate maps (see TChartFrame) ---
  double DateAtX(int x) const { return frame_.DateAtX(x); }
  double ValueAtY(int y) const { return frame_.ValueAtY(y); }
  int XOfDate(double date) const { return frame_.XOfDate(date); }
  int YOfValue(double value) const { return frame_.YOfValue(value); }
  const TChartFrame& Frame() const { return frame_; }

  // --- Ranges ---
  void ComputeDateRange();
  void ComputeValueRange();
  // The dates by the date mode, the values by the chart kind, then
  // Drawable exactly when both give a proper range.
  void RecalcRanges();
  // Marks the active name as showing the kind's default item when no name
  // shows anything, so that an empty chart still gets ranges.
  void SetPlaceholder();
  // True when the working series holds at least needed prices; else tells
  // the user why itemText cannot be plotted and returns false.
  bool CheckEnoughPrices(std::string_view itemText, int needed) const;

  // --- Texts, legends and header ---
  void AddText(std::string_view caption);
  void AddLegend(std::string_view caption, int32_t itemColour);
  void AddTextAt(std::string_view caption, int x, int y, int32_t colour);
  // Gives text i an anchor where it overlaps no other text; true when it
  // found its row going down the column from the top (or kept its own).
  bool PlaceText(int i);
  // Places again every text that has no fixed anchor; fixed texts keep
  // their date and value.
  void RestackTexts();
  void DrawText();
  void EraseText();
  // The first text whose caption is the given one trimmed and cut to 60
  // characters; 0 for an empty caption or none.
  int FindText(std::string_view caption) const;
  void DeleteTextByCaption(std::string_view caption);
  void UpdateHeader();
  std::string HeaderCaption() const;
  int HeaderHeight() const { return Header.Height(); }

  // --- Slots ---
  int FreeLine() const;
  int FreeFibonacci() const;
  int FreeGann() const;
  int FreeSpeedLines() const;
  int FreeTrend() const;
  int FreeText() const;
  void DeleteLine(int i);
  void DeleteFibonacci(int i);
  void DeleteGann(int i);
  void DeleteSpeedLines(int i);
  void DeleteTrend(int i);
  void DeleteText(int i);
  void SetLinePoints(int i, int x1, int y1, int x2, int y2);
  void SetFibonacciPoints(int i, int x1, int y1, int x2, int y2);
  void SetGannPoints(int i, int x1, int y1, int x2, int y2);
  void SetSpeedLinePoints(int i, int x1, int y1, int x2, int y2);
  void SetTrendPoints(int i, int x1, int y1, int x2, int y2);
  // True when name i shows an item the header lists and the chart is
  // drawable.
  bool NameHasItems(int i) const;

  // --- Items, drawn lines and marks, on the active name ---
  // Shows the item of the code ("PRI" .. "KAG"; "AVE" the current
  // average): sets its flag, draws it and, the first time or when legends
  // are rebuilt, adds its legend. Items that draw nothing for want of data
  // keep their flag and add nothing. Unknown codes do nothing.
  void PlotItem(std::string_view code);
  // Clears the item's flag, erases it, removes its legend and redisplays.
  void HideItem(std::string_view code);
  // The current trend line, fitted to its dates, with its extensions to
  // the plot's edges and its channel when asked.
  void PlotTrendLine();
  void HideTrendLine();
  void PlotVolatility();
  // The current line or set; the erases also remove its per-annum legend,
  // and their Redisplay forms then redisplay the chart.
  void DrawLine();
  void EraseLine();
  void DrawFibonacci();
  void EraseFibonacci();
  void DrawGannAngles();
  void EraseGannAngles();
  void DrawSpeedLines();
  void EraseSpeedLines();
  void EraseLineAndRedisplay();
  void EraseFibonacciAndRedisplay();
  void EraseGannAnglesAndRedisplay();
  void EraseSpeedLinesAndRedisplay();
  // The current buy/sell mark or trigger line across the plot's height,
  // labelled the first time it is drawn.
  void DrawBuySell();
  void DrawTrigger();
  // Name i's (1..5) settings of the item into the chart's plot item, as a
  // changed setting takes effect before the next drawing; any other i
  // does nothing. Point-and-figure and Kagi take the active name's.
  void ApplyRateOfChangeSettings(int i);
  void ApplyMomentumSettings(int i);
  void ApplyRSISettings(int i);
  void ApplyMACDSettings(int i);
  void ApplyMeiselsSettings(int i);
  void ApplyTrixSettings(int i);
  void ApplyWilliamsSettings(int i);
  void ApplyStochasticSettings(int i);
  void ApplyMoneyFlowSettings(int i);
  void ApplyAroonSettings(int i);
  void ApplyAccumDistSettings(int i);
  void ApplyForceIndexSettings(int i);
  void ApplyChaikinMoneySettings(int i);
  void ApplyPointFigureSettings();
  void ApplyKagiSettings();
  // Removes every legend name i's items can have.
  void RemoveNameLegends(int i);
  // Whole-range and period trend lines follow the chart's dates; their
  // legends are written again at the next drawing.
  void FitTrendLinesToDates();

  // --- Painting ---
  // Fills the box below the header with the back colour, then paints; the
  // plot first takes the width its value labels leave (FitPlotWidth).
  void ClearAndPaint();
  void PaintChart();
  // Nothing while too small; the header alone while not drawable; else
  // the grids, every item, line, text and trigger, then the scales.
  void RedisplayChart();
  void DrawAllItems();
  void EraseGrids();
  // Moves the date marker: a red line down the plot at the date.
  void SetMarkerDate(double date);
  void DrawDateMarker();
  void EraseDateMarker();
  double MarkerDate() const { return markerDate_; }

  // --- Scales, grids and the chart box ---
  void PrepareScales();
  void DrawGrids();
  // The chart's box inside the screen, and the header's copy of it.
  void SetBox(int left, int top, int width, int height);
  void SyncHeaderBounds();
  // Sets the plot's left and right edges in the box: inner in from the
  // box (a chart among several), then 5 pixels on a side without a value
  // scale, and on a side with one at least scaleRoom and as much as the
  // scale's tick and widest label need for the present ranges. Takes the
  // plot's top and bottom as they are. True when an edge moved.
  bool FitPlotWidth(int scaleRoom, int inner);
  // The same again with the last room and inner given, after the ranges
  // changed; nothing before the chart was first fitted.
  bool FitPlotWidth();

  // The objects of the chart, numbered from 1.
  TCurrentData Working;
  TOneBased<TNameData, kComparedName> Names;
  TOneBased<TPlotNameData, kNames> NameItems;
  TOneBased<TLineData, kLines> Lines;
  TOneBased<TFibData, kSets> Fibonacci;
  TOneBased<TGannData, kSets> Gann;
  TOneBased<TSpeedData, kSets> SpeedLines;
  TOneBased<TTextData, kTexts> Texts;
  TOneBased<TTriggerData, kTriggers> Triggers;

  TChartPlots Plots;
  TPlotText TextItem;
  TPlotHeader Header;
  TPlotLogo Logo;
  TChartGridScale HorzScale{kValueAxis, true};
  TChartGridScale VertScale{kDateAxis, true};
  TChartGridScale HorzGrid{kValueAxis, false};
  TChartGridScale VertGrid{kDateAxis, false};

 private:
  // Hands the frame to every part that keeps a copy of it.
  void PassFrame();
  void DeriveDateScaleShown();
  // Loads name i into the shared active series, rebased when asked.
  void LoadName(int i, bool rebase) const;
  void ScanValues();
  void ApplyMargin();
  void ValueRangeOfPrices();
  void ValueRangeOfIndicators();
  void ValueRangeOfVolumes();
  void ValueRangeOfVolatility();
  void ApplyStandardRange(double bottom, double top);
  bool TextOverlaps(int i, int x, int y, int w) const;
  // AddText; true when the text found its row going down the column.
  bool AddStackedText(std::string_view caption);
  void KeepColumnOrder(int i);
  void SetBasisLabel(double label);

  // The item of a code with the active name's settings copied in; its
  // record, or nullptr for an unknown code.
  TPlotItem* PrepareItem(std::string_view code, TItemRecord*& record);
  template <class Item>
  void ApplyItemSettings(int i, TItemField field, Item& item);
  std::string ActiveNameText() const;
  std::string ComparedNameText() const;
  // Loads the working series (and for a comparison the compared name)
  // into the shared series.
  void ShareWorking(bool compared);
  void PlotPrepared(TPlotItem& item, bool legendNeeded, const std::string& legend, int32_t colour,
                    bool legendFirst);
  void DrawTrendExtras(const TTrendData& trend, bool erasing);
  template <class Data>
  void DrawSet(TPlotLine& item, Data& data, uint8_t style);
  template <class Data>
  void EraseSet(TPlotLine& item, Data& data, uint8_t style);
  void DrawMark(TPlotLine& item, TLineData& mark, const std::string& label, bool legendNeeded);

  TChartSettings s_;
  bool trendRefit_ = false;
  bool markerShown_ = false;
  double markerDate_ = 0;
  TChartFrame frame_;
  bool itemTextsInHeader_ = true;
  bool fullHeader_ = false;
  bool secondaryDateScale_ = false;
  bool firstChart_ = false;
  bool dateScaleShown_ = false;
  int boxLeft_ = 0, boxTop_ = 0, boxWidth_ = 0, boxHeight_ = 0;
  int scaleRoom_ = 0, inner_ = 0;  // of the last FitPlotWidth; 0 before it
};

}  // namespace tw
