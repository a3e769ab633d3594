/*
 * Exercises the file store for secrets against a real file in a temporary folder, looking at its
 * permissions and raw bytes as well as at what the store reads back. Names are matched without
 * regard to case. A secret that is missing or unreadable comes back as nullopt, while writing and
 * removing report success as a bool.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "settings/CredentialStore.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// A sample made of every byte a cp1252 password can hold, '=' and line
// ends included, so nothing of it may reach the file as it stands.
std::string Sample() {
  std::string sample = "k=v\r\n";
  for (int code = 1; code < 256; code += 7) sample += static_cast<char>(code);
  return sample;
}

// The mask drops the file type bits, and a failed stat gives 0, which cannot pass for 0600.
unsigned Permissions(const std::filesystem::path& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

TEST(FileCredentialStore, KeepsSecretsInAnOwnerOnlyFileNeverAsTyped) {
  TempDir dir;
  TFileCredentialStore store(dir / TFileCredentialStore::kFileName);
  EXPECT_EQ(store.Read("Download Source 1"), std::nullopt);

  ASSERT_TRUE(store.Write("Download Source 1", Sample()));
  ASSERT_TRUE(store.Write("Internet Connection", "x"));
  EXPECT_EQ(Permissions(store.File()), 0600u);
  EXPECT_EQ(store.Read("download source 1"), Sample());

  const std::string bytes = ReadBytes(store.File());
  // Skips the leading five bytes, the k=v line; the 37 left, codes 1 to 253 in steps of 7, must
  // not stand together in the file.
  EXPECT_EQ(bytes.find(Sample().substr(5)), std::string::npos);

  ASSERT_TRUE(store.Remove("Download Source 1"));
  EXPECT_EQ(store.Read("Download Source 1"), std::nullopt);
  EXPECT_EQ(store.Read("Internet Connection"), "x");
  EXPECT_TRUE(store.Remove("Never stored"));
}

TEST(FileCredentialStore, LoosenedPermissionsAreTightenedByTheNextWrite) {
  TempDir dir;
  TFileCredentialStore store(dir / TFileCredentialStore::kFileName);
  ASSERT_TRUE(store.Write("a", "1"));
  chmod(store.File().c_str(), 0644);
  ASSERT_TRUE(store.Write("b", "2"));
  EXPECT_EQ(Permissions(store.File()), 0600u);
}

TEST(FileCredentialStore, DamagedEntriesReadAsNothingAndFailedWritesSaySo) {
  TempDir dir;
  const std::filesystem::path file = dir / TFileCredentialStore::kFileName;
  // Values are pairs of hex digits: 4142 is 0x41 0x42, "AB", while abc has an odd length and zz is
  // not hex.
  WriteBytes(file, "[Credentials]\r\nodd=abc\r\nbad=zz\r\ngood=4142\r\n");
  TFileCredentialStore store(file);
  EXPECT_EQ(store.Read("odd"), std::nullopt);
  EXPECT_EQ(store.Read("bad"), std::nullopt);
  EXPECT_EQ(store.Read("good"), "AB");

  // The store does not create a missing parent folder, so the write has to fail.
  TFileCredentialStore nowhere(dir / "missing folder" / TFileCredentialStore::kFileName);
  EXPECT_FALSE(nowhere.Write("a", "1"));
}

}  // namespace
}  // namespace tw
