#pragma once
// The chart window's price-history download, done by the download
// controller's history entry.
#include "chartwin/PriceHistoryPort.h"

namespace tw {

class TDownController;

class TControllerPriceHistory : public TPriceHistoryPort {
 public:
  explicit TControllerPriceHistory(TDownController& down) : down_(down) {}

  TPriceHistoryResult Download(const TPriceHistoryRequest& request) override;

 private:
  TDownController& down_;
};

}  // namespace tw
