/*
 * Leads the program's download commands to the windows, which may be absent, and asks the user the
 * questions that come before them. The options dialog and the service wizard can change the data
 * sources, so after either one selected_ is released and bound again on its next use. The
 * connection checks at the end read only the active connection and the phonebook entries in
 * setup_.
 */
#include "download/DownSwitch.h"

#include <algorithm>

#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "data/SelectedList.h"
#include "services/ControllerNotices.h"
#include "settings/OptDownload.h"

namespace tw {

TDownSwitch::~TDownSwitch() = default;

void TDownSwitch::RegisterPoints(TWiring& wiring) {
  wiring.Add("DownSwitch.Lists", Lists);
  wiring.Add("DownSwitch.Windows", Windows);
  wiring.Add("DownSwitch.Dialup", Dialup);
  wiring.Add("DownSwitch.HistoryDialog", HistoryDialog);
  wiring.Add("DownSwitch.HistoryCopy", HistoryCopy);
}

bool TDownSwitch::Offers(TDownCall call) const {
  switch (call) {
    case TDownCall::ShowDownloadList:
      return Windows && Lists;
    case TDownCall::RunServiceWizard:
      return Windows && Lists;
  }
  return false;
}

bool TDownSwitch::ShowServiceWizard(TWizOrvaniteModel& wizard) {
  // Without windows the answer is false, which RunServiceWizard takes as a wizard not finished.
  return Windows && Windows->ShowServiceWizard(wizard);
}

void TDownSwitch::ShowDownloadOptions(int page) {
  // The flag tells of the latest call only: each call overwrites it, with false when there are no
  // windows.
  switchedToCodeNames_ = Windows && Windows->ShowDownloadOptions(page);
  // The sources may have moved or gone: the program's list is bound again
  // on its next use.
  selected_.Deselect();
}

void TDownSwitch::ShowAddCodes() {
  if (Windows) Windows->ShowAddCodes(TAddCodesMode::AddCodes);
}

void TDownSwitch::ShowEditNamesToCodes() {
  if (Windows) Windows->ShowAddCodes(TAddCodesMode::EditNames);
}

bool TDownSwitch::CanAddSource(const std::string& name, bool exists) {
  // Overwriting an entry takes no new place, so the limit on the number of sources is not checked
  // in this case.
  if (exists) {
    return TaskMsgDlg("Data Source Already Exists",
                      "There is already a data source entry for " + name + ".\r\r" +
                          "If you continue this will overwrite that entry.\r\r" +
                          "[This may be useful if you have made changes to the entry and want "
                          "to reverse those changes.]\r\r" +
                          "Do you want to continue?",
                      true, MsgKind::Confirmation, mbYesNo) == mrYes;
  }
  if (MasterFiles.Count < TMasterFiles::kCapacity) return true;
  TaskMsgDlg("Maximum Entries Reached",
             "There are already the maximum of " + std::to_string(TMasterFiles::kCapacity) +
                 " data sources entered.\r\r" +
                 "At least one of these is probably not being used.\r\r" + "Click on   " +
                 MenuPath(TMenuPlace::DataSources) +
                 " and delete at least one entry to make room for this one.",
             true, MsgKind::Warning, mbOK);
  return false;
}

void TDownSwitch::RunServiceWizard(int service) {
  // Any other service number is ignored without a message.
  if (service != kClosePricesService && service != kOchlvService) return;
  const bool closePrices = service == kClosePricesService;
  TWizOrvaniteModel wizard(closePrices, setup_);
  const std::string name = closePrices ? "Orvanite Closing Prices" : "Orvanite OCHLV Data";
  // This is asked before the wizard is shown, so a refusal returns with nothing to cancel.
  if (!CanAddSource(name, wizard.ServiceSourceExists())) return;
  wizard.Show();
  const bool finished = ShowServiceWizard(wizard);
  // A wizard left early is cancelled before the list is released, so the next binding finds the
  // sources as Cancel leaves them.
  if (!finished) wizard.Cancel();
  selected_.Deselect();
  // This comes after Deselect so that the update does not work with a list bound before the wizard
  // changed the sources.
  if (finished) OpenAndUpdateCurrent();
}

void TDownSwitch::DoSourcesChanged() { DownNotices().DoSourcesChanged(); }

void TDownSwitch::DoSourceListChanged() { DownNotices().DoSourceListChanged(); }

bool TDownSwitch::DialupEntryExists() {
  const std::string& entry = ActiveConnection.Server;
  const std::vector<std::string>& phonebook = setup_.PhonebookEntries;
  // The name "-" counts as no entry, even if the phonebook had one called that.
  return entry != "-" && std::find(phonebook.begin(), phonebook.end(), entry) != phonebook.end();
}

bool TDownSwitch::ConnectionMissing() {
  // One of the three is enough: an entry found in the phonebook, a connection that never dials, or
  // a proxy.
  return !(DialupEntryExists() || ActiveConnection.NeverDial || ActiveConnection.UseProxy);
}

bool TDownSwitch::AskConnectionSettings() {
  // False means either that there was nothing to ask or that the user declined; true comes only
  // from a Yes, and entering the details is then up to the caller.
  if (ActiveConnection.NeverDial || DialupEntryExists()) return false;
  return TaskMsgDlg("Internet Connection",
                    "The data source relies on the internet to download data but the details of "
                    "your internet connection are incomplete or missing.\r\r"
                    "Do you want to enter them now?",
                    true, MsgKind::Warning, mbYesNo) == mrYes;
}

}  // namespace tw
