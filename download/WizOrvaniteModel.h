#pragma once
// The model of the wizard that sets up one of the maker's two price
// services as a data source, "Download from Orvanite Works's Data Service":
// its nine pages, how Next and Back move between them, what each page shows
// and allows, and Finish, which writes the service's data source, the
// internet connection in use and three download options. The wizard works
// on the program-wide Download records (a click on a connection type
// changes the connection in use at once); Cancel puts back every record as
// it was when the wizard was shown.
#include <array>
#include <string>
#include <vector>

#include "download/DownSnapshot.h"
#include "settings/MasterFiles.h"
#include "settings/SetupFile.h"

namespace tw {

enum TWizPage : int {
  wpSubscribe = 0,   // closing-price service: have you subscribed?
  wpSubscribe5 = 1,  // OCHLV service: have you subscribed?
  wpDetails = 2,     // user name and password of the subscription
  wpAccess = 3,      // do you have access to the internet?
  wpConnection = 4,  // broadband, modem or proxy server
  wpInternet = 5,    // the dial-up entry
  wpProxy = 6,       // proxy address and port
  wpDownload = 7,    // how often to download
  wpFinished = 8,
};

enum class TWizConnection { Broadband, Modem, Proxy };
enum class TWizDownload { Daily, WeeklyAllDays, WeeklyFridayOnly };

// What the wizard's controls hold.
struct TWizControls {
  std::array<bool, 2> Subscribed{};  // "Yes" on the two subscribe pages
  std::string User;                  // of the subscription
  std::string Password;
  bool InternetAccess = false;
  TWizConnection Connection = TWizConnection::Broadband;
  std::string DialupEntry;  // the chosen phonebook entry; empty for none
  // The dial-up log-in, carried through to Finish (its boxes are hidden).
  std::string DialupUser;
  std::string DialupPassword;
  std::string ProxyAddress;
  std::string ProxyPort;
  TWizDownload Download = TWizDownload::Daily;
  bool PromptOnStart = true;
};

class TWizOrvaniteModel {
 public:
  // closePrices: the closing-price service, else the OCHLV service. The
  // setup store gives the dial-up phonebook and takes the Download
  // category's changed flag.
  TWizOrvaniteModel(bool closePrices, TSetupFile& setup);

  bool ClosePrices() const { return closePrices_; }
  // The defined source of the service (its preset's name, ignoring case);
  // 0 when there is none.
  int ServiceSource() const;
  bool ServiceSourceExists() const { return ServiceSource() != 0; }

  // Fills the controls from the records, takes the snapshot that Cancel
  // puts back, and goes to the service's subscribe page.
  void Show();

  int Page() const { return page_; }
  std::string Title() const;
  bool BackEnabled() const { return page_ > wpSubscribe5; }
  bool NextEnabled() const;
  // "&Finish" on the last page, else "&Next  >".
  std::string NextCaption() const;
  // Moves on when Next is enabled; on the last page it finishes. True once
  // the wizard has finished and closes with OK. A proxy address holding a
  // user name or password keeps the Proxy page, without them.
  bool Next();
  void Back();
  // Every record as it was when the wizard was shown.
  void Cancel();

  const TWizControls& Controls() const { return controls_; }
  // The "Subscribe Now" button (hidden in this build) is enabled by "No".
  bool SubscribeNowEnabled(int page) const { return !controls_.Subscribed[page]; }
  void SetSubscribed(int page, bool yes);
  void SetUser(const std::string& user) { controls_.User = user; }
  // Leaving the user name box: the OCHLV wizard warns of a user name in the
  // closing-price service's format (8 characters).
  void LeaveUser();
  void SetPassword(const std::string& password) { controls_.Password = password; }
  void SetInternetAccess(bool yes) { controls_.InternetAccess = yes; }
  // Changes the connection in use at once, as the choice is clicked.
  void ChooseConnection(TWizConnection connection);
  // The entry chosen in "Connect using"; its log-in starts empty.
  void ChooseDialupEntry(const std::string& entry);
  void SetProxyAddress(const std::string& address) { controls_.ProxyAddress = address; }
  void SetProxyPort(const std::string& port) { controls_.ProxyPort = port; }
  void ChooseDownload(TWizDownload download) { controls_.Download = download; }
  void SetPromptOnStart(bool on) { controls_.PromptOnStart = on; }

  // The dial-up phonebook's entries for "Connect using".
  const std::vector<std::string>& PhonebookEntries() const { return setup_.PhonebookEntries; }
  // "No Dial-up connections found" shows when the phonebook is empty.
  bool NoConnectionsFound() const { return PhonebookEntries().empty(); }
  // The first line of the Details page, naming the service.
  std::string DetailsExplanation() const;
  // The steps the Finished page lists, top to bottom.
  std::vector<std::string> FinishedSteps() const;

 private:
  void Fill();
  void FillService();
  bool Finish();
  void StoreConnection();
  void StoreService();

  bool closePrices_;
  TSetupFile& setup_;
  TMasterFile work_;  // the service's preset with the user's details
  TWizControls controls_;
  int page_ = wpSubscribe;
  TDownSnapshot snapshot_;
};

}  // namespace tw
