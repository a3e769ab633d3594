/*
 * Drives the set-up wizard over a set of control values kept apart from the program's records.
 * Show must come first: it takes the snapshot, loads the controls from the records and prepares
 * work_, the data source that Finish later stores. Next and Back change page_ according to the
 * service and the connection type, and Next on the last page writes everything out and sends the
 * notices. ChooseConnection is the exception that writes to the active connection early, which the
 * snapshot lets Cancel reverse.
 */
#include "download/WizOrvaniteModel.h"

#include <algorithm>

#include "base/MessageBox.h"
#include "base/PathUtils.h"
#include "base/TextCompare.h"
#include "download/TypedAddress.h"
#include "services/ControllerNotices.h"

namespace tw {

namespace {

// Indexed by page number, so the order must follow TWizPage. A page added without a title would
// leave a null pointer here, from which Title must not build a string.
constexpr std::array<const char*, wpFinished + 1> kTitles = {
    "Closing Prices: Have you subscribed?",
    "OCHLV Data: Have you subscribed?",
    "Orvanite Data subscription details...",
    "Access to internet...",
    "Type of connection...",
    "Dial-up connection...",
    "Proxy server...",
    "Download frequency...",
    "You have done it!",
};

// The user names of the closing-price service have eight characters.
constexpr std::size_t kCloseUserLength = 8;

void SetPreset(bool closePrices, TMasterFile& source) {
  if (closePrices)
    TMasterFiles::SetOrvaniteCloseSource(source);
  else
    TMasterFiles::SetOrvaniteOchlvSource(source);
}

std::string_view ServiceName(bool closePrices) {
  return closePrices ? kMakerCloseSourceName : kMakerOchlvSourceName;
}

TWizConnection ConnectionOf(const TOptInternet& connection) {
  // The proxy flag is tested first because a proxy connection also has NeverDial set, which alone
  // cannot tell it from broadband.
  if (connection.UseProxy) return TWizConnection::Proxy;
  return connection.NeverDial ? TWizConnection::Broadband : TWizConnection::Modem;
}

TWizDownload DownloadOf(const TMasterFile& source) {
  // Reads back what StoreService writes: SaveFreq 1 is daily whatever DownFreq holds, 7 with 1 is
  // weekly for all days, and 7 with 7 is Friday only.
  if (source.SaveFreq == 1) return TWizDownload::Daily;
  return source.DownFreq == 1 ? TWizDownload::WeeklyAllDays : TWizDownload::WeeklyFridayOnly;
}

}  // namespace

TWizOrvaniteModel::TWizOrvaniteModel(bool closePrices, TSetupFile& setup)
    : closePrices_(closePrices), setup_(setup) {}

int TWizOrvaniteModel::ServiceSource() const {
  // Sources are numbered from 1, which leaves 0 free to mean none. The first match wins.
  for (int n = 1; n <= MasterFiles.Count; ++n)
    if (SameText(MasterFiles.Sources[n].Name, ServiceName(closePrices_))) return n;
  return 0;
}

void TWizOrvaniteModel::Show() {
  snapshot_ = TDownSnapshot::Take();
  controls_ = {};
  Fill();
  FillService();
  page_ = closePrices_ ? wpSubscribe : wpSubscribe5;
}

void TWizOrvaniteModel::Fill() {
  const TOptInternet& active = ActiveConnection;
  const std::vector<std::string>& entries = PhonebookEntries();
  // A stored server that the phonebook does not list leaves the entry empty, and the dial-up page
  // then holds Next back until one is chosen.
  if (std::find(entries.begin(), entries.end(), active.Server) != entries.end())
    controls_.DialupEntry = active.Server;
  controls_.DialupUser = active.User;
  controls_.DialupPassword = active.Password;
  controls_.Connection = ConnectionOf(active);
  controls_.ProxyAddress = active.ProxyAddress;
  controls_.ProxyPort = active.ProxyPort;
  // Any sign of an earlier set-up counts as access, including the "-" that StoreConnection writes
  // when there is no entry.
  controls_.InternetAccess = !active.Server.empty() || active.NeverDial || active.UseProxy;
}

// The preset, keeping the log-in and frequencies of a source the service
// already has.
void TWizOrvaniteModel::FillService() {
  // The preset goes in first and the four kept fields over it. Nothing else is taken from the
  // existing source, which Finish replaces as a whole with work_.
  SetPreset(closePrices_, work_);
  if (const int n = ServiceSource()) {
    const TMasterFile& existing = MasterFiles.Sources[n];
    work_.User = existing.User;
    work_.Password = existing.Password;
    work_.SaveFreq = existing.SaveFreq;
    work_.DownFreq = existing.DownFreq;
  }
  // A stored user name is taken to mean that the user has subscribed, so Next is enabled from the
  // start.
  const bool subscribed = !work_.User.empty();
  controls_.Subscribed[wpSubscribe5] = subscribed;
  if (closePrices_) controls_.Subscribed[wpSubscribe] = subscribed;
  controls_.User = work_.User;
  controls_.Password = work_.Password;
  controls_.Download = DownloadOf(work_);
  controls_.PromptOnStart = MiscDown.PromptOnOpen;
}

std::string TWizOrvaniteModel::Title() const { return kTitles[page_]; }

bool TWizOrvaniteModel::NextEnabled() const {
  switch (page_) {
    case wpSubscribe:
    case wpSubscribe5:
      // Subscribed has two entries, so only pages 0 and 1 may index it.
      return controls_.Subscribed[page_];
    case wpDetails:
      return !controls_.User.empty();
    case wpAccess:
      return controls_.InternetAccess;
    case wpInternet:
      return !controls_.DialupEntry.empty();
    case wpProxy:
      return !controls_.ProxyAddress.empty() && !controls_.ProxyPort.empty();
    default:
      return true;
  }
}

std::string TWizOrvaniteModel::NextCaption() const {
  return page_ == wpFinished ? "&Finish" : "&Next  >";
}

bool TWizOrvaniteModel::Next() {
  if (!NextEnabled()) return false;
  switch (page_) {
    case wpSubscribe:
      // Steps over page 1, the subscribe page of the other service.
      page_ = wpDetails;
      break;
    case wpConnection:
      page_ = controls_.Connection == TWizConnection::Proxy   ? wpProxy
              : controls_.Connection == TWizConnection::Modem ? wpInternet
                                                              : wpDownload;
      break;
    case wpInternet:
      // The next number is the proxy page, which a dial-up connection has to skip.
      page_ = wpDownload;
      break;
    case wpProxy: {
      const TTypedAddress taken = TakeTypedAddress(controls_.ProxyAddress, TAddressBox::Proxy);
      // The stripped address is stored before the refusal returns, so the page shows it and the
      // next press of Next judges that text.
      controls_.ProxyAddress = taken.Kept;
      if (taken.Refused) return false;
      ++page_;
      break;
    }
    case wpFinished:
      return Finish();
    default:
      ++page_;
  }
  return false;
}

void TWizOrvaniteModel::Back() {
  if (!BackEnabled()) return;
  switch (page_) {
    case wpDetails:
      page_ = closePrices_ ? wpSubscribe : wpSubscribe5;
      break;
    case wpProxy:
      page_ = wpConnection;
      break;
    case wpDownload:
      // Works out the page from the connection type instead of a history, mirroring the choice
      // Next makes on the connection page: modem returns to 5, proxy to 6, broadband to 4.
      page_ = controls_.Connection == TWizConnection::Modem   ? wpInternet
              : controls_.Connection == TWizConnection::Proxy ? wpProxy
                                                              : wpConnection;
      break;
    default:
      --page_;
  }
}

void TWizOrvaniteModel::Cancel() { snapshot_.Restore(); }

void TWizOrvaniteModel::SetSubscribed(int page, bool yes) {
  if (page == wpSubscribe || page == wpSubscribe5) controls_.Subscribed[page] = yes;
}

void TWizOrvaniteModel::LeaveUser() {
  // Only a warning: the name stays in the box and Next stays enabled.
  if (closePrices_ || controls_.User.size() != kCloseUserLength) return;
  TaskMsgDlg("Check User Name",
             "You have entered a user name which is not in the expected format for the OCHLV "
             "data service.\r\r"
             "It looks like a user name for the Closing prices data service.\r\r"
             "If you meant to set up the Closing prices data service you are using the wrong "
             "wizard.\r\r"
             "If you have not subscribed to the OCHLV data service you will need to do that "
             "first.",
             true, MsgKind::Warning, mbOK);
}

void TWizOrvaniteModel::ChooseConnection(TWizConnection connection) {
  controls_.Connection = connection;
  ActiveConnection.NeverDial = connection != TWizConnection::Modem;
  ActiveConnection.UseProxy = connection == TWizConnection::Proxy;
}

// This platform's phonebook keeps no log-in with an entry, so a newly
// chosen entry starts without one.
void TWizOrvaniteModel::ChooseDialupEntry(const std::string& entry) {
  controls_.DialupEntry = entry;
  controls_.DialupUser.clear();
  controls_.DialupPassword.clear();
}

std::string TWizOrvaniteModel::DetailsExplanation() const {
  return std::string("You need to enter details of your subscription to Orvanite Works's ") +
         (closePrices_ ? "Closing price" : "OCHLV") + " data service.";
}

std::vector<std::string> TWizOrvaniteModel::FinishedSteps() const {
  std::vector<std::string> steps;
  if (!closePrices_) steps.push_back("      Set the Company files data type to OCHLV.");
  steps.push_back("      Create a folder to hold the download files.");
  steps.push_back(std::string(18, ' ') + "[" + work_.Path + "]");
  steps.push_back("      Download from Orvanite a file of share names / code names.");
  steps.push_back("      Create a set of Companies files to hold the share names.");
  steps.push_back("      Download from Orvanite the first prices for all the shares.");
  steps.push_back("Click the Finish button now.");
  return steps;
}

bool TWizOrvaniteModel::Finish() {
  int n = ServiceSource();
  // Checked before any record is written, so a full list leaves everything as it was and the
  // wizard on its last page. An existing source needs no room, as it is overwritten.
  if (n == 0 && MasterFiles.Count >= TMasterFiles::kCapacity) return false;
  MiscDown.UpdateByCode = true;
  StoreConnection();
  StoreService();
  MiscDown.PromptOnOpen = controls_.PromptOnStart;
  MiscDown.UseSecondConnection = false;
  // Copied after StoreConnection so that the first connection gets the final values, with use of
  // the second switched off just before.
  Connection1 = ActiveConnection;
  if (n == 0) {
    // A new source goes in at the head of the list, so its number is known without another search.
    MasterFiles.InsertSource(1);
    n = 1;
  }
  MasterFiles.Sources[n] = work_;
  MasterFiles.CurrentSource = n;
  // Compared once all the records are written; finishing with the same settings as at Show leaves
  // the flag alone.
  if (TDownSnapshot::Take() != snapshot_) setup_.DownChanged = true;
  DownNotices().DoSourceListChanged();
  DownNotices().DoSourcesChanged();
  ForceFolders(work_.Path);  // a folder that cannot be made now is no reason to undo the set-up
  return true;
}

void TWizOrvaniteModel::StoreConnection() {
  TOptInternet& active = ActiveConnection;
  // The "-" keeps Server from being empty, so the next Show finds internet access already ticked.
  active.Server = controls_.DialupEntry.empty() ? "-" : controls_.DialupEntry;
  active.User = controls_.DialupUser;
  active.Password = controls_.DialupPassword;
  active.UseProxy = controls_.Connection == TWizConnection::Proxy;
  active.NeverDial = controls_.Connection != TWizConnection::Modem;
  // A proxy overrides an entry chosen earlier in the wizard. For the other types the stored proxy
  // address and port stay as they were.
  if (active.UseProxy) {
    active.Server = "-";
    active.ProxyAddress = controls_.ProxyAddress;
    active.ProxyPort = controls_.ProxyPort;
  }
}

void TWizOrvaniteModel::StoreService() {
  work_.User = controls_.User;
  work_.Password = controls_.Password;
  work_.SaveFreq = controls_.Download == TWizDownload::Daily ? 1 : 7;
  // Daily leaves DownFreq at the value FillService loaded, which DownloadOf does not look at when
  // SaveFreq is 1.
  if (controls_.Download == TWizDownload::WeeklyAllDays) work_.DownFreq = 1;
  if (controls_.Download == TWizDownload::WeeklyFridayOnly) work_.DownFreq = 7;
}

}  // namespace tw
