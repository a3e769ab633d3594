/*
 * Gives the options frame its list of tabs and the host behind them, and tells the Internet page
 * how the dialog closed. A page is made by the function in its tab's entry.
 */
#include "download/ui/OptDownDlg.h"

#include "download/ui/OptionsInternet.h"
#include "download/ui/OptionsMiscDown.h"
#include "download/ui/OptionsSources.h"

namespace tw {

namespace {

// The system offers one internet connection, and the teletext feed needs
// no page.
std::vector<TOptionsTab> Tabs(TOptDownDlg& dialog, TOptDownHost& host, TDownSwitch& down) {
  // The order must match TTab, because SelectTab is given those numbers: tbInternet is 1, the
  // second entry here.
  return {
      {"SourcesSheet", "Data Sources", 7051,
       [&dialog, &host, &down] {
         return new TOptionsSources(host, down,
                                    [&dialog] { dialog.SelectTab(TOptDownDlg::tbInternet); });
       }},
      {"InternetSheet", "Internet", 7052, [&host] { return new TOptionsInternet(host); }},
      {"Internet2Sheet", "Internet [2]", 7052, {}},
      {"ZedeRadaSheet", "ZedeRada", 7053, {}},
      {"MiscellSheet", "Miscell", 7054, [&host] { return new TOptionsMiscDown(host); }},
  };
}

}  // namespace

// The base is initialised before host_, so the tab functions may only bind references here and
// must not run until host_ exists.
TOptDownDlg::TOptDownDlg(TOptionsServices& services, TSetupFile& setup, TDownSwitch& down,
                         QWidget* owner)
    : TOptionsDialog("Options: Download", Tabs(*this, host_, down), host_, owner),
      host_(services, setup, down.Selected()) {
  setObjectName("TOptDownDlg");
}

void TOptDownDlg::FinishPage(bool keep) {
  // The cast gives null when another page is current, and then there is nothing to finish.
  if (auto* page = dynamic_cast<TOptionsInternet*>(CurrentPage())) page->Finish(keep);
}

bool TOptDownDlg::ShowModal(TOptionsServices& services, TSetupFile& setup, TDownSwitch& down,
                            QWidget* owner, int page) {
  TOptDownDlg dialog(services, setup, down, owner);
  dialog.SelectTab(page);
  dialog.exec();
  return dialog.Host().SwitchedToCodeNames();
}

}  // namespace tw
