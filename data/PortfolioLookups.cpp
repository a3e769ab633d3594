#include "data/PortfolioLookups.h"

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "data/Portfolio.h"
#include "settings/OptDownload.h"

namespace tw {

bool HasPortfolioTotal() { return Current(fkPortfolio).Loaded && Portfolio().HasTotalsFile(); }

bool FindSecurityInPortfolio(std::string_view name, std::string_view code) {
  if (!Current(fkPortfolio).Loaded) return false;
  const TSecurities& securities = Portfolio().Securities;
  return MiscDown.UpdateByCode ? securities.FindByCode(code, {}) > 0
                               : securities.FindByName(name, {}) > 0;
}

}  // namespace tw
