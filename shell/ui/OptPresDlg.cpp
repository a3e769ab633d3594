/*
 * Describes the tabs of the presentation options and passes them with the dialog's host to
 * TOptionsDialog, which builds a page when its tab becomes active.
 */
#include "shell/ui/OptPresDlg.h"

#include "shell/ui/OptionsFonts.h"
#include "shell/ui/OptionsMargins.h"
#include "shell/ui/OptionsMiscPres.h"
#include "shell/ui/OptionsPlot4.h"
#include "shell/ui/OptionsPlot5.h"
#include "shell/ui/OptionsPlot8.h"

namespace tw {

namespace {

std::vector<TOptionsTab> Tabs(TPresOptionsHost& host) {
  // The order here is the tab index that SelectTab and ActiveTab use. The chart tabs with an empty
  // maker keep their index, so "Chart scales" is 5 though only three visible tabs precede it.
  return {
      {"ReportFonts", "Report fonts", 7031, PageMaker<TOptionsFonts>(host)},
      {"ReportLayout", "Report layout", 7032, PageMaker<TOptionsMargins>(host)},
      {"BasicChart", "Basic charts", 7033, PageMaker<TOptionsPlot5>(host)},
      {"IndicChart", "Indicators", 7034, {}},
      {"DiagsChart", "Diagrams", 7035, {}},
      {"ChartScales", "Chart scales", 7036, PageMaker<TOptionsPlot8>(host)},
      {"Plot4", "Chart Design", 7037, PageMaker<TOptionsPlot4>(host)},
      {"MiscPres", "Miscell", 7038, PageMaker<TOptionsMiscPres>(host)},
  };
}

}  // namespace

TOptPresDlg::TOptPresDlg(TOptionsServices& services, QWidget* owner)
    : TOptionsDialog("Options: Presentation", Tabs(host_), host_, owner), host_(services) {
  setObjectName("TOptPresDlg");
}

}  // namespace tw
