#include <gtest/gtest.h>
#include <stdlib.h>

#include "base/ScriptedUiPort.h"
#include "settings/ui/KeychainCredentialStore.h"
#include "support/MemoryCredentialStore.h"

namespace tw {
namespace {

// With no session bus there is no keyring to answer: the test must never
// reach the keyring of whoever runs it. The user is asked once where the
// passwords go; Yes puts them in the fallback, No keeps them in memory.
TEST(KeychainCredentialStore, WithoutAKeyringTheUserChoosesWhereThePasswordsGo) {
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tw6-test-bus", 1);
  for (const int answer : {mrYes, mrNo}) {
    SCOPED_TRACE(answer);
    ScriptedUiPort port;
    port.QueueAnswer(answer);
    // Stands in for the owner-only file, so the test can see what reached it.
    test::MemoryCredentialStore fallback;
    KeychainCredentialStore store("Tradewarden 6 test", fallback);

    std::string sample = "a\x80z";
    EXPECT_TRUE(store.Write("Internet Connection", sample));
    EXPECT_TRUE(store.Write("Download Source 1", "second"));
    EXPECT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(fallback.entries.count("Internet Connection"), answer == mrYes ? 1u : 0u);
    EXPECT_EQ(store.Read("Internet Connection"), sample);
    EXPECT_TRUE(store.Remove("Internet Connection"));
    EXPECT_EQ(store.Read("Internet Connection"), std::nullopt);
  }
}

}  // namespace
}  // namespace tw
