#include "chartui/AskDefaultBasic.h"

#include <algorithm>

namespace tw {

namespace {

constexpr int kMinPeriod = 2;
constexpr int kMaxPeriod = 999;
constexpr size_t kCodeChars = 4;

}  // namespace

void TAskDefaultBasic::SelectItem(const std::string& code) {
  ItemCode = code.substr(0, kCodeChars);
  if (ItemCode == "PRI")
    page_ = bpPrice;
  else if (ItemCode == "AVE")
    page_ = bpAverage;
  else
    page_ = bpNone;
}

void TAskDefaultBasic::SetAveragePeriod(int period) {
  DefaultsCopy.AvePeriod[Average()] = std::clamp(period, kMinPeriod, kMaxPeriod);
}

int TAskDefaultBasic::Average() const {
  return std::clamp(AverageNumber, 1, TOptChartDefaults::kAverages) - 1;
}

}  // namespace tw
