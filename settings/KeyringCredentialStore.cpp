#include "settings/KeyringCredentialStore.h"

namespace tw {

std::optional<std::string> TKeyringCredentialStore::Read(const std::string& key) {
  std::string secret;
  if (keyring_.Read(key, secret) == TKeyringResult::Done) return secret;
  return fallback_.Read(key);
}

bool TKeyringCredentialStore::Write(const std::string& key, const std::string& secret) {
  if (keyring_.Write(key, secret) != TKeyringResult::Done) return fallback_.Write(key, secret);
  fallback_.Remove(key);
  return true;
}

bool TKeyringCredentialStore::Remove(const std::string& key) {
  // A keyring that is away cannot be asked, and writes went to the
  // fallback meanwhile; only one that answered and refused keeps the secret.
  const bool kept = keyring_.Remove(key) == TKeyringResult::Refused;
  return fallback_.Remove(key) && !kept;
}

}  // namespace tw
