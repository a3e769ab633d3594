/*
 * Keeps the passwords in the Download records and those in the credential store in step. Fill runs
 * after the settings are read and notes in known_ what the store returned; Store later compares
 * the records with known_ and touches only the entries that differ.
 */
#include "settings/OptPasswords.h"

#include <utility>

namespace tw {

namespace {

// Every entry with the password it should hold: the slots beyond the
// sources in use hold none.
std::vector<std::pair<std::string, std::string>> Wanted(const TMasterFiles& sources,
                                                        const TOptInternet& connection1,
                                                        const TOptInternet& connection2) {
  std::vector<std::pair<std::string, std::string>> wanted;
  for (int n = 1; n <= TMasterFiles::kCapacity; ++n)
    wanted.emplace_back(SourceSection(n), n <= sources.Count ? sources.Sources[n].Password : "");
  wanted.emplace_back(ConnectionSection(1), connection1.Password);
  wanted.emplace_back(ConnectionSection(2), connection2.Password);
  return wanted;
}

}  // namespace

bool TOptPasswords::Fill(TCredentialStore& store, TMasterFiles& sources, TOptInternet& connection1,
                         TOptInternet& connection2) {
  bool fromSettingsFile = false;
  const auto fill = [&](const std::string& entry, std::string& password) {
    const std::string stored = store.Read(entry).value_or("");
    // Noted even when the record's own password wins: the difference is what makes Store write it.
    // A failed read counts as empty, so a password still empty at the save equals it and the entry
    // is left alone.
    known_[entry] = stored;
    if (!password.empty())
      fromSettingsFile = true;
    else
      password = stored;
  };
  for (int n = 1; n <= sources.Count; ++n) fill(SourceSection(n), sources.Sources[n].Password);
  fill(ConnectionSection(1), connection1.Password);
  fill(ConnectionSection(2), connection2.Password);
  return fromSettingsFile;
}

std::vector<std::string> TOptPasswords::Store(TCredentialStore& store, const TMasterFiles& sources,
                                              const TOptInternet& connection1,
                                              const TOptInternet& connection2) {
  std::vector<std::string> failed;
  for (const auto& [entry, password] : Wanted(sources, connection1, connection2)) {
    const auto known = known_.find(entry);
    // Slots beyond Count are not noted by Fill, so their first Store goes on to Remove.
    if (known != known_.end() && known->second == password) continue;
    const bool stored = password.empty() ? store.Remove(entry) : store.Write(entry, password);
    // After a failure known_ keeps the old value, which still differs at the next call.
    if (stored)
      known_[entry] = password;
    else
      failed.push_back(entry);
  }
  return failed;
}

}  // namespace tw
