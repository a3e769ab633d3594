#pragma once
// The choices of the "List of Dividends" report (window 124), kept in the
// run's report choice store (PortReportChoices.h).
#include <string>

#include "controls/ReportPeriod.h"
#include "reports/ChoiceNames.h"
#include "reports/ReportScope.h"

namespace tw {

class TPortfolio;

// The dividend-type choice: 0 all, 1 "Ordinary", 2 "Scrip", 3 "Foreign
// Income" (the foreign-income part of ordinary dividends).
inline constexpr int kDiviAll = 0;
inline constexpr int kDiviOrdinary = 1;
inline constexpr int kDiviScrip = 2;
inline constexpr int kDiviForeign = 3;
inline constexpr const char* kDiviTypeNames[] = {"All Entries", "Ordinary", "Scrip",
                                                 "Foreign Income"};
// The kind letter of each dividend type; 0 for all.
char DiviKindLetter(int dividendType);

struct TDividendsChoices {
  TChoiceNames ChoiceNames;
  int DividendType = kDiviAll;
  TReportScope Scope;
  int SubdivideIndex = 0;  // 0 not divided, 1 dividend type, 2 type of security
  TReportPeriod Period;
  // The three optional columns, all shown until a user turns them off.
  bool ShowHeld = true;
  bool ShowGross = true;
  bool ShowReference = true;

  TDividendsChoices();
};

// A new window starts from every dividend type, type and security; the
// period, division and Include boxes stay as chosen.
void ResetForNewWindow(TDividendsChoices& choices);
// The dividends window's Report button and the active-name command:
// security n (0 every security) with its name in the heading.
void ShowSecurityInDividends(TDividendsChoices& choices, const TPortfolio& portfolio, int n);

}  // namespace tw
