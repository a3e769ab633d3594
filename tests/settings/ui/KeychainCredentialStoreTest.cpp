#include <gtest/gtest.h>
#include <stdlib.h>

#include "settings/ui/KeychainCredentialStore.h"
#include "support/MemoryCredentialStore.h"

namespace tw {
namespace {

// With no session bus there is no keyring to answer: the test must never
// reach the keyring of whoever runs it.
TEST(KeychainCredentialStore, WithoutAKeyringTheFallbackKeepsThePasswords) {
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tw6-test-bus", 1);
  // Stands in for the owner-only file, so the test can see what reached it.
  test::MemoryCredentialStore fallback;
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
