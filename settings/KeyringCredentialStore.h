#pragma once
// Passwords in a desktop keyring, with an owner-only file (or any other
// store) taking over whenever the keyring does not answer: no keyring
// daemon, a headless session, a locked or refused keyring. The keyring
// itself is reached through TKeyring, so the policy runs headless in tests.
#include <string>

#include "settings/CredentialStore.h"

namespace tw {

// How a keyring call ended.
enum class TKeyringResult {
  Done,      // the keyring did what was asked
  NotFound,  // it answered: there is no such entry
  Refused,   // it answered and refused (access denied, could not delete)
  Away,      // it did not answer at all
};

class TKeyring {
 public:
  virtual ~TKeyring() = default;
  virtual TKeyringResult Read(const std::string& key, std::string& secret) = 0;
  virtual TKeyringResult Write(const std::string& key, const std::string& secret) = 0;
  virtual TKeyringResult Remove(const std::string& key) = 0;
};

class TKeyringCredentialStore : public TCredentialStore {
 public:
  // Neither is owned; both must outlive the store.
  TKeyringCredentialStore(TKeyring& keyring, TCredentialStore& fallback)
      : keyring_(keyring), fallback_(fallback) {}

  // The keyring's entry first; the fallback's when the keyring has none or
  // does not answer (a secret may have been stored there while it was away).
  std::optional<std::string> Read(const std::string& key) override;
  // Into the keyring, dropping any older copy in the fallback; into the
  // fallback when the keyring does not take it.
  bool Write(const std::string& key, const std::string& secret) override;
  // From both; false when either still keeps it.
  bool Remove(const std::string& key) override;

 private:
  TKeyring& keyring_;
  TCredentialStore& fallback_;
};

}  // namespace tw
