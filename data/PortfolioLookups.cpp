#include "data/PortfolioLookups.h"

#include "core/CurrentFile.h"
#include "core/FileKinds.h"
#include "core/Globals.h"
#include "core/OptDownload.h"
#include "data/Portfolio.h"

namespace tw {

bool HasPortfolioTotal() {
  const std::string& totals = Portfolio().TotalsFile;
  return Current(fkPortfolio).Loaded && !totals.empty() && totals != "-";
}

bool FindSecurityInPortfolio(std::string_view name, std::string_view code) {
  if (!Current(fkPortfolio).Loaded) return false;
  const TSecurities& securities = Portfolio().Securities;
  return MiscDown.UpdateByCode ? securities.FindByCode(code, {}) > 0
                               : securities.FindByName(name, {}) > 0;
}

}  // namespace tw
