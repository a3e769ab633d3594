/*
 * Passes passwords to a keyring, a fallback store or session_, a map in memory. Read searches
 * session_, then the keyring, then the fallback. Write tries the keyring every time and, when that
 * fails, follows withoutKeyring_, which the first failure sets for the whole run.
 */
#include "settings/KeyringCredentialStore.h"

#include "base/MessageBox.h"

namespace tw {

std::optional<std::string> TKeyringCredentialStore::Read(const std::string& key) {
  if (const auto kept = session_.find(key); kept != session_.end()) return kept->second;
  std::string secret;
  if (keyring_.Read(key, secret) == TKeyringResult::Done) return secret;
  return fallback_.Read(key);
}

bool TKeyringCredentialStore::Write(const std::string& key, const std::string& secret) {
  const TKeyringResult result = keyring_.Write(key, secret);
  if (result == TKeyringResult::Done) {
    // Read looks in session_ first, so a secret left there would hide the new one in the keyring.
    session_.erase(key);
    fallback_.Remove(key);
    return true;
  }
  if (ChooseWithoutKeyring(result) == TWithoutKeyring::Fallback) {
    session_.erase(key);
    return fallback_.Write(key, secret);
  }
  // Also hides an older secret the keyring may still hold, since Read asks session_ first.
  session_[key] = secret;
  // An older copy on the disc would come back at the next start.
  fallback_.Remove(key);
  return true;
}

bool TKeyringCredentialStore::Remove(const std::string& key) {
  session_.erase(key);
  // A keyring that is away cannot be asked, and writes went to the
  // fallback meanwhile; only one that answered and refused keeps the secret.
  const bool kept = keyring_.Remove(key) == TKeyringResult::Refused;
  // fallback_.Remove stands left of the && so that it runs even when the keyring refused.
  return fallback_.Remove(key) && !kept;
}

TKeyringCredentialStore::TWithoutKeyring TKeyringCredentialStore::ChooseWithoutKeyring(
    TKeyringResult why) {
  if (withoutKeyring_ != TWithoutKeyring::NotAsked) return withoutKeyring_;
  const std::string reason = why == TKeyringResult::Refused
                                 ? "The desktop keyring refused to keep the password."
                                 : "No desktop keyring answers, so the password cannot be kept "
                                   "there.";
  const int answer = TaskMsgDlg(
      "Keep Password in Settings Folder?",
      reason +
          "\r\rYes keeps it in a file in the settings folder that only you can read, so that it "
          "is there at the next start.\r\rNo keeps it for this session only: it will have to be "
          "entered again after the program closes.",
      true, MsgKind::Confirmation, mbYesNo);
  // An answer other than mrYes counts as session only.
  withoutKeyring_ = answer == mrYes ? TWithoutKeyring::Fallback : TWithoutKeyring::SessionOnly;
  return withoutKeyring_;
}

}  // namespace tw
