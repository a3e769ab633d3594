#pragma once
// Passwords in the desktop keyring (Secret Service, through QtKeychain),
// falling back to another store, as a rule the owner-only file, whenever
// the keyring does not answer.
#include <QString>

#include "settings/KeyringCredentialStore.h"

namespace tw {

// The desktop keyring; each call waits for the keyring's answer.
class QtKeychainKeyring : public TKeyring {
 public:
  // service names the program's entries in the keyring.
  explicit QtKeychainKeyring(QString service) : service_(std::move(service)) {}

  TKeyringResult Read(const std::string& key, std::string& secret) override;
  TKeyringResult Write(const std::string& key, const std::string& secret) override;
  TKeyringResult Remove(const std::string& key) override;

 private:
  QString service_;
};

class KeychainCredentialStore : public TKeyringCredentialStore {
 public:
  // fallback is not owned and must outlive the store.
  KeychainCredentialStore(QString service, TCredentialStore& fallback)
      : TKeyringCredentialStore(keyring_, fallback), keyring_(std::move(service)) {}

 private:
  QtKeychainKeyring keyring_;
};

}  // namespace tw
