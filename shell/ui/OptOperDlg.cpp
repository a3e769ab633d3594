/*
 * Describes the tabs of the operation options and leaves the frame, the page changes and the
 * buttons to TOptionsDialog. Each maker holds a reference to the dialog's own host.
 */
#include "shell/ui/OptOperDlg.h"

#include "shell/ui/OptionsDele.h"
#include "shell/ui/OptionsInfo.h"
#include "shell/ui/OptionsMiscOper.h"
#include "shell/ui/OptionsOpenSave.h"
#include "shell/ui/OptionsPaths.h"

namespace tw {

namespace {

std::vector<TOptionsTab> Tabs(TOperOptionsHost& host) {
  // A tab with an empty maker stays in the list but is hidden, so the positions of the later tabs
  // don't move.
  return {
      {"DataPaths", "Data Folders", 7011, PageMaker<TOptionsPaths>(host)},
      {"OpenSave", "Open/Save", 7012, PageMaker<TOptionsOpenSave>(host)},
      {"FileInfo", "File Info", 7013, PageMaker<TOptionsInfo>(host)},
      {"FileDele", "Deletions", 7014, PageMaker<TOptionsDele>(host)},
      {"StopLoss", "Stop Loss", 7015, {}},
      {"CompData", "Comp Data", 7016, {}},
      {"TipSales", "Tip Sales", 0, {}},
      {"MiscOper", "Miscell", 7017, PageMaker<TOptionsMiscOper>(host)},
  };
}

}  // namespace

TOptOperDlg::TOptOperDlg(TOptionsServices& services, QWidget* owner)
    : TOptionsDialog("Options: Operation", Tabs(host_), host_, owner), host_(services) {
  setObjectName("TOptOperDlg");
}

}  // namespace tw
