// The names the Portfolio controller answers for: the look-ups of a
// security in the loaded Portfolio and the names that are no security.
#include "base/TextCompare.h"
#include "portfolio/PortSwitch.h"

namespace tw {

std::string TPortSwitch::TotalPrefix() { return "Total:  "; }

std::string TPortSwitch::PortfolioTotalName() { return TPortfolio::TotalName(); }

bool TPortSwitch::IsSpecialName(const std::string& name) {
  const std::string prefix = TotalPrefix();
  if (SameText(std::string_view(name).substr(0, prefix.size()), prefix)) return true;
  return SameText(name, "rpi") || SameText(name, "cpi");
}

int TPortSwitch::IndexOfSecurity(const std::string& name, const std::string& code) const {
  const TSecurities& securities = portfolio_.Securities;
  for (int n = 1; n <= securities.Count(); ++n) {
    const TSecurityRec& security = securities.Rec(n);
    const bool byCode = !code.empty() && !security.Code.empty();
    if (byCode ? security.Code == code : security.Name == name) return n;
  }
  return 0;
}

double TPortSwitch::PriceOfName(const std::string& name) const {
  const TSecurities& securities = portfolio_.Securities;
  for (int n = 1; n <= securities.Count(); ++n)
    if (securities.Rec(n).Name == name) return securities.Rec(n).Price;
  return -1.0;
}

}  // namespace tw
