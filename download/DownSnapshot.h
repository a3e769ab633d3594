#pragma once
// The Download records as they stood when the Download options dialog or
// the data-service wizard was shown: the data sources (with the normal
// source), both stored connections, the connection in use and the
// miscellaneous download record. Cancel puts them back as they were; no
// settings file is read again, so changes of the other categories are
// never lost.
#include "settings/MasterFiles.h"
#include "settings/OptDownload.h"

namespace tw {

struct TDownSnapshot {
  TMasterFiles Sources;
  TOptInternet Connection1;
  TOptInternet Connection2;
  TOptInternet Active;
  TOptMiscDown Misc;

  // The program-wide records now.
  static TDownSnapshot Take();
  void Restore() const;

  bool operator==(const TDownSnapshot&) const = default;
};

}  // namespace tw
