#pragma once
// The part of a report's choices that limits it to a type of security, the
// sectors and one security. Record numbers alone could name the wrong
// record once a type is deleted or another Portfolio is loaded, so the
// scope keeps what identifies each choice (a type by its name, a security
// by its name and its type's name) and finds the record again before each
// build and each opening of a Specify dialog.
#include <string>
#include <vector>

namespace tw {

class TPortfolio;

struct TReportScope {
  int SecurityTypeNo = 0;  // 0 all types
  // -1 all sectors; no dialog of this system sets them.
  int BusinessSectorNo = -1;
  int GeographicSectorNo = -1;
  int SecurityNo = 0;  // 0 all securities
  std::string TypeName;
  std::string SecurityName;
  std::string SecurityTypeName;
};

// Every type, sector and security.
void ClearScope(TReportScope& scope);
// Type n of the portfolio (0 all types), remembered by its name.
void ChooseSecurityType(TReportScope& scope, const TPortfolio& portfolio, int n);
// Security n (0 all securities), remembered by its name and type's name.
void ChooseSecurity(TReportScope& scope, const TPortfolio& portfolio, int n);

// The type box of a Specify dialog: "All Entries" and the types of
// security in display order into names, the record number of each (0 for
// all) into numbers. Returns the position of the scope's type, 0 when none.
int ListScopeTypes(const TReportScope& scope, const TPortfolio& portfolio,
                   std::vector<std::string>& names, std::vector<int>& numbers);
// The security box likewise: "All Entries" and the security names in name
// order. Returns the position of the scope's security, 0 when none.
int ListScopeSecurities(const TReportScope& scope, const TPortfolio& portfolio,
                        std::vector<std::string>& names, std::vector<int>& numbers);

// Finds the chosen type and security again in the portfolio. A choice that
// matches none falls back to all, and its text (the choice box's text kept
// for the heading) to "All Entries". True when nothing fell back.
bool ResolveScope(TReportScope& scope, const TPortfolio& portfolio, std::string& typeText,
                  std::string& securityText);

// Whether security n passes the type and sector limits.
bool InScopeTypeAndSectors(const TReportScope& scope, const TPortfolio& portfolio, int n);

}  // namespace tw
