/*
 * Edits a private copy of one connection and writes it out only in Store. The setters and the
 * Leave functions compare with the copy first, so the host's Settings flag rises only for a real
 * change. Construction and Store both pick the connection by UseSecondConnection, so that choice
 * must stay the same between them.
 */
#include "download/OptionsInternet.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/TextHelpers.h"
#include "download/TypedAddress.h"

namespace tw {

namespace {

TOptInternet& InUse() { return MiscDown.UseSecondConnection ? Connection2 : Connection1; }

}  // namespace

TOptionsInternetModel::TOptionsInternetModel(TOptDownHost& host) : host_(host), copy_(InUse()) {
  // No flag is raised for an entry replaced here, so merely opening the page does not count as a
  // change.
  FollowPhonebook();
}

// The system's default entry is the phonebook's first; with none, "-".
void TOptionsInternetModel::FollowPhonebook() {
  // The entry is kept while nothing dials, so switching "Never dial" off again brings it back if
  // the phonebook still holds it.
  if (copy_.NeverDial) return;
  const std::vector<std::string>& phonebook = host_.Setup().PhonebookEntries;
  if (std::find(phonebook.begin(), phonebook.end(), copy_.Server) != phonebook.end()) return;
  copy_.Server = phonebook.empty() ? "-" : phonebook.front();
}

std::vector<std::string> TOptionsInternetModel::Entries() const {
  std::vector<std::string> entries = {"-"};
  const std::vector<std::string>& phonebook = host_.Setup().PhonebookEntries;
  entries.insert(entries.end(), phonebook.begin(), phonebook.end());
  return entries;
}

void TOptionsInternetModel::Changed() { host_.Flags.Settings = true; }

void TOptionsInternetModel::ChooseEntry(const std::string& entry) {
  if (copy_.NeverDial || entry == copy_.Server) return;
  copy_.Server = entry;
  Changed();
}

void TOptionsInternetModel::SetNeverDial(bool on) {
  if (on == copy_.NeverDial) return;
  copy_.NeverDial = on;
  FollowPhonebook();
  Changed();
}

void TOptionsInternetModel::SetUseProxy(bool on) {
  if (on == copy_.UseProxy) return;
  copy_.UseProxy = on;
  Changed();
}

TOptionsInternetModel::TLeave TOptionsInternetModel::LeaveProxyAddress(std::string_view typed) {
  const TTypedAddress taken = TakeTypedAddress(TrimSpaces(typed), TAddressBox::Proxy);
  if (taken.Kept != copy_.ProxyAddress) {
    copy_.ProxyAddress = taken.Kept;
    Changed();
  }
  return {!taken.Refused, copy_.ProxyAddress};
}

TOptionsInternetModel::TLeave TOptionsInternetModel::LeaveProxyPort(std::string_view typed) {
  const std::string port(TrimSpaces(typed));
  if (port != copy_.ProxyPort) {
    copy_.ProxyPort = port;
    Changed();
  }
  return {true, copy_.ProxyPort};
}

TOptionsInternetModel::TLeave TOptionsInternetModel::LeaveAttempts(std::string_view typed) {
  return LeaveCount(copy_.Attempts, typed);
}

TOptionsInternetModel::TLeave TOptionsInternetModel::LeaveDelay(std::string_view typed) {
  return LeaveCount(copy_.Delay, typed);
}

TOptionsInternetModel::TLeave TOptionsInternetModel::LeaveCount(int& field,
                                                                std::string_view typed) {
  int value = 0;
  // With an old value of 5, "12" is stored, while "0" and "100" leave 5 in place and return it for
  // the box.
  if (!ParseInteger(TrimSpaces(typed), value) || value < 1 || value > kLargestCount)
    return {false, std::to_string(field)};
  if (value != field) {
    field = value;
    Changed();
  }
  return {true, std::to_string(field)};
}

void TOptionsInternetModel::Store() {
  InUse() = copy_;
  // The active connection is a separate record, so it is updated together with the stored one.
  ActiveConnection = copy_;
}

}  // namespace tw
