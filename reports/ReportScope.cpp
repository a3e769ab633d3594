/*
 * Keeps a report's limits usable when record numbers change. The Choose functions store a number
 * together with its names, ResolveScope finds the number again from the names, and the list
 * functions offer the selectable records. InScopeTypeAndSectors compares numbers only, so a stored
 * scope needs resolving first.
 */
#include "reports/ReportScope.h"

#include "base/TextCompare.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"

namespace tw {
namespace {

// Records count from 1, which leaves 0 free to mean no match. The first match wins.
int FindType(const TInstruments& types, const std::string& name) {
  for (int n = 1; n <= types.Count(); ++n)
    if (SameText(types.Rec(n).Name, name)) return n;
  return 0;
}

// The type's name must match too, which tells apart securities of the same name under different
// types.
int FindSecurity(const TPortfolio& portfolio, const std::string& name,
                 const std::string& typeName) {
  const TSecurities& securities = portfolio.Securities;
  for (int n = 1; n <= securities.Count(); ++n) {
    const TSecurityRec& security = securities.Rec(n);
    if (SameText(security.Name, name) &&
        SameText(portfolio.Instruments.Rec(security.SecurityType).Name, typeName))
      return n;
  }
  return 0;
}

}  // namespace

void ClearScope(TReportScope& scope) { scope = TReportScope(); }

// Any n outside the records acts like 0, and number and name change together.
void ChooseSecurityType(TReportScope& scope, const TPortfolio& portfolio, int n) {
  const bool valid = n >= 1 && n <= portfolio.Instruments.Count();
  scope.SecurityTypeNo = valid ? n : 0;
  scope.TypeName = valid ? portfolio.Instruments.Rec(n).Name : std::string();
}

void ChooseSecurity(TReportScope& scope, const TPortfolio& portfolio, int n) {
  const bool valid = n >= 1 && n <= portfolio.Securities.Count();
  scope.SecurityNo = valid ? n : 0;
  if (!valid) {
    scope.SecurityName.clear();
    scope.SecurityTypeName.clear();
    return;
  }
  const TSecurityRec& security = portfolio.Securities.Rec(n);
  scope.SecurityName = security.Name;
  scope.SecurityTypeName = portfolio.Instruments.Rec(security.SecurityType).Name;
}

// Both vectors grow in step, so one position reads both. With display order 3, 1, 2 and type 1
// chosen, numbers becomes 0, 3, 1, 2 and the result is 2.
int ListScopeTypes(const TReportScope& scope, const TPortfolio& portfolio,
                   std::vector<std::string>& names, std::vector<int>& numbers) {
  names = {std::string(kAllEntries)};
  numbers = {0};
  int chosen = 0;
  const TInstruments& types = portfolio.Instruments;
  for (int pos = 1; pos <= types.Count(); ++pos) {
    numbers.push_back(types.Order().At(pos));
    names.push_back(types.Rec(numbers.back()).Name);
    if (numbers.back() == scope.SecurityTypeNo) chosen = pos;
  }
  return chosen;
}

int ListScopeSecurities(const TReportScope& scope, const TPortfolio& portfolio,
                        std::vector<std::string>& names, std::vector<int>& numbers) {
  names = {std::string(kAllEntries)};
  numbers = {0};
  int chosen = 0;
  const TSecurities& securities = portfolio.Securities;
  for (int pos = 1; pos <= securities.Count(); ++pos) {
    numbers.push_back(securities.Order(1).At(pos));
    names.push_back(securities.Rec(numbers.back()).Name);
    if (numbers.back() == scope.SecurityNo) chosen = pos;
  }
  return chosen;
}

bool ResolveScope(TReportScope& scope, const TPortfolio& portfolio, std::string& typeText,
                  std::string& securityText) {
  bool kept = true;
  if (scope.SecurityTypeNo != 0) {
    // Searches by name even if the old number still exists, as another type may now have it. A
    // scope already at 0 skips this and does not count as a fallback.
    scope.SecurityTypeNo = FindType(portfolio.Instruments, scope.TypeName);
    if (scope.SecurityTypeNo == 0) {
      kept = false;
      scope.TypeName.clear();
      typeText = kAllEntries;
    }
  }
  if (scope.SecurityNo != 0) {
    scope.SecurityNo = FindSecurity(portfolio, scope.SecurityName, scope.SecurityTypeName);
    if (scope.SecurityNo == 0) {
      kept = false;
      scope.SecurityName.clear();
      scope.SecurityTypeName.clear();
      securityText = kAllEntries;
    }
  }
  return kept;
}

// All limits must hold at once. Sector 0 is a real limit, since only negative values mean all
// sectors. The scope's SecurityNo is not tested here.
bool InScopeTypeAndSectors(const TReportScope& scope, const TPortfolio& portfolio, int n) {
  const TSecurityRec& security = portfolio.Securities.Rec(n);
  return (scope.SecurityTypeNo == 0 || security.SecurityType == scope.SecurityTypeNo) &&
         (scope.BusinessSectorNo < 0 || security.BusinessSector == scope.BusinessSectorNo) &&
         (scope.GeographicSectorNo < 0 || security.GeographicSector == scope.GeographicSectorNo);
}

}  // namespace tw
