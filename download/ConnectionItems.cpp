/*
 * Describes the two stored connections for a menu and switches between them, marking the download
 * settings as changed.
 */
#include "download/ConnectionItems.h"

#include "settings/OptDownload.h"
#include "settings/SetupFile.h"

namespace tw {

namespace {

// The proxy is tested first, so a connection with both flags set reads "Proxy server".
std::string CaptionOf(int n, const TOptInternet& connection) {
  const std::string number = std::to_string(n) + ": ";
  if (connection.UseProxy) return number + "Proxy server";
  if (connection.NeverDial) return number + "Permanent connection";
  return number + connection.Server;
}

// A server of "-" stands for no entry; a proxy or a permanent connection needs none.
bool SetUp(const TOptInternet& connection) {
  return connection.Server != "-" || connection.NeverDial || connection.UseProxy;
}

}  // namespace

TConnectionItems ConnectionItems() {
  TConnectionItems items;
  items.Shown = SetUp(Connection1) && SetUp(Connection2);
  items.Caption1 = CaptionOf(1, Connection1);
  items.Caption2 = CaptionOf(2, Connection2);
  items.Checked = MiscDown.UseSecondConnection ? 2 : 1;
  return items;
}

void ChooseConnection(int n) {
  // Any number but 2 chooses connection 1.
  SelectInternetConnection(n == 2 ? 2 : 1);
  SetupFile().DownChanged = true;
}

}  // namespace tw
