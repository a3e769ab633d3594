#include "chartui/AskDefaultScale.h"

#include <algorithm>
#include <utility>

#include "base/TintColour.h"
#include "charting/ChartColours.h"
#include "controls/ColorComboBoxColours.h"

namespace tw {

namespace {

constexpr size_t kCodeChars = 4;

constexpr std::pair<std::string_view, TAskDefaultScale::TPage> kPages[] = {
    {"BAC", TAskDefaultScale::spBack},   {"SCA", TAskDefaultScale::spScales},
    {"GRD", TAskDefaultScale::spGrid},   {"TXT", TAskDefaultScale::spText},
    {"LGO", TAskDefaultScale::spLogo},   {"LNE", TAskDefaultScale::spLine},
    {"TRE", TAskDefaultScale::spTrend},  {"BS_", TAskDefaultScale::spBuySell},
    {"TRG", TAskDefaultScale::spTrigger}};

}  // namespace

void TAskDefaultScale::SelectItem(const std::string& code) {
  ItemCode = code.substr(0, kCodeChars);
  page_ = spNone;
  for (const auto& [pageCode, page] : kPages)
    if (ItemCode == pageCode) page_ = page;
}

void TAskDefaultScale::SetBackStrength(int percent) {
  DefaultsCopy.BackStrength = std::clamp(percent, 1, 100);
}

void TAskDefaultScale::SetLogoStrength(int percent) {
  DefaultsCopy.LogoStrength = std::clamp(percent, 1, 100);
}

int TAskDefaultScale::PreviewColour() const {
  return TintColour(ChartColours(DefaultsCopy.BackColor), DefaultsCopy.BackStrength);
}

int TAskDefaultScale::LogoPreviewColour() const {
  return TintColour(ChartColours(DefaultsCopy.LogoColor), DefaultsCopy.LogoStrength);
}

// A stored position other than 2 or 3 means left.
int TAskDefaultScale::ScalePosItem() const {
  const int pos = DefaultsCopy.ScalePos;
  return pos == 2 || pos == 3 ? pos - 1 : 0;
}

void TAskDefaultScale::SetBuySellLine(bool buy, int32_t colour, TPenStyle style) {
  (buy ? DefaultsCopy.BuyColor : DefaultsCopy.SellColor) = ChartColourIndexOfValue(colour);
  (buy ? DefaultsCopy.BuyStyle : DefaultsCopy.SellStyle) = LineStyleOfPenStyle(style);
}

void TAskDefaultScale::SetTriggerLine(bool high, int32_t colour, TPenStyle style) {
  (high ? DefaultsCopy.TrigHighColor : DefaultsCopy.TrigLowColor) = ChartColourIndexOfValue(colour);
  (high ? DefaultsCopy.TrigHighStyle : DefaultsCopy.TrigLowStyle) = LineStyleOfPenStyle(style);
}

}  // namespace tw
