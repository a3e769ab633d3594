#include <gtest/gtest.h>

#include <map>

#include "base/Folders.h"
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
  FakeKeyring keyring;
  test::MemoryCredentialStore fallback;
  TKeyringCredentialStore store(keyring, fallback);

  keyring.mode = TKeyringResult::Away;
  EXPECT_TRUE(store.Write("Internet Connection", "kept aside"));
  EXPECT_EQ(fallback.entries["Internet Connection"], "kept aside");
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

TEST(KeyringCredentialStore, APasswordEnteredInTheSettingsReachesNoFileWhileAKeyringAnswers) {
  test::SettingsEnv env;
  TSetupFile setup(IniFilePath());
  FakeKeyring keyring;
  TKeyringCredentialStore store(keyring, setup.FileCredentials());
  setup.SetCredentialStore(store);
  setup.LoadAll();

  const std::string password = "Pw-4711-secret";
  MasterFiles.Count = 1;
  MasterFiles.Sources[1].Name = "Prices";
  MasterFiles.Sources[1].Password = password;
  Connection1.Password = password + "2";
  setup.DownChanged = true;
  ASSERT_TRUE(setup.SaveChanged());

  EXPECT_EQ(keyring.entries["Download Source 1"], password);
  EXPECT_EQ(keyring.entries["Internet Connection"], password + "2");
  for (const auto& entry : fs::directory_iterator(env.config.path())) {
    const std::string bytes = test::ReadBytes(entry.path());
    EXPECT_EQ(bytes.find(password), std::string::npos) << entry.path();
  }
  EXPECT_EQ(setup.FileCredentials().Read("Download Source 1"), std::nullopt);
  EXPECT_EQ(setup.FileCredentials().Read("Internet Connection"), std::nullopt);
}

}  // namespace
}  // namespace tw
