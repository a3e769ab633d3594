#pragma once
// The download list's updates of the data files, run by the Companies and
// Portfolio price updaters. The updaters show their own summaries to a
// user when the options say so; what they did, and what failed, comes
// back for the list's run to gather and to stop on.
#include "companies/UpdateCompPrices.h"
#include "download/ListServices.h"
#include "portfolio/UpdatePortPrices.h"
#include "services/GenSwitch.h"

namespace tw {

class TUpdaterFileUpdates : public TListFileUpdates {
 public:
  TUpdaterFileUpdates(TGenSwitch& gen, TUpdateCompPrices& companies, TUpdatePortPrices& portfolios)
      : gen_(gen), companies_(companies), portfolios_(portfolios) {}

  TFilesOutcome UpdateCompanies(TRunContext& run, const TListDay& day, const std::string& folder,
                                const std::string& fileName, bool allFiles,
                                TFilesRunOptions options) override;
  TFilesOutcome UpdatePortfolios(TRunContext& run, const TListDay& day, const std::string& folder,
                                 const std::string& fileName, bool allFiles,
                                 TFilesRunOptions options) override;

 private:
  TGenSwitch& gen_;
  TUpdateCompPrices& companies_;
  TUpdatePortPrices& portfolios_;
};

}  // namespace tw
