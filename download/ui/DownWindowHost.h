#pragma once
// The download controller's windows in the running program
// (DownWindows.h): the download-list windows as sub-windows of the main
// window's document area, shown maximised, the data-service wizard and the
// "Options: Download" dialog, modal over the main window.
//
// Each list window's Chart plots the current entry's chart, its "Do&wnload
// lists" items open the lists of the other sources, and its add-codes items
// reach the controller's add-codes dialog. A window still open when the
// host goes is detached from its list first, as the lists go with the
// controller.
#include <QPointer>
#include <vector>

#include "base/Wiring.h"
#include "download/DownWindows.h"
#include "shell/ui/MdiWindowHost.h"

class QMdiArea;
class QWidget;

namespace tw {

class TDownSwitch;
class TEnterMaster;
class TOptionsServices;
class TSetupFile;

class TDownWindowHost : public TDownWindows {
 public:
  TDownWindowHost(QMdiArea& area, QWidget* owner, TOptionsServices& options, TSetupFile& setup,
                  TDownSwitch& down);
  ~TDownWindowHost() override;

  // What a list window's Chart does, and whether it can; unset, Chart is
  // off.
  THook<void()> PlotChart;
  THook<bool()> CanPlotChart;

  // Whether the window of a tag (2101..2105) can be made.
  bool Offers(int tag) const { return forms_.Offers(tag); }
  // The list window of an open sub-window; nullptr for any other.
  TEnterMaster* ListWindow(TWindowRef window) const;

  TWindowRef CreateListWindow(int source, TEnterMasterModel& model) override;
  bool IsMaximised(TWindowRef window) const override { return forms_.IsMaximised(window); }
  void CoverAndMaximise(TWindowRef window) override;
  bool ShowServiceWizard(TWizOrvaniteModel& wizard) override;
  bool ShowDownloadOptions(int page) override;
  void ShowAddCodes(TAddCodesMode mode) override;

 private:
  QWidget* MakeWindow();

  TMdiFormHost forms_;
  QPointer<QWidget> owner_;
  TOptionsServices& options_;
  TSetupFile& setup_;
  TDownSwitch& down_;
  // The model of the window being made.
  TEnterMasterModel* making_ = nullptr;
  std::vector<QPointer<TEnterMaster>> windows_;
};

}  // namespace tw
