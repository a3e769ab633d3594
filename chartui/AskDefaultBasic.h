#pragma once
// The model of the basic-plot defaults dialog: a copy of the chart
// defaults edited field by field, the page its item code selects and the
// average its page edits. The copy goes back to the program-wide record
// only when the caller takes it after OK.
//
// Colours are chart colour indexes. A line chosen through the colour and
// line dialog comes back as a colour value, stored as the first standard
// colour with that value (else 15), and a pen style, stored as the
// record's line style (0 solid, 1 dotted, 2 dashed).
#include <functional>
#include <string>

#include "charting/NameData.h"
#include "charting/OptionConversions.h"
#include "settings/ChartDefaults.h"

namespace tw {

class TAskDefaultBasic {
 public:
  // The options pages of this edition lead to the price and average
  // pages; the others are reached by their codes alone.
  enum TPage {
    bpNone,
    bpPrice,
    bpAverage,
    bpHigh,
    bpLow,
    bpStop,
    bpIchimoku,
    bpComparison,
    bpCandle,
    bpOCHL,
    bpGrid,
    bpLogo
  };
  // Ichimoku's lines, in the page's order.
  enum TIchimokuLine { ilTenkan, ilKijun, ilSenkouA, ilSenkouB, ilChikou };

  TOptChartDefaults DefaultsCopy;
  std::string ItemCode;
  // The average the average page edits, 1..5.
  int AverageNumber = 1;
  // The comparison page's "&Select...": asks the chart name dialog for a
  // name, true when one was chosen. The name stays in the dialog.
  std::function<bool(TNameData& name)> SelectComparison;
  TNameData ComparisonName;

  // Stores the code (up to 4 characters) and selects its page; an unknown
  // code selects none.
  void SelectItem(const std::string& code);
  TPage Page() const { return page_; }

  void SetPriceColour(int index) { DefaultsCopy.PriceColor = index; }
  void SetPriceStyle(int item) { DefaultsCopy.PriceStyle = item; }

  int AveragePeriod() const { return DefaultsCopy.AvePeriod[Average()]; }
  // Whole periods 2 to 999; others are brought into that range.
  void SetAveragePeriod(int period);
  // The position list: 0 "Lagging" (stored 1), 1 "Centred" (stored 0).
  int AveragePositionItem() const { return DefaultsCopy.AvePos[Average()] == 0 ? 1 : 0; }
  void SetAveragePositionItem(int item) { DefaultsCopy.AvePos[Average()] = item == 1 ? 0 : 1; }
  int AverageColour() const { return DefaultsCopy.AveColor[Average()]; }
  void SetAverageColour(int index) { DefaultsCopy.AveColor[Average()] = index; }
  int AverageStyle() const { return DefaultsCopy.AveStyle[Average()]; }
  void SetAverageStyle(int item) { DefaultsCopy.AveStyle[Average()] = item; }

  // High, low and stop loss: a period or percentage 2 to 999.
  void SetHighPeriod(int period);
  void SetLowPeriod(int period);
  void SetStopPercent(int percent);

  // Ichimoku: periods 0 to 999, and lines from the colour and line dialog
  // (the leading spans take the colour only).
  int IchimokuPeriod(TIchimokuLine line) const;
  void SetIchimokuPeriod(TIchimokuLine line, int period);
  int32_t IchimokuColourValue(TIchimokuLine line) const;
  TPenStyle IchimokuPenStyle(TIchimokuLine line) const;
  void SetIchimokuLine(TIchimokuLine line, int32_t colour, TPenStyle style);

  // The scheme lists of the price-bar and candle pages (item 0 is "-").
  int BarSchemeItem() const;
  void SetBarSchemeItem(int item);
  int CandleSchemeItem() const;
  void SetCandleSchemeItem(int item);

  // True when a comparison name was chosen.
  bool ChooseComparison();

 private:
  // The index of AverageNumber, kept within the five averages.
  int Average() const;

  TPage page_ = bpNone;
};

}  // namespace tw
