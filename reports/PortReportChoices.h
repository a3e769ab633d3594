#pragma once
// The choices of the Portfolio reports: one program-wide store, held in
// memory for the whole run (never written to the settings), preset at
// start-up, partly reset when a report window is made, filled by each
// report's Specify dialog at OK and read by its build. A build works on a
// copy, so the choices of one build stay fixed while it runs.
#include <string>
#include <vector>

#include "controls/ReportPeriod.h"
#include "reports/ChoiceNames.h"
#include "reports/DiviReportChoices.h"
#include "reports/ReportScope.h"

namespace tw {

// A choice box of a Specify form: index becomes value when value is a
// position of list; false, index unchanged, otherwise.
bool SelectListed(int& index, int value, const std::vector<std::string>& list);

struct TTransactionsChoices {
  TChoiceNames ChoiceNames;
  int TransTypeIndex = 0;  // 0 all, 1..9 the n-th letter of "BSCRLPDNF"
  TReportScope Scope;
  int SubdivideIndex = 0;  // 0 not divided, 1 transaction type, 2 type of security
  TReportPeriod Period;
  bool ShowDealCosts = false;
  bool ShowReference = true;
  bool ShowTakeovers = false;

  TTransactionsChoices();
};

// Styles of the current summary.
inline constexpr int kStyleNormal = 1;
inline constexpr int kStyleDetailed = 2;
inline constexpr int kStylePE = 3;

struct TCurrentSummaryChoices {
  TChoiceNames ChoiceNames;
  int SummaryStyle = kStyleNormal;
  TReportScope Scope;      // no security is chosen in this report
  int SubdivideIndex = 0;  // 0 not divided, 1 type of security
  bool AllEntries = true;
  std::string UpToDateText;  // empty: today's date is put in
  double UpToDateSerial = 0;
  bool ShowBankFiles = true;
  bool ShowDividendsAndCosts = true;

  TCurrentSummaryChoices();
};

// Styles of the historic summary: Normal and Detailed as above, then
// Extended.
inline constexpr int kStyleExtended = 3;

struct THistoricSummaryChoices {
  TChoiceNames ChoiceNames;
  int SummaryStyle = kStyleNormal;
  TReportScope Scope;      // no security is chosen in this report
  int SubdivideIndex = 0;  // 0 not divided, 1 type of security
  TReportPeriod Period;    // of the sales

  THistoricSummaryChoices();
};

struct TPortReportChoices {
  TTransactionsChoices Transactions;
  TCurrentSummaryChoices CurrentSummary;
  THistoricSummaryChoices HistoricSummary;
  // The securities report's list order (SecuritiesReport.h); a new window
  // keeps it.
  int SecuritiesListOrder = 0;
  TDividendsChoices Dividends;
  // 0 Portfolio and Bank files, 1 Portfolio files only, 2 Bank files only;
  // a new window keeps it.
  int AssocFilesContent = 0;
};

// The run's choices.
TPortReportChoices& PortReportChoices();
// Every choice at its preset, the tax year of the clock's today; at
// start-up.
void PresetReportChoices();

// A new report window starts from every entry; the rest stays as last
// chosen.
void ResetForNewWindow(TTransactionsChoices& choices);
void ResetForNewWindow(TCurrentSummaryChoices& choices);
void ResetForNewWindow(THistoricSummaryChoices& choices);

// The chosen security of the transactions report, as its Report button and
// the active-name command set it: security n (0 all securities), its name
// in the heading, with the takeover and demerger detail lines when one
// security is chosen.
void ShowSecurityInTransactions(TTransactionsChoices& choices, const class TPortfolio& portfolio,
                                int n);

}  // namespace tw
