/*
 * Edits a copy of the scale and background defaults and picks the page for an item code.
 */
#include "chartui/AskDefaultScale.h"

#include <algorithm>

#include "base/TintColour.h"
#include "charting/ChartColours.h"

namespace tw {

namespace {

constexpr size_t kCodeChars = 4;

}  // namespace

void TAskDefaultScale::SelectItem(const std::string& code) {
  ItemCode = code.substr(0, kCodeChars);
  if (ItemCode == "BAC")
    page_ = spBack;
  else if (ItemCode == "SCA")
    page_ = spScales;
  else if (ItemCode == "GRD")
    page_ = spGrid;
  else if (ItemCode == "TXT")
    page_ = spText;
  else
    page_ = spNone;
}

// A strength of 0 is stored as 1, and 120 as 100.
void TAskDefaultScale::SetBackStrength(int percent) {
  DefaultsCopy.BackStrength = std::clamp(percent, 1, 100);
}

int TAskDefaultScale::PreviewColour() const {
  // BackColor is an index, so it is looked up as a colour value before tinting.
  return TintColour(ChartColours(DefaultsCopy.BackColor), DefaultsCopy.BackStrength);
}

// A stored position other than 2 or 3 means left.
int TAskDefaultScale::ScalePosItem() const {
  // Stored 1, 2 and 3 give items 0, 1 and 2.
  const int pos = DefaultsCopy.ScalePos;
  return pos == 2 || pos == 3 ? pos - 1 : 0;
}

}  // namespace tw
