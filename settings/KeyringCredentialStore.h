#pragma once
// Passwords in a desktop keyring, with an owner-only file (or any other
// store) taking over whenever the keyring does not answer: no keyring
// daemon, a headless session, a locked or refused keyring. The keyring
// itself is reached through TKeyring, so the policy runs headless in tests.
#include <map>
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

  // A secret kept for this session first, then the keyring's entry, then
  // the fallback's (a secret may have been stored there while the keyring
  // was away).
  std::optional<std::string> Read(const std::string& key) override;
  // Into the keyring, dropping any older copy elsewhere. When the keyring
  // does not take it, the user is asked once, through the UI port, whether
  // passwords go to the fallback (the settings folder, readable by this
  // user only) or stay in memory for this session only; the answer holds
  // for every later password of the run. Nobody to ask keeps them in memory.
  bool Write(const std::string& key, const std::string& secret) override;
  // From everywhere; false when the keyring or the fallback still keeps it.
  bool Remove(const std::string& key) override;

 private:
  enum class TWithoutKeyring { NotAsked, Fallback, SessionOnly };

  // Asks, at the first write the keyring does not take, where passwords go.
  TWithoutKeyring ChooseWithoutKeyring(TKeyringResult why);

  TKeyring& keyring_;
  TCredentialStore& fallback_;
  TWithoutKeyring withoutKeyring_ = TWithoutKeyring::NotAsked;
  std::map<std::string, std::string> session_;
};

}  // namespace tw
