#pragma once
// What the main window's commands ask of the Companies controller (the
// Companies windows, the company reports, the name checks of Companies
// files and the charts). Bound at start-up; until then, and for every call
// it does not offer yet, the commands that make the call stay disabled.
#include <string>

#include "shell/ClickSender.h"

namespace tw {

enum class TCompCall {
  OpenCompPricesWindow,
  OpenCompNamesWindow,
  ShowPriceAdjustments,
  OpenCompPricesReport,
  OpenCompNamesReport,
  ShowCompaniesList,
  RespecifyActiveReport,
  ShowNameCheck,
  SelectNameInPricesWindow,
  EditActiveNameInPrices,
  EditActiveNameInNames,
  PlotAFixedScreen,
  PlotScreen,
  PlotPortfolioTotal,
  PlotActiveNameChart,
  PlotPrevName,
  PlotNextName,
  PlotPrevFile,
  PlotNextFile,
};

class TCompCommands {
 public:
  virtual ~TCompCommands() = default;
  // Whether the call can be made now; a call answered false is never made.
  virtual bool Offers(TCompCall call) const = 0;

  virtual void OpenCompPricesWindow() = 0;
  virtual void OpenCompNamesWindow() = 0;
  virtual void ShowPriceAdjustments() = 0;
  virtual void OpenCompPricesReport(TClickSender sender) = 0;
  virtual void OpenCompNamesReport() = 0;
  virtual void ShowCompaniesList() = 0;
  // Acts only when the active window is the Company Prices report.
  virtual void RespecifyActiveReport() = 0;
  // The name check of Companies files: 1 no codes, 2 duplicate names,
  // 3 duplicate codes, 4 not in the download list, 5 no prices.
  virtual void ShowNameCheck(int check) = 0;

  // Moves the open Enter Company Prices window to the name.
  virtual void SelectNameInPricesWindow(const std::string& name, const std::string& code) = 0;
  // Opens the Companies file that holds the active name at that name.
  virtual void EditActiveNameInPrices() = 0;
  virtual void EditActiveNameInNames() = 0;

  // The chart window of a fixed screen: 1..9 basic charts, 101..112
  // indicators, 201..202 diagrams; other codes open nothing.
  virtual void PlotAFixedScreen(int code) = 0;
  // A custom screen by its menu code: 1..8, or 99 to choose a screen file.
  virtual void PlotScreen(int code) = 0;
  virtual void PlotPortfolioTotal() = 0;
  virtual void PlotActiveNameChart() = 0;
  // Steps the active chart window to the previous or next name, or to the
  // first name of the previous or next Companies file.
  virtual void PlotPrevName() = 0;
  virtual void PlotNextName() = 0;
  virtual void PlotPrevFile() = 0;
  virtual void PlotNextFile() = 0;
};

}  // namespace tw
