#pragma once
// The two reports of the Bank file, "List of Bank Transactions" (321) and
// "List of Bank Categories" (322), on the report window every report
// uses: the Bank kind's captions, identifier and file items, the Bank
// popup's submenus, and Specify through the Bank controller.
#include "controls/ui/ReportWindow.h"
#include "portfolio/BankWindows.h"

namespace tw {

class TBankAccount;
class TBankSwitch;
class TCommandDispatcher;

class TBankReportWindow : public TReportWindow, public TBankReport {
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
};

// The report of tag 321 or 322 over the account. A new transactions
// report starts from all categories, keeping the last period.
TBankReportWindow* MakeBankReport(int tag, TBankAccount& account, TBankSwitch& bankSwitch,
                                  TCommandDispatcher& dispatcher);

}  // namespace tw
