#pragma once
// What the Companies controller is bound to besides its windows: the
// modal dialogs and the chart subsystem. Each is bound as the program gains
// it; until then the commands that need it are not offered.
#include <functional>
#include <string>
#include <vector>

#include "companies/ChartPorts.h"
#include "companies/CompWindows.h"

namespace tw {

// "Copy Company names": names of another Companies file, or the security
// names of a Portfolio file, copied into the loaded Companies file.
class TCopyNamesDialog {
 public:
  virtual ~TCopyNamesDialog() = default;
  // True on OK, when names may have been copied.
  virtual bool CopyCompanyNames() = 0;
};

// "Copy company prices from": the prices of a name (or of every name) of
// another Companies file copied into the loaded one.
class TCopyPricesDialog {
 public:
  virtual ~TCopyPricesDialog() = default;
  // True on OK, when prices may have been copied.
  virtual bool CopyCompanyPrices() = 0;
};

struct TCompServices {
  TCompDialogs* Dialogs = nullptr;
  TChartWindows* Charts = nullptr;
  TChartNameDialog* ChartName = nullptr;
  TCopyNamesDialog* CopyNames = nullptr;
  TCopyPricesDialog* CopyPrices = nullptr;
};

// The notifications by which the main window follows the chart windows; an
// empty one is skipped.
struct TCompNotifications {
  std::function<void(int state)> OnAutoPlotChanged;
  std::function<void(int state)> OnPauseChanged;
  std::function<void()> OnChartClosed;
  std::function<void(const std::vector<std::string>& hints)> OnNavigationHints;
  std::function<void()> OnShowChartBar;
  std::function<void()> OnShowChartBar2;
};

}  // namespace tw
