#include "shell/ui/OptPresDlg.h"

#include "shell/ui/OptionsFonts.h"
#include "shell/ui/OptionsMargins.h"
#include "shell/ui/OptionsMiscPres.h"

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
      {"BasicChart", "Basic charts", 7033, {}},
      {"IndicChart", "Indicators", 7034, {}},
      {"DiagsChart", "Diagrams", 7035, {}},
      {"ChartScales", "Chart scales", 7036, {}},
      {"Plot4", "Chart Design", 7037, {}},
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
