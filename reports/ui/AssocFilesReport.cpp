/*
 * Makes the report window, gives it a callback that fills its content, and joins it to the menu
 * item and the switch it is handed. The callback holds the portfolio and the bank by reference, so
 * both must outlive the window.
 */
#include "reports/ui/AssocFilesReport.h"

#include "base/FileKinds.h"
#include "base/WindowTags.h"
#include "controls/ReportWindowRules.h"
#include "reports/AssocFilesReport.h"
#include "reports/PortReportChoices.h"
#include "reports/PortReportOptions.h"
#include "reports/ui/PortReportWindow.h"

namespace tw {
namespace {

constexpr int kAssocFilesItem = 7;  // "&Associated files" of the Entries submenu
constexpr int kWindowHelp = 4103;

}  // namespace

TPortReportWindow* MakeAssocFilesReport(TPortfolio& portfolio, const TBankAccount& bank,
                                        TPortSwitch& portSwitch, TCommandDispatcher& dispatcher) {
  auto* window = new TPortReportWindow(
      {fkPortfolio, wtAssociatedFilesReport, "TAssocFilesReport", kAssocFilesReportTitle,
       kWindowHelp, kReportsHelpContext, /*SpecifyBeforeSave=*/true},
      [&portfolio, &bank](TReportContent& content) {
        // The choice and the options are read at each build, so a later change shows when the
        // content is built again.
        BuildAssocFilesReport(content, portfolio, PortReportChoices().AssocFilesContent,
                              CurrentPortReportOptions(), bank);
      });
  JoinPortReport(*window, kAssocFilesItem, portSwitch, dispatcher);
  return window;
}

}  // namespace tw
