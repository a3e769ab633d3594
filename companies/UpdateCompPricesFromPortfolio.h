#pragma once
// "Update Companies files" of the Portfolio Update window, once its dialog
// gave the files: the Portfolio's total goes into its totals Companies file
// when that file or every file was chosen, and the Portfolio's prices into
// the chosen Companies file or files through the open prices window.
#include <functional>

#include "companies/DownloadDlgForm.h"

namespace tw {

class TCompPricesUpdaterPort;
class TGenSwitch;
struct TRunContext;
class TUpdateCompPrices;

struct TPortfolioToCompanies {
  TGenSwitch& Gen;
  TUpdateCompPrices& Updater;
  // Opens or restores the prices window; nullptr when it did not open.
  std::function<TCompPricesUpdaterPort*()> OpenPricesWindow;
};

// The save question for a modified loaded Companies file comes first,
// unless the loaded file alone is updated; its Cancel still lets the total
// be written but copies no prices. The context's source is the
// Portfolio's (TUpdateCompPrices::kFromPortfolio).
void CopyPortfolioPricesToCompanies(const TPortfolioToCompanies& run, const TDownloadChoice& choice,
                                    TRunContext& context);

}  // namespace tw
