#pragma once
// The model of the scale defaults dialog: a copy of the chart defaults
// edited field by field (background, scales, grid and texts in this
// edition's options pages; logo, lines, trend lines, buy/sell and trigger
// lines reached by their codes alone) and the page its item code selects.
// The copy goes back to the program-wide record only when the caller takes
// it after OK.
//
// Colours are chart colour indexes. A line chosen through the colour and
// line dialog comes back as a colour value, stored as the first standard
// colour with that value (else 15), and a pen style, stored as the
// record's line style (0 solid, 1 dotted, 2 dashed).
#include <string>
#include <string_view>

#include "charting/OptionConversions.h"
#include "settings/ChartDefaults.h"

namespace tw {

class TAskDefaultScale {
 public:
  enum TPage {
    spNone,
    spBack,
    spScales,
    spGrid,
    spText,
    spLogo,
    spLine,
    spTrend,
    spBuySell,
    spTrigger
  };

  TOptChartDefaults DefaultsCopy;
  std::string ItemCode;

  void SelectItem(const std::string& code);
  TPage Page() const { return page_; }

  // Strength in percent, 1 to 100.
  void SetBackStrength(int percent);
  void SetLogoStrength(int percent);
  // The background as the chart draws it: its colour tinted to its
  // strength (0x00BBGGRR).
  int PreviewColour() const;
  // The logo's sample on the preview, tinted likewise; shown only while
  // the logo is.
  int LogoPreviewColour() const;

  // The lists store their item + 1: "Left", "Right", "Left + Right";
  // "Jan | 2015", "01Jan15".
  int ScalePosItem() const;
  void SetScalePosItem(int item) { DefaultsCopy.ScalePos = item + 1; }
  int DateStyleItem() const { return DefaultsCopy.DateStyle == 2 ? 1 : 0; }
  void SetDateStyleItem(int item) { DefaultsCopy.DateStyle = item + 1; }

  // The buy/sell and trigger lines from the colour and line dialog.
  void SetBuySellLine(bool buy, int32_t colour, TPenStyle style);
  void SetTriggerLine(bool high, int32_t colour, TPenStyle style);

 private:
  TPage page_ = spNone;
};

}  // namespace tw
