#pragma once
// The two reports of the Companies file, "List of Price Data" (221) and
// "List of Names" (222), on the report window every report uses: the
// Companies kind's captions, identifier and file items, the Companies
// popup's submenus with Ctrl+E on the entry window of the report's data,
// and Specify through the Companies controller (only the prices report
// has a Specify dialog).
#include "companies/CompWindows.h"
#include "controls/ui/ReportWindow.h"

namespace tw {

class TCommandDispatcher;
class TCompanies;
class TCompSwitch;

class TCompReportWindow : public TReportWindow, public TCompReport {
  Q_OBJECT
 public:
  using TReportWindow::TReportWindow;

  void RebuildReport() override { TReportWindow::RebuildReport(); }
  void UpdateCaption() override { TReportWindow::UpdateCaption(); }
  void ApplyReportOptions() override { RefreshPresentation(); }
  void ApplySmartScroll() override { ApplySmartScrolling(); }
  void PrintOrSave(int mode, const std::string& fileName, int copies) override {
    TReportWindow::PrintOrSave(mode, fileName, copies);
  }
};

// The report of tag 221 or 222 over the loaded Companies file. The prices
// report reads the run's prices report choices.
TCompReportWindow* MakeCompReport(int tag, TCompanies& companies, TCompSwitch& compSwitch,
                                  TCommandDispatcher& dispatcher);

}  // namespace tw
