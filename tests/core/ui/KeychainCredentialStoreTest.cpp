#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>

#include "core/ui/KeychainCredentialStore.h"

namespace tw {
namespace {

// Stands in for the owner-only file, so the test can see what reached it.
class RecordingStore : public TCredentialStore {
 public:
  std::optional<std::string> Read(const std::string& key) override {
    const auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    return found->second;
  }
  bool Write(const std::string& key, const std::string& secret) override {
    entries[key] = secret;
    return true;
  }
  bool Remove(const std::string& key) override {
    entries.erase(key);
    return true;
  }
  std::map<std::string, std::string> entries;
};

// With no session bus there is no keyring to answer: the test must never
// reach the keyring of whoever runs it.
TEST(KeychainCredentialStore, WithoutAKeyringTheFallbackKeepsThePasswords) {
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tw6-test-bus", 1);
  RecordingStore fallback;
  KeychainCredentialStore store("Tradewarden 6 test", fallback);

  std::string sample = "a\x80z";
  EXPECT_TRUE(store.Write("Internet Connection", sample));
  EXPECT_EQ(fallback.entries["Internet Connection"], sample);
  EXPECT_EQ(store.Read("Internet Connection"), sample);
  EXPECT_TRUE(store.Remove("Internet Connection"));
  EXPECT_EQ(store.Read("Internet Connection"), std::nullopt);
}

}  // namespace
}  // namespace tw
