#include "shell/ui/OptPresDlg.h"

#include "shell/ui/OptionsFonts.h"
#include "shell/ui/OptionsMargins.h"
#include "shell/ui/OptionsMiscPres.h"
#include "shell/ui/OptionsPlot4.h"
#include "shell/ui/OptionsPlot5.h"
#include "shell/ui/OptionsPlot8.h"

namespace tw {

namespace {

template <class Page>
std::function<TOptionsPage*()> Maker(TPresOptionsHost& host) {
  return [&host] { return new Page(host); };
}

std::vector<TOptionsTab> Tabs(TPresOptionsHost& host) {
  return {
      {"ReportFonts", "Report fonts", 7031, Maker<TOptionsFonts>(host)},
      {"ReportLayout", "Report layout", 7032, Maker<TOptionsMargins>(host)},
      {"BasicChart", "Basic charts", 7033, Maker<TOptionsPlot5>(host)},
      {"IndicChart", "Indicators", 7034, {}},
      {"DiagsChart", "Diagrams", 7035, {}},
      {"ChartScales", "Chart scales", 7036, Maker<TOptionsPlot8>(host)},
      {"Plot4", "Chart Design", 7037, Maker<TOptionsPlot4>(host)},
      {"MiscPres", "Miscell", 7038, Maker<TOptionsMiscPres>(host)},
  };
}

}  // namespace

TOptPresDlg::TOptPresDlg(TOptionsServices& services, QWidget* owner)
    : TOptionsDialog("Options: Presentation", Tabs(host_), owner), host_(services) {
  setObjectName("TOptPresDlg");
  OnShown = [this] { host_.Shown(); };
  OnOk = [this] { host_.Ok(); };
  OnCancel = [this] { host_.Cancel(); };
  OnCloseQuery = [this] { return host_.CloseQuery(AskOptionsFileModified); };
}

}  // namespace tw
