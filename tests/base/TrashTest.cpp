// Moving files to the desktop's trash, whatever bytes their names hold.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/Clock.h"
#include "base/FileOps.h"
#include "base/Trash.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// A home of our own whose data folder (and so trash) does not exist yet,
// on the same disc as the files.
class TrashTest : public ::testing::Test {
 protected:
  // The old XDG_DATA_HOME is saved before it is overwritten, since TearDown needs it. The clock
  // stands still so that the DeletionDate in InfoText can be a fixed text.
  void SetUp() override {
    if (const char* old = std::getenv("XDG_DATA_HOME")) oldDataHome_ = old;
    setenv("XDG_DATA_HOME", (dir_ / "share").c_str(), 1);
    SetClock([] { return MakeLocalTime(2013, 4, 5, 14, 7, 9); });
    // The folder is resolved first because the tests compare recorded paths as text, and a
    // symbolic link in the temporary path would make them differ. "docs" is appended afterwards,
    // as canonical() fails on a path that does not exist yet.
    docs_ = fs::canonical(dir_.path()) / "docs";
    fs::create_directory(docs_);
  }
  // Clock and environment belong to the whole process, so both are put back for the tests that run
  // after this one.
  void TearDown() override {
    SetClock({});
    if (oldDataHome_)
      setenv("XDG_DATA_HOME", oldDataHome_->c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
  }
  fs::path Trash() const { return dir_ / "share" / "Trash"; }
  std::string Info(const std::string& trashedName) const {
    return test::ReadBytes(Trash() / "info" / (trashedName + ".trashinfo"));
  }
  // The complete information file, compared byte for byte, including the final line break.
  static std::string InfoText(const std::string& encodedPath) {
    return "[Trash Info]\nPath=" + encodedPath + "\nDeletionDate=2013-04-05T14:07:09\n";
  }
  // A missing folder counts as empty, because a move can fail before the trash has been created.
  bool InfoFolderEmpty() const {
    return !fs::exists(Trash() / "info") || fs::is_empty(Trash() / "info");
  }

  test::TempDir dir_;
  fs::path docs_;
  // Empty when the variable was not set at all; TearDown then unsets it instead of leaving an
  // empty value behind.
  std::optional<std::string> oldDataHome_;
};

TEST_F(TrashTest, AFileGoesToTheTrashUnderItsOwnBytesAndItsPathIsRecordedPercentEncoded) {
  // Temporary folders have plain names, so the folder's part of the Path
  // needs no encoding.
  ASSERT_EQ(docs_.string().find_first_not_of(
                "/-_.~ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
            std::string::npos);
  const struct {
    std::string name, encoded;
  } cases[] = {
      {"Smith.ac7", "Smith.ac7"},
      {"caf\xE9.ac7", "caf%E9.ac7"},  // Latin-1, not UTF-8
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA \xC2\xA3.ac7",
       "%C5%81%C3%B3d%C5%BA%20%C2%A3.ac7"},
      {"50% [old]#1.ac7", "50%25%20%5Bold%5D%231.ac7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.encoded);
    // The contents repeat the name, which shows that the file in the trash is this one and not a
    // neighbour.
    test::WriteBytes(docs_ / c.name, "AC7 " + c.name);
    const TStatus status = MoveToTrash(docs_ / c.name);
    EXPECT_TRUE(status.ok()) << status.Describe();
    EXPECT_FALSE(fs::exists(docs_ / c.name));
    EXPECT_EQ(test::ReadBytes(Trash() / "files" / c.name), "AC7 " + c.name);
    EXPECT_EQ(Info(c.name), InfoText(docs_.string() + "/" + c.encoded));
  }
}

// The number goes before the extension and starts at 2. The information file takes the numbered
// name too, while its Path keeps the original one, so each of the three can be traced back to
// Smith.ac7.
TEST_F(TrashTest, ANameTheTrashHoldsAlreadyGetsANumberAndBothCanComeBack) {
  for (const char* contents : {"first", "second", "third"}) {
    test::WriteBytes(docs_ / "Smith.ac7", contents);
    EXPECT_TRUE(MoveToTrash(docs_ / "Smith.ac7").ok());
  }
  EXPECT_EQ(test::ReadBytes(Trash() / "files" / "Smith.ac7"), "first");
  EXPECT_EQ(test::ReadBytes(Trash() / "files" / "Smith.2.ac7"), "second");
  EXPECT_EQ(test::ReadBytes(Trash() / "files" / "Smith.3.ac7"), "third");
  for (const char* trashed : {"Smith.ac7", "Smith.2.ac7", "Smith.3.ac7"})
    EXPECT_EQ(Info(trashed), InfoText(docs_.string() + "/Smith.ac7")) << trashed;
}

TEST_F(TrashTest, ARelativeNameIsRecordedWithTheFullPath) {
  test::WriteBytes(docs_ / "caf\xE9.ac7", "x");
  const fs::path before = fs::current_path();
  fs::current_path(docs_);
  const TStatus status = MoveToTrash("caf\xE9.ac7");
  // The working folder is restored before the checks, as it is shared by the whole process.
  fs::current_path(before);
  EXPECT_TRUE(status.ok()) << status.Describe();
  EXPECT_EQ(Info("caf\xE9.ac7"), InfoText(docs_.string() + "/caf%E9.ac7"));
}

// Renames fail as they do between two discs.
class RenameRefused : public FileOps {
  // Reports the error as its return value and touches nothing on disc.
  int Rename(const fs::path&, const fs::path&) override { return EXDEV; }
};

TEST_F(TrashTest, AFailureLeavesTheFileWhereItWasAndNoInformationFileAndSaysWhy) {
  const TStatus missing = MoveToTrash(docs_ / "Gone.ac7");
  EXPECT_EQ(missing.code(), StatusCode::NotFound);
  EXPECT_EQ(missing.Describe(), "finding the file: no such file or folder");
  EXPECT_TRUE(InfoFolderEmpty());

  test::WriteBytes(docs_ / "caf\xE9.ac7", "kept");
  RenameRefused refused;
  // Declared after refused, so it is destroyed first and the replacement outlives its use.
  const ScopedFileOps scoped(refused);
  const TStatus status = MoveToTrash(docs_ / "caf\xE9.ac7");
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(status.Step(), "moving the file to the trash");
  EXPECT_EQ(status.SystemError(), EXDEV);
  EXPECT_EQ(test::ReadBytes(docs_ / "caf\xE9.ac7"), "kept");
  EXPECT_TRUE(InfoFolderEmpty());
  // is_empty() throws on a path that does not exist, so this also requires the "files" folder to
  // have been made before the rename was refused.
  EXPECT_TRUE(fs::is_empty(Trash() / "files"));
}

}  // namespace
}  // namespace tw
