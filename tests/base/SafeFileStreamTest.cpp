/*
 * Tests writing a file in pieces: the bytes gather in a staging file in the target's own folder,
 * and the target's name gets them only at the commit. Receive runs the full order of open, append
 * and commit, once against the real system and then with file operations that fail at a chosen
 * call. The target's bytes show whether old or new content won, and the folder's names show
 * whether a staging file was left.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/SafeFile.h"
#include "support/FaultyFileOps.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Sorted because a directory iterator gives names in no fixed order, and the tests compare whole
// lists.
std::vector<std::string> FolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

unsigned Permissions(const fs::path& file) {
  // Zeroed first, so a file that cannot be looked at gives 0 and not stray bits.
  struct stat info {};
  ::stat(file.c_str(), &info);
  return info.st_mode & 0777;
}

// Opens, appends two pieces and commits; the first failure ends it.
TStatus Receive(const fs::path& target) {
  // A failed step returns at once, and the stream then goes out of scope uncommitted.
  TSafeFileStream stream;
  TStatus status = stream.Open(target);
  if (status.ok()) status = stream.Append("new ");
  if (status.ok()) status = stream.Append("bytes");
  if (status.ok()) status = stream.Commit();
  return status;
}

TEST(SafeFileStream, PiecesTakeTheTargetsNameOnlyWhenCommitted) {
  test::TempDir dir;
  const fs::path target = dir / "prices.csv";
  test::WriteBytes(target, "old");
  ::chmod(target.c_str(), 0640);
  {
    // The inner block ends the stream's life without a commit, so the checks after it see what its
    // destructor leaves.
    TSafeFileStream stream;
    ASSERT_TRUE(stream.Open(target).ok());
    ASSERT_TRUE(stream.Append("half").ok());
    EXPECT_EQ(stream.StagingPath().parent_path(), dir.path());
    EXPECT_EQ(Permissions(stream.StagingPath()), 0600u) << "private while it fills";
    EXPECT_EQ(test::ReadBytes(target), "old");
  }
  EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"prices.csv"})
      << "an uncommitted stream leaves nothing behind";
  EXPECT_EQ(test::ReadBytes(target), "old");

  ASSERT_TRUE(Receive(target).ok());
  EXPECT_EQ(test::ReadBytes(target), "new bytes");
  // The staging file was 0600, so the 0640 shows that the replaced file's bits were put on the new
  // one.
  EXPECT_EQ(Permissions(target), 0640u);
  EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"prices.csv"});

  const fs::path fresh = dir / "names.csv";
  ASSERT_TRUE(Receive(fresh).ok());
  // The mask can only be read by setting another, so it is put back at once. A new file gets what
  // plain creation would give: with a mask of 022, 0644.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  EXPECT_EQ(Permissions(fresh), 0666u & ~mask);
}

TEST(SafeFileStream, AFailureAtAnyStepLeavesTheOldFileAndNoStagingFile) {
  test::TempDir dir;
  const fs::path target = dir / "prices.csv";
  test::WriteBytes(target, "old");
  test::FaultyFileOps counting;
  {
    ScopedFileOps scope(counting);
    ASSERT_TRUE(Receive(target).ok());
  }
  // The good run's calls give the number of failure points, so a step added to the stream is
  // tested without a change here.
  const int steps = static_cast<int>(counting.calls.size());
  for (int fail = 0; fail < steps; ++fail) {
    // Written afresh each round, since a round that succeeded despite its failure has left "new
    // bytes".
    test::WriteBytes(target, "old");
    test::FaultyFileOps faulty;
    faulty.failFrom = fail;
    TStatus status;
    {
      ScopedFileOps scope(faulty);
      status = Receive(target);
    }
    const std::string bytes = test::ReadBytes(target);
    // Some calls can fail without stopping the commit; then the new bytes must be in place, and
    // otherwise the old ones.
    if (status.ok()) {
      EXPECT_EQ(bytes, "new bytes") << "step " << faulty.calls[fail];
    } else {
      EXPECT_EQ(bytes, "old") << "step " << faulty.calls[fail];
      EXPECT_FALSE(status.Describe().empty());
    }
    // When the failing call is the removal itself, the staging file may stay, so the folder is not
    // checked.
    if (!faulty.FailedARemove())
      EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"prices.csv"})
          << "step " << faulty.calls[fail];
  }
}

TEST(SafeFileStream, AReadOnlyFileOrAFileAfterALinkIsHandledAsTheWriterDoes) {
  test::TempDir dir;
  const fs::path target = dir / "prices.csv";
  test::WriteBytes(target, "old");
  fs::create_symlink(target, dir / "link.csv");
  ASSERT_TRUE(Receive(dir / "link.csv").ok());
  EXPECT_TRUE(fs::is_symlink(dir / "link.csv"));
  EXPECT_EQ(test::ReadBytes(target), "new bytes");
  if (::geteuid() != 0) {
    ::chmod(target.c_str(), 0444);
    EXPECT_EQ(Receive(target).code(), StatusCode::PermissionDenied);
  }
  TSafeFileStream stream;
  // The folder does not exist, so the open fails, and later calls on that stream must fail too.
  EXPECT_FALSE(stream.Open(dir / "missing" / "x.csv").ok());
  EXPECT_FALSE(stream.Append("x").ok());
  EXPECT_FALSE(stream.Commit().ok());
}

}  // namespace
}  // namespace tw
