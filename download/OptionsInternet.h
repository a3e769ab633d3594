#pragma once
// The model of the Download options' "Internet" page. It works on a copy
// of the connection in use, written back when the page is left for
// another tab and on OK, so that a Cancel of the dialog leaves the
// connection as it was.
#include <string>
#include <string_view>
#include <vector>

#include "download/OptDownHost.h"
#include "settings/OptDownload.h"

namespace tw {

class TOptionsInternetModel {
 public:
  static constexpr int kLargestCount = 99;  // attempts and seconds between them

  // What leaving a box made of the typed text: whether it was taken, and
  // what the box shows now.
  struct TLeave {
    bool Accepted = false;
    std::string Shown;
  };

  // Loads the copy: while dialling, an entry the phonebook does not hold
  // becomes the system's default entry.
  explicit TOptionsInternetModel(TOptDownHost& host);

  const TOptInternet& Connection() const { return copy_; }
  // "-" followed by the phonebook's entries.
  std::vector<std::string> Entries() const;
  // "Never dial" shows "-" in a disabled box and disables the dialling
  // group; the proxy boxes are enabled only with "Use proxy".
  std::string ShownEntry() const { return copy_.NeverDial ? "-" : copy_.Server; }
  bool DiallingEnabled() const { return !copy_.NeverDial; }
  bool ProxyEnabled() const { return copy_.UseProxy; }

  void ChooseEntry(const std::string& entry);
  void SetNeverDial(bool on);
  void SetUseProxy(bool on);
  // An address holding a user name or password is refused with a message
  // and kept without them.
  TLeave LeaveProxyAddress(std::string_view typed);
  TLeave LeaveProxyPort(std::string_view typed);
  // Whole numbers 1..99; anything else puts the old value back.
  TLeave LeaveAttempts(std::string_view typed);
  TLeave LeaveDelay(std::string_view typed);

  // Writes the copy into the connection in use.
  void Store();

 private:
  void FollowPhonebook();
  TLeave LeaveCount(int& field, std::string_view typed);
  void Changed();

  TOptDownHost& host_;
  TOptInternet copy_;
};

}  // namespace tw
