#pragma once
// The Portfolio reports on the report window every report uses: the
// Portfolio kind's captions, identifier and file items, the Portfolio
// popup's submenus with Ctrl+E on the entry window that edits the report's
// data, and Specify through the Portfolio controller.
#include <functional>

#include "controls/ui/ReportWindow.h"
#include "portfolio/PortWindows.h"

namespace tw {

class TBankAccount;
class TCommandDispatcher;
class TPortSwitch;
class TPortfolio;

class TPortReportWindow : public TReportWindow, public TPortReport {
  Q_OBJECT
 public:
  using TReportWindow::TReportWindow;

  void RebuildReport() override { TReportWindow::RebuildReport(); }
  void UpdateCaption() override { TReportWindow::UpdateCaption(); }
  void PrintOrSave(int mode, const std::string& fileName, int copies) override {
    TReportWindow::PrintOrSave(mode, fileName, copies);
  }
  void RefreshPresentation() override { TReportWindow::RefreshPresentation(); }
  void ApplySmartScrolling() override { TReportWindow::ApplySmartScrolling(); }
  // Unset for reports that show every security.
  std::function<void(int security)> OnShowSecurity;
  void ShowSecurity(int security, const std::string&) override {
    if (!OnShowSecurity) return;
    OnShowSecurity(security);
    RebuildReport();
  }
};

// Binds a Portfolio report window to the controller's Specify, the
// presentation options and the Portfolio popup's submenus, with Ctrl+E on
// the Entries item entryItem.
void JoinPortReport(TPortReportWindow& window, int entryItem, TPortSwitch& portSwitch,
                    TCommandDispatcher& dispatcher);

// "Current Summary" (121). A new window starts from every type in the
// "Normal" style; the date, division and the two boxes stay as chosen. It
// disables printing and Specify on deactivation only while it is still the
// active window.
TPortReportWindow* MakeCurrentSummaryReport(TPortfolio& portfolio, TBankAccount& bank,
                                            TPortSwitch& portSwitch,
                                            TCommandDispatcher& dispatcher);
// "Historic Summary" (122). A new window starts from every type in the
// "Normal" style; the period and division stay as chosen.
TPortReportWindow* MakeHistoricSummaryReport(TPortfolio& portfolio, TPortSwitch& portSwitch,
                                             TCommandDispatcher& dispatcher);
// "List of Transactions" (123). A new window starts from every type and
// security; the period, division and flags stay as chosen. While it shows
// one security, that security is the current one when it is activated.
TPortReportWindow* MakeTransactionsReport(TPortfolio& portfolio, TPortSwitch& portSwitch,
                                          TCommandDispatcher& dispatcher);
// "List of Security Names" (126), in the list order last chosen.
TPortReportWindow* MakeSecuritiesReport(TPortfolio& portfolio, TPortSwitch& portSwitch,
                                        TCommandDispatcher& dispatcher);
// "List of Security Types" (127): nothing to specify, so Specify stays
// disabled while it is active and its popup's Specify does nothing.
TPortReportWindow* MakeInstrumentsReport(TPortfolio& portfolio, TPortSwitch& portSwitch,
                                         TCommandDispatcher& dispatcher);
// "List of Dividends" (124). A new window starts from every dividend type,
// type and security; the period, division and Include boxes stay as
// chosen. While it shows one security, that security is the current one
// when it is activated or rebuilt as the active window. Its popup lets
// its user switch smart scrolling until the next build.
TPortReportWindow* MakeDividendsReport(TPortfolio& portfolio, TPortSwitch& portSwitch,
                                       TCommandDispatcher& dispatcher);

}  // namespace tw
