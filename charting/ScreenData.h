#pragma once
// The chart screen: one to five charts stacked one above the other or laid
// out as four quarters, all drawn into one off-screen picture that the
// panel shows in one step, so the panel never shows a half-drawn screen.
// The screen owns the charts, the six screen names (five chart names and
// the comparator) and the settings block, and hands every screen-wide
// setting to each chart.
//
// The screen knows its panel only through IScreenSurface; the Qt panel and
// the tests' fake implement it. Values that index or size something are
// made safe where they are used, whoever set them: a chart count outside
// 1..5, a selected chart outside the count, split percentages outside
// 0..100 and chart ends that go backwards never reach the layout.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Status.h"
#include "charting/Canvas.h"
#include "charting/ChartData.h"
#include "charting/NameData.h"
#include "charting/OneBased.h"
#include "charting/ScreenSettings.h"
#include "charting/pictures/Picture.h"
#include "charting/pictures/ScreenPicture.h"

namespace tw {

class TDatePrices;

// The panel behind a screen: its client size, the off-screen picture and
// the display.
class IScreenSurface {
 public:
  virtual ~IScreenSurface() = default;
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  // The width of the display the panel is on; thin lines below four tenths
  // of it.
  virtual int DisplayWidth() const = 0;
  // Sizes the picture to width x height (contents undefined after a change)
  // and gives its canvas, which stays valid until the next call.
  virtual ICanvas& ResizeBitmap(int width, int height) = 0;
  // Shows the picture on the panel.
  virtual void DisplayBitmap() = 0;
  // The picture's pixels as they stand.
  virtual TPicture Picture() const = 0;
};

// Loads a screen name again from the file it came from, for names that are
// not in the loaded Companies file. False when the file is gone or no
// longer holds the name; `name` is then left as it was.
class INameLoader {
 public:
  virtual ~INameLoader() = default;
  virtual bool LoadName(TNameRecord& name) = 0;
};

class TScreenData {
 public:
  static constexpr int kCharts = TScreenSettings::kMostCharts;
  static constexpr int kNames = 6;
  static constexpr int kMinimumWidth = 150;
  static constexpr int kMinimumHeight = 80;
  static constexpr int kTwoChartStep = 20;
  static constexpr int kManyChartStep = 15;

  explicit TScreenData(IScreenSurface* surface = nullptr);
  TScreenData(const TScreenData&) = delete;
  TScreenData& operator=(const TScreenData&) = delete;
  ~TScreenData();

  // --- Life cycle ---
  void SetSurface(IScreenSurface* surface);
  void Assign(const TScreenData& other);
  // Empty names and charts, one chart, the presets of the chart defaults
  // and the design choices, not prepared.
  void Reset();
  // The first set-up of a shown screen; nothing once prepared.
  void Prepare();

  // --- Layout ---
  // Sizes the picture to the panel (at least 150 x 80), sets the pen width
  // and the screen font, and gives every chart its box and plot rectangle.
  // Nothing without a surface.
  void LayoutCharts();
  void StandardHeights();
  void MinimiseChart(int i);
  void MaximiseChart(int i);
  void CompactCharts();
  void FitPercentages();
  // True when a chart end moved since the last call.
  bool LayoutChanged();
  double GetChartBottomPercent(int i) const;
  void SetChartBottomPercent(int i, double percent);

  // --- Painting (each nothing while painting is disabled) ---
  void Paint();
  void ClearScreen();
  // Lays out first when the panel's size changed, or clears first when a
  // chart's value labels need another width than its plot leaves them.
  void PaintScreen();
  void RefreshScreen();
  void UpdateScreen();

  // --- Charts and names ---
  void SetActiveChart(int n);
  int GetActiveName() const;
  void SetActiveName(int n);
  void SetChartCount(int n);
  void SwapCharts(int i, int j);
  void SetScreenName(int n, const TNameData& name);
  void CopyNamesToCharts();
  // Refreshes every screen name held by the loaded Companies file (table
  // and file name given) from it; true when any was refreshed.
  bool RefreshNamesFromCompanies(const TDatePrices* loaded, std::string_view loadedFile);
  // The same over the program's loaded Companies file.
  bool RefreshNamesFromCompanies();
  // Refreshes names from the loaded Companies file and loads the others
  // through the loader. A name that cannot be loaded keeps its prices; the
  // screen names (1..6) that could not be refreshed are returned.
  std::vector<int> ReloadNames(INameLoader& loader);
  std::vector<int> ReloadNames(INameLoader& loader, const TDatePrices* loaded,
                               std::string_view loadedFile);
  void SetFirstChart();

  // --- Screen files (see ScreenFile.h) ---
  // Writes the screen through the safe writer; the status's WriteResult is
  // 2 when the disc is full, else 1 on any failure, also when the screen
  // has no first name. With withoutName the file stores no first name. An
  // AutoPlot screen first drops its name 1 legends. A failure leaves a
  // file already there as it was.
  TStatus SaveScreenFile(const std::filesystem::path& file, bool withoutName);
  // False without a message for no name or a missing file; a file that
  // cannot be read is named in a message with the reason, and a damaged
  // one (also one of fewer than 100 bytes) is reported as corrupt with the
  // reason; either leaves the screen as it was. True when read and applied.
  bool LoadScreenFile(const std::filesystem::path& file, INameLoader& loader);

  // --- Printing and picture files (see ScreenPrint.cpp) ---
  // The screen drawn in its print look (no chart marked as selected,
  // headers filled with the background and closed by side lines, without
  // buttons) and framed as FramedScreenPicture says; the screen is then
  // drawn in its own look again. The picture is empty while painting is
  // off or there is no panel.
  TScreenPicture RenderPicture();
  // Prints copies of the rendered picture, or saves it as the picture file
  // (an empty file name prints), through OnPrintOrSavePicture; the status
  // says why nothing, or not all, was done.
  TStatus PrintOrSavePicture(const std::filesystem::path& file, int copies);

  // --- Screen-wide setters ---
  void SetBackColour(int index);
  void SetBackStrength(int percent);
  void ApplyBackDefaults();
  void SetLineThickness(int thickness);
  void SetDateStyle(uint8_t style);
  void SetScalePosition(uint8_t position);
  void SetLockDateScales(bool on);
  void SetSecondaryDateScales(bool on);
  void SetItemTextsInHeader(bool on);
  void SetFullHeader(bool on);
  void SetLineColour(int index);
  void SetLogoColour(int index);
  void SetLogoStrength(int percent);
  void SetScaleColour(int index);
  void SetDateModeAll(uint8_t mode);
  void SetPeriodCodeAll(int code);
  void SetPriceBasisAll(uint8_t basis);
  void SetLogScaleAll(bool on);
  void SetQuartersFlag(bool on);
  void SetQuarters(bool on);
  // Every other shown chart takes the selected chart's dates while date
  // scales are locked.
  void SyncLockedDateScales(double dateTo, double dateFrom);

  // --- State ---
  const TScreenSettings& Settings() const { return s_; }
  TScreenSettings& MutableSettings() { return s_; }
  TChartData& Chart(int i) { return *charts_[Index(i)]; }
  const TChartData& Chart(int i) const { return *charts_[Index(i)]; }
  TChartData& SelectedChart() { return Chart(SafeSelected()); }
  // The layout's view of the settings, made safe.
  int SafeCount() const;
  int SafeSelected() const;
  int32_t BackgroundColour() const;

  TOneBased<TNameData, kNames> Names;
  TNameRecord FixedName;
  static constexpr int kAutoPlotScreen = 26;
  int ScreenKind = 0;
  bool PaintingEnabled = false;
  int FontSize = 8;
  int LaidOutWidth = 0, LaidOutHeight = 0;
  int SplitX = 0, SplitY = 0;
  std::array<int, kCharts + 1> BottomPx{};
  std::array<double, kCharts + 1> SavedBottomPercent{0, 100, 100, 100, 100, 100};
  int TwoChartStep = kTwoChartStep;
  int ManyChartStep = kManyChartStep;
  int TrendStartPercent = 10;
  int TrendEndPercent = 90;

  // --- Event slots, each called only when set ---
  std::function<void()> OnZoomStart;
  std::function<void(int previousKind)> OnChartSelected;
  std::function<void()> OnTrendPicked;
  std::function<void()> OnZoomDone;
  std::function<void(int chart)> OnDeleteChart;
  std::function<void(int chart)> OnChartMinimised;
  std::function<void(int chart)> OnChartMaximised;  // the screen itself never fires it
  std::function<void()> OnTextEditStart;
  std::function<void()> OnLinePicked;
  std::function<void()> OnTrendEditStart;
  std::function<void()> OnTextToolDone;
  // The mouse tools' status text and the chart bar: a text shown fires
  // OnShowChartBar2, the text cleared fires OnShowChartBar.
  std::function<void(const std::string& text)> OnStatusText;
  std::function<void()> OnShowChartBar;
  std::function<void()> OnShowChartBar2;

  // Prints or saves the picture render makes (the panel's printer side).
  std::function<TStatus(const std::filesystem::path& file, int copies, const TScreenRender& render)>
      OnPrintOrSavePicture;

  void ShowStatus(const std::string& text);
  void ClearStatus();

 private:
  static int Index(int i) { return (i >= 1 && i <= kCharts ? i : 1) - 1; }
  // Chart ends of the stacked layout, clamped and in order.
  std::array<double, kCharts + 1> SafeBottomPercent() const;
  int Step() const;
  // Every chart takes the screen names again; drawable charts without a
  // standard range get new ranges and trend lines follow the dates.
  void RefitToNames();
  // Sets chart i's plot rectangle; true when it moved or changed size.
  bool LayoutChart(int i, int scaleWidth, int textHeight, int inner);
  // Every chart's plot takes the width its value labels leave; true when
  // one moved.
  bool RefitPlotWidths();
  void SetPrintLook(bool on);
  template <class Apply>
  void ForEachChart(Apply apply) {
    for (auto& chart : charts_) apply(*chart);
  }

  TScreenSettings s_;
  IScreenSurface* surface_ = nullptr;
  ICanvas* canvas_ = nullptr;
  std::array<std::unique_ptr<TChartData>, kCharts> charts_;
};

// The pen width and the screen font size of a screen width.
int ScreenPenWidth(int width, int displayWidth, int lineThickness);
int ScreenFontSize(int width, int lineThickness);

}  // namespace tw
