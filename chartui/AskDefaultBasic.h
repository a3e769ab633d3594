#pragma once
// The model of the basic-plot defaults dialog: a copy of the chart
// defaults edited field by field, the page its item code selects and the
// average its page edits. The copy goes back to the program-wide record
// only when the caller takes it after OK.
#include <string>

#include "settings/ChartDefaults.h"

namespace tw {

class TAskDefaultBasic {
 public:
  // The pages this edition offers.
  enum TPage { bpNone, bpPrice, bpAverage };

  TOptChartDefaults DefaultsCopy;
  std::string ItemCode;
  // The average the average page edits, 1..5.
  int AverageNumber = 1;

  // Stores the code (up to 4 characters) and selects its page; a code of a
  // page not offered selects none.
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

 private:
  // The index of AverageNumber, kept within the five averages.
  int Average() const;

  TPage page_ = bpNone;
};

}  // namespace tw
