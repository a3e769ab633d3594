/*
 * Selects a dialog page by matching the first letters of an item code against an ordered code
 * list.
 */
#include "chartui/AskDefaultPages.h"

namespace tw {

namespace {

constexpr std::size_t kCodeChars = 4;
constexpr std::size_t kCodeLetters = 3;

}  // namespace

void TAskDefaultPages::SelectItem(std::string_view code) {
  ItemCode = std::string(code.substr(0, kCodeChars));
  const std::string_view letters = code.substr(0, kCodeLetters);
  page_ = -1;
  // The first match wins. With the indicator codes, "MOM2" stays whole in ItemCode and selects
  // page 1.
  for (std::size_t i = 0; i < codes_.size() && page_ < 0; ++i)
    if (codes_[i] == letters) page_ = static_cast<int>(i);
}

std::vector<std::string_view> IndicatorDefaultCodes() {
  return {"ROC", "MOM", "RSI", "MAC", "MEI", "TRX", "WLM", "STO",
          "MFI", "ACD", "FOR", "CMF", "VOL", "GRD", "LGO"};
}

std::vector<std::string_view> DiagramDefaultCodes() { return {"PAF", "KAG", "GRD", "LGO"}; }

}  // namespace tw
