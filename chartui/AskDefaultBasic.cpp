/*
 * Edits a copy of the chart defaults on behalf of a dialog. SelectItem turns an item code into a
 * page, and the setters bring numbers into range before storing them. Colours are kept as chart
 * colour indexes and converted where a caller deals in colour values. The Ichimoku methods share
 * one table of member pointers, and the scheme methods translate between groups of stored colours
 * and an item of a scheme list.
 */
#include "chartui/AskDefaultBasic.h"

#include <algorithm>
#include <array>
#include <utility>

#include "charting/ChartColours.h"
#include "chartui/ColourSchemes.h"
#include "controls/ColorComboBoxColours.h"

namespace tw {

namespace {

constexpr int kMinPeriod = 2;
constexpr int kMaxPeriod = 999;
constexpr size_t kCodeChars = 4;

constexpr std::pair<std::string_view, TAskDefaultBasic::TPage> kPages[] = {
    {"PRI", TAskDefaultBasic::bpPrice},      {"AVE", TAskDefaultBasic::bpAverage},
    {"HIG", TAskDefaultBasic::bpHigh},       {"LOW", TAskDefaultBasic::bpLow},
    {"STP", TAskDefaultBasic::bpStop},       {"ICH", TAskDefaultBasic::bpIchimoku},
    {"COM", TAskDefaultBasic::bpComparison}, {"CND", TAskDefaultBasic::bpCandle},
    {"OCH", TAskDefaultBasic::bpOCHL},       {"GRD", TAskDefaultBasic::bpGrid},
    {"LGO", TAskDefaultBasic::bpLogo}};

// Each Ichimoku line's period, colour and style fields (the leading spans
// have no style).
struct TIchimokuFields {
  int TOptChartDefaults::*Period;
  int TOptChartDefaults::*Colour;
  int TOptChartDefaults::*Style;
};
// The rows must follow the order of TIchimokuLine, whose value is used as the index.
constexpr TIchimokuFields kIchimoku[] = {
    {&TOptChartDefaults::IchiTenkan, &TOptChartDefaults::IchiTenkanColor,
     &TOptChartDefaults::IchiTenkanStyle},
    {&TOptChartDefaults::IchiKijun, &TOptChartDefaults::IchiKijunColor,
     &TOptChartDefaults::IchiKijunStyle},
    {&TOptChartDefaults::IchiSenkouA, &TOptChartDefaults::IchiSenkouAColor, nullptr},
    {&TOptChartDefaults::IchiSenkouB, &TOptChartDefaults::IchiSenkouBColor, nullptr},
    {&TOptChartDefaults::IchiChikou, &TOptChartDefaults::IchiChikouColor,
     &TOptChartDefaults::IchiChikouStyle}};

// A line outside the table is brought to its nearest end: 7 gives row 4 and -1 gives row 0.
const TIchimokuFields& Fields(TAskDefaultBasic::TIchimokuLine line) {
  return kIchimoku[std::clamp(static_cast<int>(line), 0, 4)];
}

// For example, 1 becomes 2 and 1500 becomes 999.
int ClampedPeriod(int period) { return std::clamp(period, kMinPeriod, kMaxPeriod); }

}  // namespace

// The stored code is compared whole, so "PRI" selects the price page while "PRI1" is kept but
// selects bpNone.
void TAskDefaultBasic::SelectItem(const std::string& code) {
  ItemCode = code.substr(0, kCodeChars);
  page_ = bpNone;
  for (const auto& [pageCode, page] : kPages)
    if (ItemCode == pageCode) page_ = page;
}

void TAskDefaultBasic::SetAveragePeriod(int period) {
  DefaultsCopy.AvePeriod[Average()] = ClampedPeriod(period);
}

// Turns the number counted from 1 into an array index: 3 gives 2, and 0 gives 0 because it is
// first raised to 1. The average accessors rely on this to stay inside the arrays.
int TAskDefaultBasic::Average() const {
  return std::clamp(AverageNumber, 1, TOptChartDefaults::kAverages) - 1;
}

void TAskDefaultBasic::SetHighPeriod(int period) {
  DefaultsCopy.HighPeriod = ClampedPeriod(period);
}
void TAskDefaultBasic::SetLowPeriod(int period) { DefaultsCopy.LowPeriod = ClampedPeriod(period); }
void TAskDefaultBasic::SetStopPercent(int percent) {
  DefaultsCopy.StopPercent = ClampedPeriod(percent);
}

int TAskDefaultBasic::IchimokuPeriod(TIchimokuLine line) const {
  return DefaultsCopy.*Fields(line).Period;
}

// The lower limit is 0 here, unlike the other periods, so a zero is stored as it is.
void TAskDefaultBasic::SetIchimokuPeriod(TIchimokuLine line, int period) {
  DefaultsCopy.*Fields(line).Period = std::clamp(period, 0, kMaxPeriod);
}

int32_t TAskDefaultBasic::IchimokuColourValue(TIchimokuLine line) const {
  return ChartColours(DefaultsCopy.*Fields(line).Colour);
}

// Lines without a style field report a solid pen.
TPenStyle TAskDefaultBasic::IchimokuPenStyle(TIchimokuLine line) const {
  const TIchimokuFields& f = Fields(line);
  return f.Style ? PenStyleOfLineStyle(DefaultsCopy.*f.Style) : psSolid;
}

// Takes a colour value and a pen style but stores their index and line style. For the two leading
// spans the style is dropped, as there is no field to hold it.
void TAskDefaultBasic::SetIchimokuLine(TIchimokuLine line, int32_t colour, TPenStyle style) {
  const TIchimokuFields& f = Fields(line);
  DefaultsCopy.*f.Colour = ChartColourIndexOfValue(colour);
  if (f.Style) DefaultsCopy.*f.Style = LineStyleOfPenStyle(style);
}

int TAskDefaultBasic::BarSchemeItem() const {
  // The order, up then down, must match the one SetBarSchemeItem writes, or a scheme just chosen
  // would not be recognised.
  const std::array<int, 2> colours{DefaultsCopy.OCHLUpColor, DefaultsCopy.OCHLDownColor};
  return SchemeItem(BarSchemes(), colours);
}

void TAskDefaultBasic::SetBarSchemeItem(int item) {
  // An item that yields no scheme leaves both colours unchanged.
  if (const TColourScheme* scheme = SchemeOfItem(BarSchemes(), item)) {
    DefaultsCopy.OCHLUpColor = scheme->Colours[0];
    DefaultsCopy.OCHLDownColor = scheme->Colours[1];
  }
}

int TAskDefaultBasic::CandleSchemeItem() const {
  const TOptChartDefaults& d = DefaultsCopy;
  // Outline up, outline down, fill up, fill down: the same four positions SetCandleSchemeItem
  // reads from a scheme.
  const std::array<int, 4> colours{d.CandleOutlineUpColor, d.CandleOutlineDownColor,
                                   d.CandleFillUpColor, d.CandleFillDownColor};
  return SchemeItem(CandleSchemes(), colours);
}

void TAskDefaultBasic::SetCandleSchemeItem(int item) {
  if (const TColourScheme* scheme = SchemeOfItem(CandleSchemes(), item)) {
    TOptChartDefaults& d = DefaultsCopy;
    d.CandleOutlineUpColor = scheme->Colours[0];
    d.CandleOutlineDownColor = scheme->Colours[1];
    d.CandleFillUpColor = scheme->Colours[2];
    d.CandleFillDownColor = scheme->Colours[3];
  }
}

// An unset callback counts as a cancelled choice. The callback fills a local record, so
// ComparisonName changes only when it returns true.
bool TAskDefaultBasic::ChooseComparison() {
  TNameData chosen;
  if (!SelectComparison || !SelectComparison(chosen)) return false;
  ComparisonName.Assign(chosen);
  return true;
}

}  // namespace tw
