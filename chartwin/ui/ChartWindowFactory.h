#pragma once
// The chart windows as the Companies controller makes and drives them:
// each a TPlotChart4 framed in a sub-window of the main window's document
// area (tags 1101 to 1126), its screen's status texts on the main window's
// status bar, its chart-bar and AutoPlot notices through the controller's
// notification channel, its names reloaded from the Companies files and
// chosen through the program's chart-name dialog.
#include "base/Wiring.h"
#include "chartwin/ChartDialogs.h"
#include "chartwin/CompaniesNameLoader.h"
#include "chartwin/PortfolioPort.h"
#include "chartwin/PriceHistoryPort.h"
#include "companies/ChartPorts.h"
#include "shell/ui/MdiWindowHost.h"

class QMdiArea;

namespace tw {

class TChartNames;
class TCompSwitch;
class TPlotChart4;

class TChartWindowFactory : public TChartWindows {
 public:
  TChartWindowFactory(QMdiArea& area, TCompSwitch& companies, TChartNames& names);

  // The chart dialogs every window opens; the composition root binds them.
  TPort<TChartDialogs> Dialogs;
  // The price-history download of the "History" item; the download part
  // binds it.
  TPort<TPriceHistoryPort> PriceHistory;
  // The Portfolio the buy/sell lines come from.
  TPort<TPortfolioPort> PortfolioFile;
  // Registers these, and from then on the ports of every window made.
  void RegisterPoints(TWiring& wiring);
  bool Offers(int tag) const { return forms_.Offers(tag); }
  // The window's form; nullptr when it is gone or not a chart window.
  TPlotChart4* Window(TWindowRef window) const;

  TWindowRef Create(int slot, const std::string& caption) override;
  bool IsMaximised(TWindowRef window) const override { return forms_.IsMaximised(window); }
  void Maximise(TWindowRef window) override { forms_.Maximise(window); }
  TChartWindow* Chart(TWindowRef window) override;
  void CloseLater(TWindowRef window) override;
  // Every chart window is a document child here: there is no mini-chart.
  void ClearMiniChart() override {}
  std::optional<std::string> ReadScreenFileName(const std::string& path) override;
  // This build keeps no list of saved screens, so its windows get no
  // chooser and do not offer "&Load screen...".
  std::string ChooseSavedScreen() override { return {}; }

 private:
  TPlotChart4* Make(int tag);

  TMdiFormHost forms_;
  TCompSwitch& companies_;
  TChartNames& names_;
  TCompaniesNameLoader loader_;
  TWiring* wiring_ = nullptr;
};

}  // namespace tw
