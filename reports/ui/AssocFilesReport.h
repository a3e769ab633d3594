#pragma once
// "Summary of Associated Files" (130): the current Portfolio valued with
// its associated Portfolio and Bank files. A new window keeps the content
// last chosen; its popup offers Specify before Save.
namespace tw {

class TBankAccount;
class TCommandDispatcher;
class TPortReportWindow;
class TPortSwitch;
class TPortfolio;

TPortReportWindow* MakeAssocFilesReport(TPortfolio& portfolio, const TBankAccount& bank,
                                        TPortSwitch& portSwitch, TCommandDispatcher& dispatcher);

}  // namespace tw
