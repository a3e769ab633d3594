#pragma once
// Secrets held in a map for tests, so a test can see what reached the store
// and make writes and removals fail on demand.
#include <map>
#include <optional>
#include <string>

#include "settings/CredentialStore.h"

namespace tw::test {

class MemoryCredentialStore : public TCredentialStore {
 public:
  std::map<std::string, std::string> entries;
  // Writes change nothing and fail; removals still happen but report failure.
  bool failing = false;

  std::optional<std::string> Read(const std::string& key) override {
    const auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    return found->second;
  }
  bool Write(const std::string& key, const std::string& secret) override {
    if (failing) return false;
    entries[key] = secret;
    return true;
  }
  bool Remove(const std::string& key) override {
    entries.erase(key);
    return !failing;
  }
};

}  // namespace tw::test
