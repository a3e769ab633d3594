#pragma once
// The passwords of the Download options (one per data-source slot and one
// per internet connection), kept in the credential store under the names
// of their settings sections. Only passwords that changed since they were
// last read or stored are written, so a keyring that was locked or away
// when they were read never has its entries overwritten with blanks.
#include <map>
#include <string>
#include <vector>

#include "settings/CredentialStore.h"
#include "settings/MasterFiles.h"
#include "settings/OptDownload.h"

namespace tw {

class TOptPasswords {
 public:
  // Gives every source and connection whose record holds no password the
  // one in the store. A record that already holds one came from a settings
  // file of an earlier version; true when there was any, so that the next
  // save moves it into the store.
  bool Fill(TCredentialStore& store, TMasterFiles& sources, TOptInternet& connection1,
            TOptInternet& connection2);

  // Stores every password that changed and forgets those of slots no
  // longer in use. Returns the section names whose password could not be
  // stored (they are tried again at the next save).
  std::vector<std::string> Store(TCredentialStore& store, const TMasterFiles& sources,
                                 const TOptInternet& connection1, const TOptInternet& connection2);

 private:
  // What the store holds, as far as this run knows, by entry name.
  std::map<std::string, std::string> known_;
};

}  // namespace tw
