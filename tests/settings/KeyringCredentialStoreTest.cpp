#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "base/Folders.h"
#include "base/ScriptedUiPort.h"
#include "settings/KeyringCredentialStore.h"
#include "settings/MasterFiles.h"
#include "settings/OptDownload.h"
#include "settings/SettingsTestEnv.h"
#include "settings/SetupFile.h"
#include "support/MemoryCredentialStore.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// A keyring in memory that answers, refuses or is away, as told.
class FakeKeyring : public TKeyring {
 public:
  std::map<std::string, std::string> entries;
  TKeyringResult mode = TKeyringResult::Done;

  TKeyringResult Read(const std::string& key, std::string& secret) override {
    if (mode != TKeyringResult::Done) return mode;
    const auto found = entries.find(key);
    if (found == entries.end()) return TKeyringResult::NotFound;
    secret = found->second;
    return TKeyringResult::Done;
  }
  TKeyringResult Write(const std::string& key, const std::string& secret) override {
    if (mode != TKeyringResult::Done) return mode;
    entries[key] = secret;
    return TKeyringResult::Done;
  }
  TKeyringResult Remove(const std::string& key) override {
    if (mode != TKeyringResult::Done) return mode;
    entries.erase(key);
    return TKeyringResult::Done;
  }
};

TEST(KeyringCredentialStore, TheKeyringKeepsSecretsWhileItAnswersAndTheFallbackOtherwise) {
  ScriptedUiPort port;
  port.QueueAnswer(mrYes);  // the settings folder will do
  FakeKeyring keyring;
  test::MemoryCredentialStore fallback;
  TKeyringCredentialStore store(keyring, fallback);

  keyring.mode = TKeyringResult::Away;
  EXPECT_TRUE(store.Write("Internet Connection", "kept aside"));
  EXPECT_EQ(fallback.entries["Internet Connection"], "kept aside");
  EXPECT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(store.Read("Internet Connection"), "kept aside");

  keyring.mode = TKeyringResult::Done;
  EXPECT_EQ(store.Read("Internet Connection"), "kept aside");  // stored while it was away
  EXPECT_TRUE(store.Write("Internet Connection", "s3cret"));
  EXPECT_EQ(keyring.entries["Internet Connection"], "s3cret");
  EXPECT_FALSE(fallback.entries.count("Internet Connection"));  // the older copy dropped
  EXPECT_EQ(store.Read("Internet Connection"), "s3cret");

  keyring.mode = TKeyringResult::Refused;
  EXPECT_FALSE(store.Remove("Internet Connection"));  // the keyring still keeps it
  keyring.mode = TKeyringResult::Done;
  EXPECT_TRUE(store.Remove("Internet Connection"));
  EXPECT_EQ(store.Read("Internet Connection"), std::nullopt);
}

// Without a keyring the user is asked once where passwords go: the file in
// the settings folder, or memory for this session only (also the answer
// when nobody can be asked). The answer holds for the rest of the run.
TEST(KeyringCredentialStore, WithoutAKeyringTheUserChoosesOnceWhereThePasswordsGo) {
  struct Case {
    TKeyringResult keyring;
    std::optional<int> answer;
    bool inFallback;
  };
  const Case cases[] = {
      {TKeyringResult::Away, mrYes, true},         {TKeyringResult::Away, mrNo, false},
      {TKeyringResult::Away, std::nullopt, false}, {TKeyringResult::Refused, mrYes, true},
      {TKeyringResult::Refused, mrNo, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.keyring) << " " << c.answer.value_or(0));
    ScriptedUiPort port;
    if (c.answer) port.QueueAnswer(*c.answer);
    FakeKeyring keyring;
    keyring.mode = c.keyring;
    test::MemoryCredentialStore fallback;
    fallback.entries["Download Source 1"] = "older";
    TKeyringCredentialStore store(keyring, fallback);

    EXPECT_TRUE(store.Write("Download Source 1", "first"));
    EXPECT_TRUE(store.Write("Internet Connection", "second"));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].heading, "Keep Password in Settings Folder?");
    EXPECT_NE(port.messages[0].text.find("only you can read"), std::string::npos);
    EXPECT_NE(port.messages[0].text.find("this session only"), std::string::npos);
    EXPECT_EQ(port.messages[0].buttons, mbYesNo);

    EXPECT_EQ(store.Read("Download Source 1"), "first");
    EXPECT_EQ(store.Read("Internet Connection"), "second");
    // Session only: nothing on the disc, not even the older copy.
    EXPECT_EQ(fallback.entries.count("Download Source 1"), c.inFallback ? 1u : 0u);
    EXPECT_EQ(fallback.entries.count("Internet Connection"), c.inFallback ? 1u : 0u);
    EXPECT_TRUE(keyring.entries.empty());

    store.Remove("Internet Connection");
    EXPECT_EQ(store.Read("Internet Connection"), std::nullopt);
  }
}

// The keyring answering again takes the password from where it was kept.
TEST(KeyringCredentialStore, AKeyringThatAnswersAgainTakesOverFromTheSessionCopy) {
  ScriptedUiPort port;
  port.QueueAnswer(mrNo);
  FakeKeyring keyring;
  keyring.mode = TKeyringResult::Away;
  test::MemoryCredentialStore fallback;
  TKeyringCredentialStore store(keyring, fallback);
  ASSERT_TRUE(store.Write("Internet Connection", "for now"));

  keyring.mode = TKeyringResult::Done;
  ASSERT_TRUE(store.Write("Internet Connection", "for good"));
  EXPECT_EQ(keyring.entries["Internet Connection"], "for good");
  EXPECT_EQ(store.Read("Internet Connection"), "for good");
  EXPECT_EQ(port.messages.size(), 1u);
}

// A password typed in the Download options reaches no file while a keyring
// answers, nor while none does and the user keeps it for the session; the
// save counts as done either way.
TEST(KeyringCredentialStore, APasswordEnteredInTheSettingsReachesNoFileUnlessTheUserSaysSo) {
  for (const TKeyringResult mode : {TKeyringResult::Done, TKeyringResult::Away}) {
    SCOPED_TRACE(static_cast<int>(mode));
    test::SettingsEnv env;
    env.port.QueueAnswer(mrNo);
    TSetupFile setup(IniFilePath());
    FakeKeyring keyring;
    TKeyringCredentialStore store(keyring, setup.FileCredentials());
    setup.SetCredentialStore(store);
    setup.LoadAll();
    keyring.mode = mode;

    const std::string password = "Pw-4711-secret";
    MasterFiles.Count = 1;
    MasterFiles.Sources[1].Name = "Prices";
    MasterFiles.Sources[1].Password = password;
    Connection1.Password = password + "2";
    setup.DownChanged = true;
    ASSERT_TRUE(setup.SaveChanged());
    EXPECT_FALSE(setup.DownChanged);
    EXPECT_EQ(env.port.messages.size(), mode == TKeyringResult::Done ? 0u : 1u);

    if (mode == TKeyringResult::Done) {
      EXPECT_EQ(keyring.entries["Download Source 1"], password);
      EXPECT_EQ(keyring.entries["Internet Connection"], password + "2");
    }
    EXPECT_EQ(store.Read("Download Source 1"), password);
    for (const auto& entry : fs::directory_iterator(env.config.path())) {
      const std::string bytes = test::ReadBytes(entry.path());
      EXPECT_EQ(bytes.find(password), std::string::npos) << entry.path();
    }
    EXPECT_EQ(setup.FileCredentials().Read("Download Source 1"), std::nullopt);
    EXPECT_EQ(setup.FileCredentials().Read("Internet Connection"), std::nullopt);
  }
}

}  // namespace
}  // namespace tw
