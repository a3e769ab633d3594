#pragma once
// The connection made before an internet action. On this platform the
// connection is always on and there are no dial-up entries (TAlwaysOnDialer);
// tests script a dialer that fails or changes the credentials.
#include "settings/OptDownload.h"

namespace tw {

struct TDialResult {
  bool Failed = false;
  bool CredentialsChanged = false;  // the user changed the stored login
};

class TDialer {
 public:
  virtual ~TDialer() = default;
  // Connects through the connection's dial-up entry, showing its own
  // dialogs.
  virtual TDialResult Connect(const TOptInternet& connection) = 0;
};

class TAlwaysOnDialer : public TDialer {
 public:
  TDialResult Connect(const TOptInternet&) override { return {}; }
};

}  // namespace tw
