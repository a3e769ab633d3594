#pragma once
// What the Companies controller is bound to besides its windows: the
// modal dialogs and the chart subsystem. Each is bound as the program gains
// it; until then the commands that need it are not offered.

#include "base/Wiring.h"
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
  TPort<TCompDialogs> Dialogs;
  TPort<TChartWindows> Charts;
  TPort<TChartNameDialog> ChartName;
  TPort<TCopyNamesDialog> CopyNames;
  TPort<TCopyPricesDialog> CopyPrices;

  void RegisterPoints(TWiring& wiring) {
    wiring.Add("CompServices.Dialogs", Dialogs);
    wiring.Add("CompServices.Charts", Charts);
    wiring.Add("CompServices.ChartName", ChartName);
    wiring.Add("CompServices.CopyNames", CopyNames);
    wiring.Add("CompServices.CopyPrices", CopyPrices);
  }
};

}  // namespace tw
