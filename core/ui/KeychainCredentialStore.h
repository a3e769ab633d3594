#pragma once
// Passwords in the desktop keyring (Secret Service), falling back to the
// owner-only file store whenever the keyring does not answer (no keyring
// daemon, a headless session, a locked or refused keyring).
#include <QString>

#include "core/CredentialStore.h"

namespace tw {

class KeychainCredentialStore : public TCredentialStore {
 public:
  // service names the program's entries in the keyring; fallback is used
  // when the keyring fails and is not owned.
  KeychainCredentialStore(QString service, TCredentialStore& fallback)
      : service_(std::move(service)), fallback_(fallback) {}

  // The keyring's entry first; the fallback's when the keyring has none or
  // does not answer (a secret may have been stored there while it was away).
  std::optional<std::string> Read(const std::string& key) override;
  // Into the keyring, dropping any older copy in the fallback; into the
  // fallback when the keyring does not answer.
  bool Write(const std::string& key, const std::string& secret) override;
  // From both.
  bool Remove(const std::string& key) override;

 private:
  QString service_;
  TCredentialStore& fallback_;
};

}  // namespace tw
