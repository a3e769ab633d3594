#pragma once
// The model of the scale defaults dialog: a copy of the chart defaults
// edited field by field (background, scales, grid and texts) and the page
// its item code selects. The copy goes back to the program-wide record
// only when the caller takes it after OK.
#include <string>

#include "settings/ChartDefaults.h"

namespace tw {

class TAskDefaultScale {
 public:
  // The pages this edition offers.
  enum TPage { spNone, spBack, spScales, spGrid, spText };

  TOptChartDefaults DefaultsCopy;
  std::string ItemCode;

  void SelectItem(const std::string& code);
  TPage Page() const { return page_; }

  // Strength in percent, 1 to 100.
  void SetBackStrength(int percent);
  // The background as the chart draws it: its colour tinted to its
  // strength (0x00BBGGRR).
  int PreviewColour() const;

  // The lists store their item + 1: "Left", "Right", "Left + Right";
  // "Jan | 2015", "01Jan15".
  int ScalePosItem() const;
  void SetScalePosItem(int item) { DefaultsCopy.ScalePos = item + 1; }
  int DateStyleItem() const { return DefaultsCopy.DateStyle == 2 ? 1 : 0; }
  void SetDateStyleItem(int item) { DefaultsCopy.DateStyle = item + 1; }

 private:
  TPage page_ = spNone;
};

}  // namespace tw
