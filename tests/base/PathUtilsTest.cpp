/*
 * Checks path handling on a Unix-style file system: joining and splitting path texts, finding a
 * file without regard to case, making and deleting files and folders, and telling drives and user
 * folders apart. Text functions are compared directly, while those that touch the disk work in a
 * fresh temporary folder per test. The last test changes process environment variables, so it
 * saves HOME first and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/PathUtils.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// The separator is a forward slash despite the function names. The root keeps its slash when
// stripped, and empty text stays empty, since adding a slash would turn it into the root.
TEST(PathUtils, PathTexts) {
  EXPECT_EQ(AddBackslash("/home/ann"), "/home/ann/");
  EXPECT_EQ(AddBackslash("/home/ann/"), "/home/ann/");
  EXPECT_EQ(AddBackslash("/"), "/");
  EXPECT_EQ(AddBackslash(""), "");
  EXPECT_EQ(StripBackslash("/home/ann/"), "/home/ann");
  EXPECT_EQ(StripBackslash("/"), "/");
  EXPECT_EQ(DriveRoot("/home/ann"), "/");
  EXPECT_EQ(DriveRoot("ann/x"), "");
  EXPECT_EQ(PathAfterDrive("/home/ann"), "home/ann");
  EXPECT_EQ(NormalisePathCase("/HOME/ANN/SHARES.AC7"), "/HOME/ANN/SHARES.AC7");
}

TEST(FindFileInFolder, IgnoresCaseAndGivesTheFolderSpelling) {
  test::TempDir dir;
  test::WriteBytes(dir / "Smith.AC7", "");
  test::WriteBytes(dir / "jones.ac7", "");
  // These two names differ just in case, so the file system must keep them apart. The lookup for
  // "Jones.ac7" must then prefer the exact spelling.
  test::WriteBytes(dir / "Jones.ac7", "");
  EXPECT_EQ(FindFileInFolder(dir.path(), "smith.ac7"), "Smith.AC7");
  EXPECT_EQ(FindFileInFolder(dir.path(), "Jones.ac7"), "Jones.ac7");
  EXPECT_EQ(FindFileInFolder(dir.path(), "brown.ac7"), std::nullopt);
  // Only names in the folder itself: a typed path never reaches elsewhere.
  fs::create_directory(dir / "sub");
  test::WriteBytes(dir / "sub" / "x.ac7", "");
  // The file does exist one level up, so the empty result comes from the lookup refusing the path.
  EXPECT_EQ(FindFileInFolder(dir / "sub", "../Smith.AC7"), std::nullopt);
  EXPECT_EQ(FindFileInFolder(dir.path(), "sub/x.ac7"), std::nullopt);
}

TEST(FindFileInFolder, LettersBeyondAsciiMatchWithoutRegardToCase) {
  test::TempDir dir;
  test::WriteBytes(dir / "CAFÉ.ba3", "");
  test::WriteBytes(dir / "日本.ba3", "");
  // É takes two bytes in UTF-8, so folding only ASCII letters would miss this match.
  EXPECT_EQ(FindFileInFolder(dir.path(), "café.ba3"), "CAFÉ.ba3");
  EXPECT_EQ(FindFileInFolder(dir.path(), "日本.ba3"), "日本.ba3");
  // Names without a single-byte form are found only as they are spelt.
  EXPECT_EQ(FindFileInFolder(dir.path(), "中国.ba3"), std::nullopt);
}

// Just the last extension goes, so "a.b.ac7" gives "a.b", and a leading dot does not start one.
TEST(PathUtils, FileNameNoExt) {
  struct Case {
    const char* path;
    const char* name;
  };
  const Case cases[] = {
      {"/home/ann/Shares.ac7", "Shares"},
      {"Shares.ac7", "Shares"},
      {"Shares", "Shares"},  // no extension: the whole name, never empty
      {"a.b.ac7", "a.b"},
      {"/x/Prices.html", "Prices"},
      {"/x/.hidden", ".hidden"},
      {"/x/", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FileNameNoExt(c.path), c.name) << c.path;
}

TEST(PathUtils, Folders) {
  test::TempDir dir;
  const std::string deep = (dir / "a/b/c").string();
  EXPECT_FALSE(FolderExists(deep));
  // Three missing levels are made in one call, and the trailing slash must not matter.
  ForceFolders(deep + "/");
  EXPECT_TRUE(FolderExists(deep));
  EXPECT_TRUE(FolderExists(deep + "/"));
  EXPECT_FALSE(FolderExists(""));

  EXPECT_TRUE(MakeFolder((dir / "one").string()));
  EXPECT_FALSE(MakeFolder((dir / "one").string()));        // exists already
  EXPECT_FALSE(MakeFolder((dir / "no/such/x").string()));  // one level only

  test::WriteBytes(dir / "file", "x");
  EXPECT_FALSE(FolderExists((dir / "file").string()));
}

TEST(PathUtils, ForceDeleteFile) {
  test::TempDir dir;
  const fs::path file = dir / "locked.ac7";
  test::WriteBytes(file, "x");
  // On POSIX systems, removing a file depends on the rights of its folder, not on the file's own
  // mode.
  fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);
  EXPECT_TRUE(ForceDeleteFile(file.string()));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(ForceDeleteFile(file.string()));
}

TEST(PathUtils, IsDiskFull) {
  test::TempDir dir;
  // The file is never created: a path that does not exist yet is judged by its folder.
  EXPECT_FALSE(IsDiskFull((dir / "new.ac7").string()));
  EXPECT_FALSE(IsDiskFull(dir.path().string()));
  EXPECT_FALSE(IsDiskFull(""));
  // A folder whose space cannot be read counts as full.
  EXPECT_TRUE(IsDiskFull((dir / "missing/new.ac7").string()));
}

TEST(PathUtils, Drives) {
  EXPECT_FALSE(IsRemovableDrive("/home/ann/x"));
  EXPECT_TRUE(IsFixedDrive("/home/ann/x"));
  EXPECT_FALSE(IsFixedDrive(""));
  EXPECT_FALSE(IsMissingDrive("/home/ann/x"));
  EXPECT_FALSE(IsMissingDrive(""));
  // Nothing is expected at this path, so it must be recognised as removable from its text alone,
  // and then as missing.
  const char* absent = "/media/no-such-user-tw6/STICK/Shares";
  EXPECT_TRUE(IsRemovableDrive(absent));
  EXPECT_FALSE(IsFixedDrive(absent));
  EXPECT_TRUE(IsMissingDrive(absent));
  EXPECT_TRUE(IsMissingDrive("/run/media/no-such-user-tw6/STICK"));
}

TEST(PathUtils, UserFolders) {
  const char* savedHome = std::getenv("HOME");
  // The value is copied because later setenv and unsetenv calls may invalidate the pointer from
  // getenv.
  const std::string home = savedHome ? savedHome : "";
  setenv("HOME", "/home/ann", 1);
  // Both variables may be set in the tester's session and would take the place of the defaults
  // under HOME.
  unsetenv("XDG_DOCUMENTS_DIR");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(GetDocumentsFolder(), "/home/ann/Documents");
  EXPECT_EQ(WindowsAppDataLocalPath(), "/home/ann/.local/share");
  setenv("XDG_DOCUMENTS_DIR", "/data/docs", 1);
  EXPECT_EQ(GetDocumentsFolder(), "/data/docs");
  unsetenv("XDG_DOCUMENTS_DIR");
  unsetenv("HOME");
  // Without HOME the result is empty, not "/Documents" at the root.
  EXPECT_EQ(GetDocumentsFolder(), "");
  // The checks above use EXPECT, which carries on after a failure, so this line is still reached.
  if (savedHome) setenv("HOME", home.c_str(), 1);
}

}  // namespace
}  // namespace tw
