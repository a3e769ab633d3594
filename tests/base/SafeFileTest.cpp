/*
 * Tests the whole-file writer and readers on real temporary folders, with the file operations
 * replaced where a failure, a short read or a clash of names is needed. A save makes a new file
 * under a name of its own, keeps the old version as the backup if one is asked for, and renames
 * the new file over the target. ScopedFileOps puts a test's operations in use while it lives, and
 * FaultyFileOps records calls by name, so a good run's record tells which call to fail in the next
 * run. Checks cover bytes, permission bits and folder names, so leftovers show up as well.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>
#include <vector>

#include "base/FileOps.h"
#include "base/SafeFile.h"
#include "support/FaultyFileOps.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::FaultyFileOps;
using test::MakeOld;
using test::NamesIn;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Gives 0 for a file that cannot be looked at, so a missing file fails a comparison with the bits
// a test expects.
unsigned ModeOf(const fs::path& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A failed ASSERT leaves only this helper: the test is marked as failed but goes on from the call.
void SetMode(const fs::path& path, unsigned mode) { ASSERT_EQ(::chmod(path.c_str(), mode), 0); }

unsigned Umask() {
  // The mask belongs to the whole process and can only be read by setting one, so the old value
  // goes straight back.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

TEST(SafeFile, WritesANewFileWithNothingElseLeft) {
  TempDir dir;
  // The length is given because the text holds a zero byte: without the 13 the string would end
  // after the first 8 bytes, and the test would miss a writer that stops there.
  const std::string bytes("AC7\r\nD\r\n\x00\x1a\n\r\n", 13);
  EXPECT_EQ(WriteFileSafely(dir / "Smith.ac7", bytes).WriteResult(), wrDone);
  EXPECT_EQ(ReadBytes(dir / "Smith.ac7"), bytes);
  EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"Smith.ac7"});
  EXPECT_EQ(ModeOf(dir / "Smith.ac7"), 0666u & ~Umask());
}

TEST(SafeFile, KeepsThePreviousVersionAsTheBackup) {
  TempDir dir;
  const fs::path target = dir / "Smith.ac7", backup = dir / "Smith.acx";
  WriteBytes(backup, "oldest");
  WriteBytes(target, "first");
  // Only one earlier version is kept. After this save the backup holds "first" and "oldest" is
  // gone; after the next it holds "second".
  ASSERT_EQ(WriteFileSafely(target, "second", backup).WriteResult(), wrDone);
  EXPECT_EQ(ReadBytes(target), "second");
  EXPECT_EQ(ReadBytes(backup), "first");
  ASSERT_EQ(WriteFileSafely(target, "third", backup).WriteResult(), wrDone);
  EXPECT_EQ(ReadBytes(backup), "second");
  EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"Smith.ac7", "Smith.acx"}));
}

TEST(SafeFile, ANewTargetLeavesAnOlderBackupAlone) {
  TempDir dir;
  WriteBytes(dir / "Smith.acx", "unrelated backup");
  // With no old target there is nothing to keep, so the save must neither replace nor remove the
  // file under the backup's name.
  ASSERT_EQ(WriteFileSafely(dir / "Smith.ac7", "new", dir / "Smith.acx").WriteResult(), wrDone);
  EXPECT_EQ(ReadBytes(dir / "Smith.acx"), "unrelated backup");
}

TEST(SafeFile, ShortWritesStillWriteEverything) {
  TempDir dir;
  FaultyFileOps ops;
  // At most 3 bytes go out in one write, so 1000 bytes need at least 334 writes, and the writer
  // has to carry on from where each one stopped.
  ops.writeLimit = 3;
  ScopedFileOps scope(ops);
  const std::string bytes(1000, 'x');
  ASSERT_EQ(WriteFileSafely(dir / "a.pr7", bytes).WriteResult(), wrDone);
  EXPECT_EQ(ReadBytes(dir / "a.pr7"), bytes);
}

// The replaced file's bits stay, also when the backup is a copy; a private
// file is never opened up, and credentials are always private.
TEST(SafeFile, AReplacedFileKeepsItsPermissionBits) {
  struct Case {
    unsigned before;
    FileMode mode;
    bool linksImpossible;
    unsigned after;
  };
  // In the row with links impossible the backup is a new file, which must be given the old 0600
  // itself. In the last row the two files part: the target is narrowed to 0600, while the backup
  // keeps the old 0644.
  const Case cases[] = {
      {0600, FileMode::Normal, false, 0600}, {0640, FileMode::Normal, false, 0640},
      {0664, FileMode::Normal, false, 0664}, {0604, FileMode::Normal, false, 0604},
      {0600, FileMode::Normal, true, 0600},  {0644, FileMode::OwnerOnly, false, 0600},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const fs::path target = dir / "Smith.ac7", backup = dir / "Smith.acx";
    WriteBytes(target, "old");
    SetMode(target, c.before);
    FaultyFileOps ops;
    ops.linksImpossible = c.linksImpossible;
    ScopedFileOps scope(ops);
    ASSERT_TRUE(WriteFileSafely(target, "new", backup, c.mode).ok()) << std::oct << c.before;
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(ModeOf(target), c.after) << std::oct << c.before;
    EXPECT_EQ(ReadBytes(backup), "old");
    EXPECT_EQ(ModeOf(backup), c.before) << std::oct << c.before;
  }
}

TEST(SafeFile, AReplacedFileKeepsItsOwnerWhereTheSystemAllows) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root gives a file to another user";
  TempDir dir;
  const fs::path target = dir / "Smith.ac7";
  WriteBytes(target, "old");
  // An owner and group other than root's: a new file made by root would belong to user 0, so the
  // checks below fail if the writer does not hand it over.
  ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
  ASSERT_TRUE(WriteFileSafely(target, "new").ok());
  struct stat info;
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 65534u);
}

// docs/Smith.ac7 is a link; the real file lives in real/.
struct LinkedTree {
  // The paths are built from dir and from one another, so the members must stay in this order. The
  // constructor makes only the folders; a test then puts either a link or a plain file at
  // docs/Smith.ac7.
  TempDir dir;
  fs::path docs = dir / "docs";
  fs::path realFolder = dir / "real";
  fs::path link = docs / "Smith.ac7";
  fs::path backup = docs / "Smith.acx";
  fs::path real = realFolder / "Smith.ac7";

  LinkedTree() {
    fs::create_directories(docs);
    fs::create_directories(realFolder);
  }
};

TEST(SafeFile, ATargetReachedThroughALinkIsUpdatedAndTheLinkStaysALink) {
  struct Case {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so the tree comes as an
    // argument. The function may also create what the link needs, as the middle link does.
    fs::path (*linkTo)(const LinkedTree&);  // what docs/Smith.ac7 names
    bool realExists;
  };
  const Case cases[] = {
      {"absolute link", [](const LinkedTree& t) { return t.real; }, true},
      {"relative link", [](const LinkedTree&) { return fs::path("../real/Smith.ac7"); }, true},
      {"link to a link",
       [](const LinkedTree& t) {
         fs::create_symlink(t.real, t.dir / "middle.ac7");
         return t.dir / "middle.ac7";
       },
       true},
      {"link to a missing file", [](const LinkedTree& t) { return t.real; }, false},
      {"link with a long name",
       [](const LinkedTree& t) {
         fs::path longer = t.realFolder;
         // Each "/." adds two bytes and leads nowhere new, so the link's text grows by 600 bytes
         // and still names the same file. A writer that read links into a short buffer would cut
         // it.
         for (int i = 0; i < 300; ++i) longer /= ".";
         return longer / "Smith.ac7";
       },
       true},
  };
  for (const Case& c : cases) {
    LinkedTree tree;
    if (c.realExists) {
      // The 0600 differs from what a new file gets under a common mask, so the later check shows
      // that the bits were taken from the real file and not from the link.
      WriteBytes(tree.real, "old");
      SetMode(tree.real, 0600);
    }
    const fs::path linkTo = c.linkTo(tree);
    fs::create_symlink(linkTo, tree.link);
    ASSERT_TRUE(WriteFileSafely(tree.link, "new", tree.backup).ok()) << c.name;
    EXPECT_TRUE(fs::is_symlink(tree.link)) << c.name;
    // The link's text is compared as written, so a relative link must still be relative
    // afterwards.
    EXPECT_EQ(fs::read_symlink(tree.link), linkTo) << c.name;
    EXPECT_EQ(ReadBytes(tree.real), "new") << c.name;
    // The new file is put in place in the real file's folder, and nothing else may stay there; the
    // backup goes beside the link, in docs.
    EXPECT_EQ(NamesIn(tree.realFolder), std::set<std::string>{"Smith.ac7"}) << c.name;
    // A link to a missing file has no old version, so there are no bits or backup to check.
    if (c.realExists) {
      EXPECT_EQ(ModeOf(tree.real), 0600u) << c.name;
      EXPECT_EQ(ReadBytes(tree.backup), "old") << c.name;
      EXPECT_EQ(NamesIn(tree.docs), (std::set<std::string>{"Smith.ac7", "Smith.acx"})) << c.name;
    }
  }
}

// Refuses every change in one folder, as a read-only folder does even for
// root.
class ReadOnlyFolderOps : public FileOps {
 public:
  explicit ReadOnlyFolderOps(fs::path folder) : folder_(std::move(folder)) {}
  int CreateExclusive(const fs::path& path, unsigned mode, int& fd) override {
    return In(path) ? EACCES : FileOps::CreateExclusive(path, mode, fd);
  }
  int Link(const fs::path& existing, const fs::path& name) override {
    return In(name) ? EACCES : FileOps::Link(existing, name);
  }
  // A rename changes both folders, so it is refused when either end lies in the read-only one.
  int Rename(const fs::path& from, const fs::path& to) override {
    return In(from) || In(to) ? EACCES : FileOps::Rename(from, to);
  }
  int Remove(const fs::path& path) override { return In(path) ? EACCES : FileOps::Remove(path); }

 private:
  // Compares the paths as text, so it matches only when the writer spells the folder as the test
  // does.
  bool In(const fs::path& path) const { return path.parent_path() == folder_; }
  fs::path folder_;
};

TEST(SafeFile, ALinkWhoseRealFolderIsReadOnlyFailsWithTheReasonAndIsLeftAlone) {
  // The simulated round also runs as root, whom permission bits do not stop. The other round uses
  // a folder that really is read-only and so needs another user.
  for (const bool simulated : {true, false}) {
    if (!simulated && ::geteuid() == 0) continue;  // root writes read-only folders
    LinkedTree tree;
    WriteBytes(tree.real, "old");
    fs::create_symlink(tree.real, tree.link);
    WriteBytes(tree.backup, "older");
    ReadOnlyFolderOps readOnly(tree.realFolder);
    // Optional, so that the replaced operations are in use only in the simulated round and can be
    // ended before the checks.
    std::optional<ScopedFileOps> scope;
    if (simulated)
      scope.emplace(readOnly);
    else
      SetMode(tree.realFolder, 0555);
    const TStatus status = WriteFileSafely(tree.link, "new", tree.backup);
    scope.reset();
    // The folder must be writable again before the tree is cleared away, since files cannot be
    // removed from a folder without write permission.
    if (!simulated) SetMode(tree.realFolder, 0755);
    EXPECT_EQ(status.code(), StatusCode::PermissionDenied);
    EXPECT_EQ(status.Describe(), "creating the new file: permission denied");
    EXPECT_TRUE(fs::is_symlink(tree.link));
    EXPECT_EQ(fs::read_symlink(tree.link), tree.real);
    EXPECT_EQ(ReadBytes(tree.real), "old");
    // The backup still holds "older": a save that cannot create its new file must stop before it
    // moves any version along.
    EXPECT_EQ(ReadBytes(tree.backup), "older");
    EXPECT_EQ(NamesIn(tree.docs), (std::set<std::string>{"Smith.ac7", "Smith.acx"}));
    EXPECT_EQ(NamesIn(tree.realFolder), std::set<std::string>{"Smith.ac7"});
  }
}

// One file that this user may not write, as a file made read-only is for
// anyone but root.
class ReadOnlyFileOps : public FaultyFileOps {
 public:
  explicit ReadOnlyFileOps(fs::path file) : file_(std::move(file)) {}
  // The path compared is the one the writer asks about. In the linked rounds that has to be the
  // real file's path, because the test gives that one and not the link's.
  int CheckWritable(const fs::path& path) override {
    return path == file_ ? EACCES : FaultyFileOps::CheckWritable(path);
  }

 private:
  fs::path file_;
};

// Its folder would let the file be replaced, but the user marked the file
// itself read-only: nothing is written, whether the file is named directly
// or through a link.
TEST(SafeFile, ATargetTheUserMayNotWriteIsRefusedWithTheReasonAndNothingWritten) {
  for (const bool linked : {false, true}) {
    for (const bool simulated : {true, false}) {
      if (!simulated && ::geteuid() == 0) continue;  // root writes read-only files
      SCOPED_TRACE(std::string(linked ? "linked" : "direct") + (simulated ? ", simulated" : ""));
      LinkedTree tree;
      // Without a link, docs/Smith.ac7 is itself the file, so the same save call serves both
      // rounds.
      const fs::path real = linked ? tree.real : tree.link;
      WriteBytes(real, "old");
      if (linked) fs::create_symlink(tree.real, tree.link);
      WriteBytes(tree.backup, "older");
      // Set after the bytes are written, since a user other than root could not write them
      // afterwards. It is set in the simulated rounds too, so the check for 0444 below holds for
      // all of them.
      SetMode(real, 0444);
      const std::set<std::string> docsBefore = NamesIn(tree.docs);
      const std::set<std::string> realBefore = NamesIn(tree.realFolder);
      // An empty path matches no file the writer asks about, so in the real rounds the refusal
      // comes from the system and the 0444 bits.
      ReadOnlyFileOps ops(simulated ? real : fs::path());
      TStatus status;
      {
        ScopedFileOps scope(ops);
        status = WriteFileSafely(tree.link, "new", tree.backup);
      }
      EXPECT_EQ(status.code(), StatusCode::PermissionDenied);
      EXPECT_EQ(status.Describe(), "checking the file can be written: permission denied");
      // Stricter than comparing names: a new file that was created and then removed again would
      // also fail here.
      EXPECT_EQ(std::count(ops.calls.begin(), ops.calls.end(), "create"), 0);
      EXPECT_EQ(ReadBytes(real), "old");
      EXPECT_EQ(ModeOf(real), 0444u);
      EXPECT_EQ(ReadBytes(tree.backup), "older");
      EXPECT_EQ(NamesIn(tree.docs), docsBefore);
      EXPECT_EQ(NamesIn(tree.realFolder), realBefore);
      if (linked) {
        EXPECT_TRUE(fs::is_symlink(tree.link));
      }
    }
  }
}

TEST(SafeFile, TheSystemsCheckCountsAMissingFileAsWritable) {
  TempDir dir;
  WriteBytes(dir / "open.ba3", "x");
  WriteBytes(dir / "locked.ba3", "x");
  SetMode(dir / "locked.ba3", 0444);
  FileOps system;
  // The result is an error number, with 0 for writable. A missing file must give 0, or the check
  // made before each save would refuse to create new files.
  EXPECT_EQ(system.CheckWritable(dir / "missing.ba3"), 0);
  EXPECT_EQ(system.CheckWritable(dir / "open.ba3"), 0);
  EXPECT_EQ(system.CheckWritable(dir / "locked.ba3"), ::geteuid() == 0 ? 0 : EACCES);
}

// Puts a file of the user's under the first name the writer picks for each
// kind of new name, as if the user had a file of that name.
class NamesTakenOps : public FileOps {
 public:
  int CreateExclusive(const fs::path& path, unsigned mode, int& fd) override {
    // The file is put there just before the real call, which then finds the name in use and fails.
    // The writer has to try another name and leave this one alone.
    Take(path, createTaken_);
    return FileOps::CreateExclusive(path, mode, fd);
  }
  int Link(const fs::path& existing, const fs::path& name) override {
    Take(name, linkTaken_);
    return FileOps::Link(existing, name);
  }
  std::vector<fs::path> taken;

 private:
  void Take(const fs::path& path, bool& done) {
    // Only the first name of each kind is taken, so the writer's next try can succeed; taking each
    // one would leave it no free name.
    if (done) return;
    done = true;
    WriteBytes(path, "the user's");
    taken.push_back(path);
  }
  bool createTaken_ = false;
  bool linkTaken_ = false;
};

TEST(SafeFile, FilesOfTheUsersWithNamesLikeTheNewFilesAreNeverTouched) {
  TempDir dir;
  const fs::path target = dir / "Smith.ac7", backup = dir / "Smith.acx";
  // A name that a simpler writer might use for its temporary file.
  WriteBytes(dir / "Smith.ac7.tmp", "mine");
  WriteBytes(target, "old");
  WriteBytes(backup, "older");
  NamesTakenOps ops;
  {
    ScopedFileOps scope(ops);
    ASSERT_TRUE(WriteFileSafely(target, "new", backup).ok());
  }
  // One name was taken at a create and one at a link, which proves that both kinds of clash really
  // happened in this save.
  ASSERT_EQ(ops.taken.size(), 2u);
  std::set<std::string> expected{"Smith.ac7", "Smith.acx", "Smith.ac7.tmp"};
  for (const fs::path& path : ops.taken) {
    EXPECT_EQ(ReadBytes(path), "the user's");
    expected.insert(path.filename());
  }
  EXPECT_EQ(ReadBytes(dir / "Smith.ac7.tmp"), "mine");
  EXPECT_EQ(ReadBytes(target), "new");
  EXPECT_EQ(ReadBytes(backup), "old");
  EXPECT_EQ(NamesIn(dir.path()), expected);
}

TEST(SafeFile, ErrorsGiveTheWritersResultCodes) {
  struct Case {
    const char* call;
    int error;
    int result;
  };
  // Only ENOSPC and EDQUOT, no room left and quota used up, count as a full disc, whichever call
  // reports them; the other errors give wrCannotWrite.
  const Case cases[] = {
      {"create", EACCES, wrCannotWrite}, {"create", ENOSPC, wrDiscFull},
      {"write", EIO, wrCannotWrite},     {"write", ENOSPC, wrDiscFull},
      {"write", EDQUOT, wrDiscFull},     {"sync", EIO, wrCannotWrite},
      {"close", ENOSPC, wrDiscFull},     {"rename", EXDEV, wrCannotWrite},
  };
  for (const Case& c : cases) {
    TempDir dir;
    // The file exists before the good run as well as the failing one, so both make the same calls
    // up to the failure, and a position found in one fits the other.
    WriteBytes(dir / "Smith.ac7", "before");
    FaultyFileOps ops;
    ops.error = c.error;
    {
      // Find where the call comes in a good run, then fail it there.
      ScopedFileOps scope(ops);
      ASSERT_TRUE(WriteFileSafely(dir / "Smith.ac7", "before").ok());
    }
    auto at = std::find(ops.calls.begin(), ops.calls.end(), c.call);
    ASSERT_NE(at, ops.calls.end()) << c.call;
    // The first call of that name is the one to fail. The record is emptied so that positions
    // count from the start of the next save.
    ops.failFrom = static_cast<int>(at - ops.calls.begin());
    ops.calls.clear();
    ScopedFileOps scope(ops);
    EXPECT_EQ(WriteFileSafely(dir / "Smith.ac7", "after").WriteResult(), c.result)
        << c.call << " " << c.error;
    EXPECT_EQ(ReadBytes(dir / "Smith.ac7"), "before") << c.call;
    EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"Smith.ac7"}) << c.call;
  }
}

TEST(SafeFile, ADiscWithUnder2000BytesFreeIsFullBeforeAnythingIsCreated) {
  struct Case {
    std::uintmax_t free;
    int result;
  };
  // The limit itself is enough: 1999 bytes free is refused and 2000 is accepted, although the file
  // needs only one byte.
  for (const Case c : {Case{1999, wrDiscFull}, Case{0, wrDiscFull}, Case{2000, wrDone}}) {
    TempDir dir;
    FaultyFileOps ops;
    ops.freeSpace = c.free;
    ScopedFileOps scope(ops);
    EXPECT_EQ(WriteFileSafely(dir / "a.ba3", "x").WriteResult(), c.result) << c.free;
    EXPECT_EQ(fs::exists(dir / "a.ba3"), c.result == wrDone);
    // The comparison on the right counts as 1 or 0: one create for a save that goes through, none
    // for one refused for lack of room.
    EXPECT_EQ(std::count(ops.calls.begin(), ops.calls.end(), "create"), c.result == wrDone);
  }
}

// The files of one save: the target (a link into real/ when linked) with
// "previous" in it, mode 0640, and its backup with "older".
struct SaveScenario {
  const char* name;
  bool targetExists;
  bool backupExists;
  bool withBackup;
  bool linked;
  bool linksImpossible;
};

// The rows differ in what a save has to do: nothing to keep, an old version dropped, a first
// backup, a backup replaced, a real file in another folder, and a backup that cannot be made as a
// second name for the old file. The tests below run the saves from these rows, so a new row is
// covered by them too.
const SaveScenario kScenarios[] = {
    {"new file", false, false, false, false, false},
    {"replace without backup", true, false, false, false, false},
    {"first backup", true, false, true, false, false},
    {"rotate backup", true, true, true, false, false},
    {"only an older backup", false, true, true, false, false},
    {"through a link", true, true, true, true, false},
    {"backup by copy", true, true, true, false, true},
};

struct SaveRun {
  // Declared first, since target and real are set from it. Without a link both name
  // docs/Smith.ac7; with one, real is the file in the other folder.
  LinkedTree tree;
  fs::path target;
  fs::path real;
  std::set<std::string> docsBefore;
  std::set<std::string> realBefore;

  explicit SaveRun(const SaveScenario& s)
      : target(tree.link), real(s.linked ? tree.real : tree.link) {
    if (s.targetExists) {
      WriteBytes(real, "previous");
      SetMode(real, 0640);
    }
    if (s.linked) fs::create_symlink(tree.real, tree.link);
    if (s.backupExists) WriteBytes(tree.backup, "older");
    // Taken when the files are in place and before the save, so a failed save can be held to
    // exactly these names.
    docsBefore = NamesIn(tree.docs);
    realBefore = NamesIn(tree.realFolder);
  }

  TStatus Save(const SaveScenario& s, FaultyFileOps& ops) {
    ops.linksImpossible = s.linksImpossible;
    // The replaced operations end with the save, so later checks and clean-up work on the real
    // files. The caller owns ops and can read its calls afterwards.
    ScopedFileOps scope(ops);
    return WriteFileSafely(target, "new", s.withBackup ? tree.backup : fs::path());
  }
};

// The step a failing call belongs to: the file is found, and checked as
// one that may be written, before the first create; the new file is
// created, written and flushed up to its first close; after it come the
// backup and, in the last rename, putting the new file in place.
std::string StepOf(const std::vector<std::string>& calls, int failing) {
  // The list must come from a good run: after a failure a save takes another path, and the marks
  // looked for below might be missing or elsewhere.
  const std::string& call = calls[failing];
  const auto firstCreate = std::find(calls.begin(), calls.end(), "create") - calls.begin();
  if (failing < firstCreate)
    return call == "check-writable" ? "checking the file can be written" : "finding the file";
  // The first close ends the writing. In a list such as check-writable, create, write, sync,
  // close, link, rename, rename, it is at 4, so a failure at 4 is still "writing the new file",
  // and one at 5 is "making the backup".
  const auto firstClose = std::find(calls.begin(), calls.end(), "close") - calls.begin();
  if (failing <= firstClose) {
    if (call == "create") return "creating the new file";
    if (call == "sync") return "flushing the new file to the disc";
    return "writing the new file";
  }
  // Searching from the back finds the last rename, and the distance to rend less one turns it into
  // a position from the front. In a list of 8 calls that ends with a rename this gives 8 - 1 = 7.
  // An earlier rename belongs to the backup.
  const auto lastRename = calls.rend() - std::find(calls.rbegin(), calls.rend(), "rename") - 1;
  return failing == lastRename ? "putting the new file in place" : "making the backup";
}

// Calls whose failure costs only what the new file or the backup keeps of
// the old file's attributes, a leftover that only takes room, or the lock
// that keeps other runs' sweeps off the new file (taken, kept, and let go
// by a close once the file is in place).
bool Tolerated(const std::vector<std::string>& calls, int failing) {
  const std::string& call = calls[failing];
  // Marks the moment the new file is in place. A close before it may report bytes that never
  // reached the disc, so only a close after it may fail without harm.
  const auto lastRename = calls.rend() - std::find(calls.rbegin(), calls.rend(), "rename") - 1;
  return call == "stat" || call == "stat-open" || call == "chmod" || call == "chown" ||
         call == "remove" || call == "lock" || call == "dup" ||
         (call == "close" && failing > lastRename);
}

// Whatever single call fails, the save either fails, naming its step, with
// the target and the backup as they were and no new file left, or (for a
// call it can do without) succeeds.
TEST(SafeFile, AFailureAtAnyCallLosesNothingAndNamesTheStep) {
  for (const SaveScenario& s : kScenarios) {
    std::vector<std::string> goodCalls;
    {
      // This run goes through and gives the calls to fail. Its tree is dropped with the block, and
      // each failure below starts on a new one.
      SaveRun run(s);
      FaultyFileOps ops;
      ASSERT_TRUE(run.Save(s, ops).ok()) << s.name;
      goodCalls = ops.calls;
    }
    for (int failAt = 0; failAt < static_cast<int>(goodCalls.size()); ++failAt) {
      SaveRun run(s);
      FaultyFileOps ops;
      ops.failFrom = failAt;
      const TStatus status = run.Save(s, ops);
      const std::string failed = ops.calls[failAt];
      const std::string where =
          std::string(s.name) + ", failing call " + std::to_string(failAt) + " (" + failed + ")";
      if (status.ok()) {
        // This works in one direction: a save that succeeds must have lost a call it can do
        // without. A save that stops at such a call is also accepted, if it passes the checks for
        // a failed one.
        EXPECT_TRUE(Tolerated(goodCalls, failAt)) << where;
        EXPECT_EQ(ReadBytes(run.real), "new") << where;
        if (s.withBackup && s.targetExists) {
          EXPECT_EQ(ReadBytes(run.tree.backup), "previous") << where;
        }
        // When chmod is the call that failed, the new file may keep the bits it was created with.
        if (s.targetExists && failed != "chmod") {
          EXPECT_EQ(ModeOf(run.real), 0640u) << where;
        }
        continue;
      }
      // The step is worked out from the good run's list, which matches this run up to the failing
      // call.
      EXPECT_EQ(status.Step(), StepOf(goodCalls, failAt)) << where;
      // No error is chosen here, so this is the one the faulty operations give by default; it has
      // to reach the caller unchanged.
      EXPECT_EQ(status.SystemError(), EIO) << where;
      EXPECT_EQ(NamesIn(run.tree.docs), run.docsBefore) << where;
      EXPECT_EQ(NamesIn(run.tree.realFolder), run.realBefore) << where;
      if (s.targetExists) {
        EXPECT_EQ(ReadBytes(run.real), "previous") << where;
        EXPECT_EQ(ModeOf(run.real), 0640u) << where;
      }
      if (s.backupExists) {
        EXPECT_EQ(ReadBytes(run.tree.backup), "older") << where;
      }
      if (s.linked) {
        EXPECT_TRUE(fs::is_symlink(run.target)) << where;
      }
    }
  }
}

// A save that dies at any call (nothing after it reaches the disc) leaves
// the old or the new bytes under the target's name, and the previous
// version under the target's or the backup's name.
TEST(SafeFile, ASaveKilledAtAnyCallLeavesAFileUnderTheTargetsName) {
  for (const SaveScenario& s : kScenarios) {
    // Without both an old version and a backup, there is no previous version whose whereabouts
    // could be checked.
    if (!s.withBackup || !s.targetExists) continue;
    // There is no upper bound: the round in which the save ends before killAt is reached leaves
    // the loop at the bottom.
    for (int killAt = 0;; ++killAt) {
      SaveRun run(s);
      FaultyFileOps ops;
      ops.failFrom = killAt;
      // Each call from killAt on fails, the removals too, so the writer cannot clean up after
      // itself, just as a program that has died cannot.
      ops.failCount = -1;
      const TStatus status = run.Save(s, ops);
      const std::string where = std::string(s.name) + ", killed at call " + std::to_string(killAt);
      ASSERT_TRUE(fs::exists(run.target)) << where;
      const std::string now = ReadBytes(run.target);
      EXPECT_TRUE(now == "previous" || now == "new") << where;
      const bool backupHasIt =
          fs::exists(run.tree.backup) && ReadBytes(run.tree.backup) == "previous";
      // If the target already holds "new", the previous version must be in the backup; at no point
      // may it be under neither name.
      EXPECT_TRUE(now == "previous" || backupHasIt) << where;
      if (s.linked) {
        EXPECT_TRUE(fs::is_symlink(run.target)) << where;
      }
      // The next run removes what this one left, and nothing else.
      for (const fs::path& folder : {run.tree.docs, run.tree.realFolder})
        for (const std::string& name : NamesIn(folder)) MakeOld(folder / name);
      // All files in both folders were made old first, the target and the backup included, so age
      // alone must not get a file removed. The sweep uses the real operations, because the faulty
      // ones ended with Save.
      EXPECT_FALSE(RemoveStaleTemporaries(run.target, run.tree.backup)) << where;
      // Whether docs holds a backup depends on how far the save got: for "first backup" it is
      // missing at an early kill and there at a later one. So docs is only held to a set of
      // allowed names, while the real folder must match exactly.
      std::set<std::string> docsMayHold = run.docsBefore, realAfter = run.realBefore;
      docsMayHold.insert(run.target.filename().string());
      docsMayHold.insert(run.tree.backup.filename().string());
      if (s.linked) realAfter.insert(run.real.filename().string());
      const std::set<std::string> docsAfter = NamesIn(run.tree.docs);
      // std::includes needs both ranges sorted, which a std::set gives.
      EXPECT_TRUE(
          std::includes(docsMayHold.begin(), docsMayHold.end(), docsAfter.begin(), docsAfter.end()))
          << where;
      EXPECT_EQ(NamesIn(run.tree.realFolder), realAfter) << where;
      // In earlier rounds the call numbered killAt was reached and recorded, so the size was
      // larger. A save of 12 calls, for example, ends the loop at killAt 12, when nothing has
      // failed.
      if (killAt >= static_cast<int>(ops.calls.size())) {
        EXPECT_TRUE(status.ok()) << where;
        break;
      }
    }
  }
}

TEST(SafeFile, ReadsWholeFilesByteForByteWhateverTheReadsGive) {
  TempDir dir;
  std::string bytes(70000, 'a');
  // The length 6 keeps the zero byte in the string. Line ends, \x1a and \xff must all come back
  // unchanged, so the read may not treat the file as text.
  bytes += std::string("\r\n\n\x00\x1a\xff", 6);
  WriteBytes(dir / "big", bytes);
  WriteBytes(dir / "empty", "");
  // SIZE_MAX sets no limit. With 7 bytes at a time the 70006 bytes take 10001 reads, so a short
  // read must not be taken for the end of the file.
  for (const std::size_t readLimit : {SIZE_MAX, std::size_t{4096}, std::size_t{7}}) {
    FaultyFileOps ops;
    ops.readLimit = readLimit;
    ScopedFileOps scope(ops);
    // Old content shows that the read replaces the string; for the empty file it still holds the
    // big one's bytes.
    std::string read = "stale";
    ASSERT_TRUE(ReadWholeFile(dir / "big", read).ok()) << readLimit;
    EXPECT_TRUE(read == bytes) << readLimit;
    EXPECT_TRUE(ReadWholeFile(dir / "empty", read).ok());
    EXPECT_EQ(read, "");
  }
}

// A size that is out of date when the file is read (or 0, as the system's
// own files say) is only a first guess.
class StaleSizeOps : public FileOps {
 public:
  explicit StaleSizeOps(std::uintmax_t size) : size_(size) {}
  int OpenForReading(const fs::path& path, int& fd, FileInfo* info) override {
    const int error = FileOps::OpenForReading(path, fd, info);
    // The file is really opened first and only the reported size is changed. A caller that does
    // not want the details passes no info.
    if (info) info->size = size_;
    return error;
  }

 private:
  std::uintmax_t size_;
};

TEST(SafeFile, ReadsAFileWhoseSizeChangedSinceItWasLookedAt) {
  TempDir dir;
  const std::string bytes(300000, 'q');
  WriteBytes(dir / "file", bytes);
  // A size too small, such as 0 or 299999, must not end the read early, and one too large, such as
  // 300001, must not leave extra bytes at the end. All must give 300000.
  for (const std::uintmax_t size : {0u, 1u, 1000u, 299999u, 300001u, 5000000u}) {
    StaleSizeOps ops(size);
    ScopedFileOps scope(ops);
    std::string read;
    ASSERT_TRUE(ReadWholeFile(dir / "file", read).ok()) << size;
    EXPECT_EQ(read.size(), bytes.size()) << size;
    EXPECT_TRUE(read == bytes) << size;
  }
  std::string status;
  // The system reports size 0 for this file although it has content, so it tests the same rule
  // without replaced operations.
  ASSERT_TRUE(ReadWholeFile("/proc/self/status", status).ok());
  EXPECT_NE(status.find("Name:"), std::string::npos);
}

TEST(SafeFile, AFailedReadGivesItsReasonAndNoBytes) {
  TempDir dir;
  WriteBytes(dir / "file", std::string(100000, 'b'));
  fs::create_directory(dir / "folder");
  struct Case {
    const char* name;
    fs::path path;
    int failAt;  // the failing call, -1 for none
    int error;
    StatusCode code;
    const char* text;
  };
  // The positions follow from 100000 bytes read at most 60000 at a time: call 0 opens, 1 gives
  // 60000 bytes, 2 gives 40000, 3 finds the end and 4 closes.
  const Case cases[] = {
      {"missing", dir / "missing", -1, 0, StatusCode::NotFound, "no such file or folder"},
      {"folder", dir / "folder", -1, 0, StatusCode::IsFolder, "it is a folder, not a file"},
      {"unreadable", dir / "file", 0, EACCES, StatusCode::PermissionDenied, "permission denied"},
      {"first read", dir / "file", 1, EIO, StatusCode::IoError,
       "the disc could not be read or written (input/output error)"},
      {"second read", dir / "file", 2, EIO, StatusCode::IoError,
       "the disc could not be read or written (input/output error)"},
      {"close", dir / "file", 4, EIO, StatusCode::IoError,
       "the disc could not be read or written (input/output error)"},
  };
  for (const Case& c : cases) {
    FaultyFileOps ops;
    ops.failFrom = c.failAt;
    ops.error = c.error;
    ops.readLimit = 60000;
    ScopedFileOps scope(ops);
    std::string read = "stale";
    const TStatus status = ReadWholeFile(c.path, read);
    EXPECT_EQ(status.code(), c.code) << c.name;
    EXPECT_EQ(status.Text(), c.text) << c.name;
    // Nothing is handed over after a failure, even when 60000 bytes had already arrived, as for
    // "second read", or the whole file, as for "close".
    EXPECT_EQ(read, "") << c.name;
  }
}

TEST(SafeFile, AFileWithoutReadPermissionIsRefusedWithThatReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempDir dir;
  WriteBytes(dir / "file", "secret");
  SetMode(dir / "file", 0);
  std::string read;
  EXPECT_EQ(ReadWholeFile(dir / "file", read).code(), StatusCode::PermissionDenied);
}

TEST(SafeFile, ReadsTheStartOfAFile) {
  TempDir dir;
  WriteBytes(dir / "file", "0123456789");
  // The file has 10 bytes. A limit of 0 gives an empty string, 10 gives the whole file, and 64
  // also gives the whole file and is no error.
  for (const std::size_t limit : {0u, 4u, 10u, 64u}) {
    std::string read;
    ASSERT_TRUE(ReadFileStart(dir / "file", limit, read).ok());
    EXPECT_EQ(read, std::string("0123456789").substr(0, limit));
  }
}

// Short reads that count the bytes they give.
class CountedReads : public FaultyFileOps {
 public:
  int Read(int fd, char* data, std::size_t size, std::size_t& done) override {
    const int error = FaultyFileOps::Read(fd, data, size, done);
    // Added after the base class has shortened the read, so it counts the bytes given and not
    // those asked for.
    bytesRead += done;
    return error;
  }
  std::size_t bytesRead = 0;
};

// The check sees the file's first bytes, however few each read gives,
// before the rest is read from the same opening of the file; one that
// refuses stops the read there with its own status.
TEST(SafeFile, AWholeReadCheckedByItsFirstBytesStopsWhereTheCheckRefuses) {
  TempDir dir;
  std::string big(70000, 'a');
  // Six characters replace six, so the length stays 70000.
  big.replace(0, 6, "HEAD\r\n");
  WriteBytes(dir / "big", big);
  WriteBytes(dir / "short", "HEAD");
  const TStatus refusal = TStatus::Of(StatusCode::WrongKind, "not wanted");
  const struct {
    const char* file;
    std::string whole;
    bool wanted;
    std::size_t readLimit;
  } cases[] = {
      {"big", big, true, SIZE_MAX},      {"big", big, true, 7},       {"big", big, false, SIZE_MAX},
      {"short", "HEAD", true, SIZE_MAX}, {"short", "HEAD", false, 3},
  };
  for (const auto& c : cases) {
    const std::string where = std::string(c.file) + (c.wanted ? " wanted" : " refused") +
                              ", reads of " + std::to_string(c.readLimit);
    CountedReads ops;
    ops.readLimit = c.readLimit;
    ScopedFileOps scope(ops);
    std::string seen, read = "stale";
    const TStatus status = ReadWholeFileChecked(
        dir / c.file, 4096,
        [&](std::string_view head) {
          // Copied into a string of its own, since the view may not be valid once the check
          // returns.
          seen = head;
          return c.wanted ? TStatus::Ok() : refusal;
        },
        read);
    // The check gets the first 4096 bytes or, for the short file, all 4. With 7 bytes a read, 586
    // reads have to be gathered before it is called.
    EXPECT_EQ(seen, c.whole.substr(0, 4096)) << where;
    EXPECT_EQ(status.code(), c.wanted ? StatusCode::Ok : StatusCode::WrongKind) << where;
    // After a refusal the string is empty: it holds neither the old "stale" nor the first bytes
    // already read.
    EXPECT_TRUE(read == (c.wanted ? c.whole : "")) << where;
    // A second opening could reach another file put under the name in between, and the check would
    // then have passed the wrong one.
    EXPECT_EQ(std::count(ops.calls.begin(), ops.calls.end(), "open"), 1) << where;
    // More than 4096 would mean that the reader went on into the rest before it asked the check.
    if (!c.wanted) EXPECT_LE(ops.bytesRead, 4096u) << where;
  }
}

TEST(SafeFile, AFileOpenedForReadingIsReadOnlyAndWaitsAsUsual) {
  // Opened without waiting, so that a pipe cannot hold the program, the
  // file must then read as any other: no status flag is left set.
  TempDir dir;
  WriteBytes(dir / "file", "bytes");
  // A folder can be opened for reading as well, so the open gives no error for it here.
  for (const fs::path& path : {dir / "file", dir.path()}) {
    int fd = -1;
    ASSERT_EQ(Files().OpenForReading(path, fd), 0) << path;
    const int flags = ::fcntl(fd, F_GETFL);
    // The access mode is a value and not a single bit, so it must be masked out and compared;
    // O_RDONLY is 0 on common systems and could not be tested with an and.
    EXPECT_EQ(flags & O_ACCMODE, O_RDONLY) << path;
    EXPECT_EQ(flags & (O_NONBLOCK | O_APPEND), 0) << path;
    EXPECT_EQ(Files().Close(fd), 0) << path;
  }
}

// Records the name of every new file and second name the writer makes.
class NewNamesOps : public FileOps {
 public:
  int CreateExclusive(const fs::path& path, unsigned mode, int& fd) override {
    // Noted before the call is made, so names that are then refused are recorded too.
    names.push_back(path.filename());
    return FileOps::CreateExclusive(path, mode, fd);
  }
  int Link(const fs::path& existing, const fs::path& name) override {
    names.push_back(name.filename());
    return FileOps::Link(existing, name);
  }
  std::vector<std::string> names;
};

// A new name adds the writer's mark and 13 bytes to the file's, 18 in
// all, and a folder holds names of at most 255 bytes.
TEST(SafeFile, NamesUpToTheLongestAFolderHoldsSaveInPlaceWithTheirBackups) {
  // With 18 bytes added, 237 is the longest name that still fits whole: 237 + 18 = 255. At 238 one
  // byte has to go, and at 255 there are 18 to drop. In the last case a cut at 237 bytes would
  // keep the first byte of the two-byte letter, so the whole letter must go.
  const std::string cases[] = {
      std::string(233, 'n'),               // 237 bytes with the extension
      std::string(234, 'n'),               // 238
      std::string(251, 'n'),               // 255, the longest
      std::string(236, 'n') + "\xc3\xa9",  // an "é" across the cut
  };
  for (const std::string& stem : cases) {
    TempDir dir;
    const fs::path target = dir / (stem + ".ac7"), backup = dir / (stem + ".acx");
    WriteBytes(target, "old");
    WriteBytes(backup, "older");
    NewNamesOps ops;
    TStatus status;
    {
      ScopedFileOps scope(ops);
      status = WriteFileSafely(target, "new", backup);
    }
    const std::string where = std::to_string(stem.size() + 4) + " bytes";
    EXPECT_TRUE(status.ok()) << where << ": " << status.Describe();
    EXPECT_EQ(ReadBytes(target), "new") << where;
    EXPECT_EQ(ReadBytes(backup), "old") << where;
    EXPECT_EQ(NamesIn(dir.path()),
              (std::set<std::string>{target.filename().string(), backup.filename().string()}))
        << where;
    ASSERT_FALSE(ops.names.empty()) << where;
    for (const std::string& name : ops.names) {
      EXPECT_LE(name.size(), 255u) << where;
      // rfind with position 0 tests whether the name starts with this text. 236 bytes of the stem
      // is as far as all the cases go without a cut letter; shorter stems are compared whole.
      EXPECT_EQ(name.rfind(".tw6-" + stem.substr(0, 236), 0), 0u) << where;
      EXPECT_EQ(name.find('\xc3'), std::string::npos) << where << ": a letter cut in two";
    }
  }
}

TEST(SafeFile, CanWriteFolderProbesWithoutTouchingTheUsersFiles) {
  TempDir dir;
  // A file of the user's under a name that a probe might pick: it must be neither overwritten nor
  // removed.
  WriteBytes(dir / "savetest.tmp", "mine");
  EXPECT_TRUE(CanWriteFolder(dir.path()));
  EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"savetest.tmp"});
  EXPECT_EQ(ReadBytes(dir / "savetest.tmp"), "mine");
  EXPECT_FALSE(CanWriteFolder(dir / "missing"));
  EXPECT_FALSE(CanWriteFolder(""));
  FaultyFileOps ops;
  // The folder does exist and could be written, so the refusal comes only from the first file
  // operation failing, as on a read-only file system.
  ops.failFrom = 0;
  ops.error = EROFS;
  ScopedFileOps scope(ops);
  EXPECT_FALSE(CanWriteFolder(dir.path()));
}

}  // namespace
}  // namespace tw
