#include "shell/ui/OptOperDlg.h"

#include "shell/ui/OptionsDele.h"
#include "shell/ui/OptionsInfo.h"
#include "shell/ui/OptionsMiscOper.h"
#include "shell/ui/OptionsOpenSave.h"
#include "shell/ui/OptionsPaths.h"

namespace tw {

namespace {

template <class Page>
std::function<TOptionsPage*()> Maker(TOperOptionsHost& host) {
  return [&host] { return new Page(host); };
}

std::vector<TOptionsTab> Tabs(TOperOptionsHost& host) {
  return {
      {"DataPaths", "Data Folders", 7011, Maker<TOptionsPaths>(host)},
      {"OpenSave", "Open/Save", 7012, Maker<TOptionsOpenSave>(host)},
      {"FileInfo", "File Info", 7013, Maker<TOptionsInfo>(host)},
      {"FileDele", "Deletions", 7014, Maker<TOptionsDele>(host)},
      {"StopLoss", "Stop Loss", 7015, {}},
      {"CompData", "Comp Data", 7016, {}},
      {"TipSales", "Tip Sales", 0, {}},
      {"MiscOper", "Miscell", 7017, Maker<TOptionsMiscOper>(host)},
  };
}

}  // namespace

TOptOperDlg::TOptOperDlg(TOptionsServices& services, QWidget* owner)
    : TOptionsDialog("Options: Operation", Tabs(host_), owner), host_(services) {
  setObjectName("TOptOperDlg");
  OnShown = [this] { host_.Shown(); };
  OnOk = [this] { host_.Ok(); };
  OnCancel = [this] { host_.Cancel(); };
  OnCloseQuery = [this] { return host_.CloseQuery(AskOptionsFileModified); };
}

}  // namespace tw
