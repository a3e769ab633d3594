#pragma once
// The lines of the "Summary of Associated Files" report (window 130): the
// current Portfolio's value with the values of its associated Portfolio
// files and the balances of its associated Bank files, each converted into
// the base currency, with the list totals, a grand total and the rates used.
#include "controls/ReportContent.h"

namespace tw {

class TBankAccount;
class TPortfolio;
struct TPortReportOptions;

inline constexpr char kAssocFilesReportTitle[] = "Summary of Associated Files";

// What AssocFilesContent lists.
inline constexpr int kAssocPortfolioAndBank = 0;
inline constexpr int kAssocPortfoliosOnly = 1;
inline constexpr int kAssocBanksOnly = 2;

// Appends the report to the cleared content; content.ShowCommas widens
// the money columns. A work-copy read: the portfolio's totals are worked
// out afresh and its associated entries take the description and currency
// symbol read (neither is saved), nothing program-wide changes. The loaded
// Bank file (bank) is read from memory, every other file from its folder;
// a name that is no plain base name is never looked for. An associated
// Portfolio file's value is the total stored at its last save.
void BuildAssocFilesReport(TReportContent& content, TPortfolio& portfolio, int assocFilesContent,
                           const TPortReportOptions& options, const TBankAccount& bank);

}  // namespace tw
