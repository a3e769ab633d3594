#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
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

// A file of this run. Its time is set, not left to the write: the disc's
// clock moves in coarse steps, so a file written in a run's first instant
// may carry a time from before the run began.
void WriteNew(const fs::path& path, const std::string& bytes) {
  WriteBytes(path, bytes);
  fs::last_write_time(path, fs::file_time_type::clock::now());
}

// What a stopped save leaves carries the writer's mark and a name the
// writer made for that file, and was last changed before this run;
// anything else stays, names of the user's that look alike and the
// unmarked names earlier versions made included.
TEST(StaleTemporaries, TemporariesThatStoppedRunsLeftAreRemovedAndNothingElse) {
  TempDir dir;
  const fs::path target = dir / "Smith.ac7", backup = dir / "Smith.acx";
  const std::string longStem(251, 'n');
  const fs::path longTarget = dir / (longStem + ".ac7");
  for (const fs::path& file : {target, backup, longTarget}) WriteBytes(file, "the user's");
  const std::vector<std::string> stale = {
      ".tw6-Smith.ac7.k3x9q0ab.tmp", ".tw6-Smith.acx.00000000.tmp", ".tw6-write-test.zzzzzzzz.tmp",
      ".tw6-" + longStem.substr(0, 237) + ".q1w2e3r4.tmp"};
  const std::set<std::string> others = {
      "Smith.ac7.k3x9q0ab.tmp",       "Smith.acx.00000000.tmp",      "tw6-Smith.ac7.k3x9q0ab.tmp",
      ".tw6Smith.ac7.k3x9q0ab.tmp",   ".TW6-Smith.ac7.k3x9q0ab.tmp", ".tw6-Smith.ac7.tmp",
      ".tw6-Smith.ac7.K3X9Q0AB.tmp",  ".tw6-Smith.ac7.k3x9q0a.tmp",  ".tw6-Smith.ac7.k3x9q0abc.tmp",
      ".tw6-Smith.ac7.k3x9q0ab.tmp~", ".tw6-Smith.ac7-k3x9q0ab.tmp", ".tw6-smith.ac7.k3x9q0ab.tmp",
      ".tw6-Jones.ac7.k3x9q0ab.tmp",  ".tw6-Smith.ac.k3x9q0ab.tmp"};
  for (const std::string& name : stale) WriteBytes(dir / name, "left");
  for (const std::string& name : others) WriteBytes(dir / name, "the user's");
  fs::create_directory(dir / ".tw6-Smith.ac7.dddddddd.tmp");
  for (const std::string& name : NamesIn(dir.path())) MakeOld(dir / name);
  WriteNew(dir / ".tw6-Smith.ac7.abcdefgh.tmp", "a save of this run");

  EXPECT_FALSE(RemoveStaleTemporaries(target, backup));
  EXPECT_FALSE(RemoveStaleTemporaries(longTarget));
  std::set<std::string> expected = others;
  for (const fs::path& file : {target, backup, longTarget}) expected.insert(file.filename());
  expected.insert({".tw6-Smith.ac7.dddddddd.tmp", ".tw6-Smith.ac7.abcdefgh.tmp"});
  EXPECT_EQ(NamesIn(dir.path()), expected);
}

// A save through a link writes beside the file the link leads to, in the
// link's folder or another, so what a stopped save left there goes; names
// made from the link's own name are no save's and stay.
TEST(StaleTemporaries, ALinksSweepIsThatOfTheFileItLeadsTo) {
  for (const bool apart : {false, true}) {
    TempDir dir;
    const fs::path realFolder = apart ? dir / "real" : dir.path();
    fs::create_directories(realFolder);
    const fs::path real = realFolder / "Smith.ac7", link = dir / "Linked.ac7";
    WriteBytes(real, "the user's");
    fs::create_symlink(real, link);
    const fs::path left = realFolder / ".tw6-Smith.ac7.k3x9q0ab.tmp";
    const fs::path linkNamed = dir / ".tw6-Linked.ac7.k3x9q0ab.tmp";
    WriteBytes(left, "left");
    WriteBytes(linkNamed, "the user's");
    MakeOld(left);
    MakeOld(linkNamed);

    EXPECT_FALSE(RemoveStaleTemporaries(link)) << apart;
    EXPECT_FALSE(fs::exists(left)) << apart;
    EXPECT_TRUE(fs::exists(linkNamed)) << apart;
    EXPECT_EQ(ReadBytes(real), "the user's") << apart;
  }
}

// A folder's sweep takes what any stopped save of the writer's left there,
// whatever file it was for; the user's files that look like temporaries
// (a download source's folder is often a general one), a save of this run
// and what lies in a folder below stay.
TEST(StaleTemporaries, AFolderLosesEveryTemporaryThatStoppedRunsLeftAndNothingElse) {
  TempDir dir;
  const std::vector<std::string> stale = {
      ".tw6-Big.ac7.k3x9q0ab.tmp", ".tw6-download.log.00000000.tmp",
      ".tw6-15122026.csv.zzzzzzzz.tmp", ".tw6-write-test.a1b2c3d4.tmp", ".tw6-x.q1w2e3r4.tmp"};
  const std::set<std::string> others = {"notes.20240101.tmp",         "Big.ac7",
                                        "Big.ac7.k3x9q0ab.tmp",       ".k3x9q0ab.tmp",
                                        ".tw6-.k3x9q0ab.tmp",         "tw6-Big.ac7.k3x9q0ab.tmp",
                                        ".tw6-Big.ac7.K3X9Q0AB.tmp",  ".tw6-Big.ac7.k3x9q0a.tmp",
                                        ".tw6-Big.ac7.tmp",           ".tw6-Big.ac7.k3x9q0abc.tmp",
                                        ".tw6-Big.ac7.k3x9q0ab.tmp~", ".tw6-Big.ac7-k3x9q0ab.tmp",
                                        ".tw6-Big.ac7.k3x9q0ab",      ".tw6-Big.ac7.k3x9-0ab.tmp"};
  for (const std::string& name : stale) WriteBytes(dir / name, "left");
  for (const std::string& name : others) WriteBytes(dir / name, "the user's");
  fs::create_directory(dir / ".tw6-Orva.dddddddd.tmp");
  fs::create_directory(dir / "sub");
  WriteBytes(dir / "sub" / ".tw6-Big.ac7.k3x9q0ab.tmp", "another folder's");
  for (const std::string& name : NamesIn(dir.path())) MakeOld(dir / name);
  MakeOld(dir / "sub" / ".tw6-Big.ac7.k3x9q0ab.tmp");
  WriteNew(dir / ".tw6-Big.ac7.abcdefgh.tmp", "a save of this run");

  EXPECT_FALSE(RemoveStaleTemporariesIn(dir.path()));
  std::set<std::string> expected = others;
  expected.insert({".tw6-Orva.dddddddd.tmp", "sub", ".tw6-Big.ac7.abcdefgh.tmp"});
  EXPECT_EQ(NamesIn(dir.path()), expected);
  EXPECT_EQ(NamesIn(dir / "sub"), std::set<std::string>{".tw6-Big.ac7.k3x9q0ab.tmp"});
  for (const std::string& name : others) EXPECT_EQ(ReadBytes(dir / name), "the user's") << name;
}

// A sweep meets a left file it cannot open or remove. One that went
// meanwhile (another run's sweep took it) or is no file to open is no
// failure; any other reason names the file.
class SweepRefused : public FileOps {
 public:
  SweepRefused(int openError, int removeError) : openError_(openError), removeError_(removeError) {}
  int OpenForReading(const fs::path& path, int& fd, FileInfo* info) override {
    return openError_ ? openError_ : FileOps::OpenForReading(path, fd, info);
  }
  int Remove(const fs::path& path) override {
    return removeError_ ? removeError_ : FileOps::Remove(path);
  }

 private:
  int openError_, removeError_;
};

TEST(StaleTemporaries, ATemporaryThatCannotBeRemovedIsNamedWithItsReason) {
  const struct {
    int openError, removeError;
    std::optional<int> kept;
  } cases[] = {
      {0, EACCES, EACCES},       {EACCES, 0, EACCES},      {0, ENOENT, std::nullopt},
      {ENOENT, 0, std::nullopt}, {ENXIO, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const fs::path left = dir / ".tw6-Smith.ac7.k3x9q0ab.tmp";
    WriteBytes(left, "left");
    MakeOld(left);
    SweepRefused ops(c.openError, c.removeError);
    ScopedFileOps scope(ops);
    for (const std::optional<TKeptTemporary>& kept :
         {RemoveStaleTemporaries(dir / "Smith.ac7"), RemoveStaleTemporariesIn(dir.path())}) {
      ASSERT_EQ(kept.has_value(), c.kept.has_value()) << c.openError << " " << c.removeError;
      if (!kept) continue;
      EXPECT_EQ(kept->path, left);
      EXPECT_EQ(kept->status.SystemError(), *c.kept);
    }
  }
}

// Another run's sweep while a download is still coming in: the download
// began before that run, so its new file is as old as a left one.
TEST(StaleTemporaries, ADownloadStillComingInKeepsItsNewFile) {
  TempDir dir;
  const fs::path target = dir / "prices.csv";
  WriteBytes(target, "old");
  TSafeFileStream stream;
  ASSERT_TRUE(stream.Open(target).ok());
  ASSERT_TRUE(stream.Append("new ").ok());
  MakeOld(stream.StagingPath());

  EXPECT_FALSE(RemoveStaleTemporariesIn(dir.path()));
  EXPECT_FALSE(RemoveStaleTemporaries(target));
  EXPECT_TRUE(fs::exists(stream.StagingPath()));
  ASSERT_TRUE(stream.Append("bytes").ok());
  ASSERT_TRUE(stream.Commit().ok());
  EXPECT_EQ(ReadBytes(target), "new bytes");
}

// Sweeps the folder, as another run's start would, just before a new file
// goes in place: after the close that checked its bytes, the file made as
// old as one a stopped run left.
class SweepBeforePutInPlace : public FileOps {
 public:
  explicit SweepBeforePutInPlace(fs::path target) : target_(std::move(target)) {}
  int Rename(const fs::path& from, const fs::path& to) override {
    if (to == target_) {
      MakeOld(from);
      (void)RemoveStaleTemporariesIn(from.parent_path());
      ++sweeps;
    }
    return FileOps::Rename(from, to);
  }
  int sweeps = 0;

 private:
  fs::path target_;
};

// A save of another run, in each way the writer ends one, is never robbed
// of its new file.
TEST(StaleTemporaries, ASaveOfAnotherRunKeepsItsNewFileToTheEnd) {
  struct Case {
    const char* name;
    std::function<TStatus(const fs::path& target, const fs::path& backup)> save;
  };
  const Case cases[] = {
      {"replaced", [](const fs::path& t, const fs::path&) { return WriteFileSafely(t, "new"); }},
      {"replaced with a backup",
       [](const fs::path& t, const fs::path& b) { return WriteFileSafely(t, "new", b); }},
      {"received in pieces",
       [](const fs::path& t, const fs::path&) {
         TSafeFileStream stream;
         TStatus status = stream.Open(t);
         if (status.ok()) status = stream.Append("new");
         return status.ok() ? stream.Commit() : status;
       }},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const fs::path target = dir / "Smith.ac7", backup = dir / "Smith.acx";
    WriteBytes(target, "previous");
    WriteBytes(backup, "older");
    SweepBeforePutInPlace ops(target);
    TStatus status;
    {
      ScopedFileOps scope(ops);
      status = c.save(target, backup);
    }
    EXPECT_EQ(ops.sweeps, 1) << c.name;
    EXPECT_TRUE(status.ok()) << c.name << ": " << status.Describe();
    EXPECT_EQ(ReadBytes(target), "new") << c.name;
    EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"Smith.ac7", "Smith.acx"})) << c.name;
  }
}

// The start of another run, begun after every temporary now in the
// folders was made, so that its sweep takes each one no save holds.
void SweepOfARunBegunNow(const std::vector<fs::path>& folders) {
  FileOps real;
  ScopedFileOps scope(real);
  for (const fs::path& folder : folders) {
    for (const std::string& name : NamesIn(folder))
      if (FileOfTemporary(name)) MakeOld(folder / name);
    (void)RemoveStaleTemporariesIn(folder);
  }
}

// The files of a save with a backup: the target (a link into real/ when
// linked) with "previous" in it and its backup with "older", both as old
// as the files of an earlier run.
struct BackupSave {
  TempDir dir;
  fs::path docs = dir / "docs", realFolder = dir / "real";
  fs::path target = docs / "Smith.ac7", backup = docs / "Smith.acx";
  fs::path real;
  std::set<std::string> docsBefore, realBefore;

  explicit BackupSave(bool linked) : real(linked ? realFolder / "Smith.ac7" : target) {
    fs::create_directories(docs);
    fs::create_directories(realFolder);
    WriteBytes(real, "previous");
    if (linked) fs::create_symlink(real, target);
    WriteBytes(backup, "older");
    MakeOld(real);
    MakeOld(backup);
    docsBefore = NamesIn(docs);
    realBefore = NamesIn(realFolder);
  }

  TStatus Save(FaultyFileOps& ops) {
    ScopedFileOps scope(ops);
    return WriteFileSafely(target, "new", backup);
  }
};

// Another run may start between any two calls of a save with a backup:
// the save completes with the new file and the backup right, or, when its
// last step fails, gives the older backup back; nothing is left either
// way. The previous version is linked (or copied where the disc cannot
// link) under new names, and a link is as old as the file it names; the
// other run began after every temporary there was made.
TEST(StaleTemporaries, ASaveWithABackupOutlivesAnotherRunsStartBetweenAnyTwoCalls) {
  const struct {
    const char* name;
    bool linked;
    bool linksImpossible;
    bool lastStepFails;
  } cases[] = {
      {"linked backup", false, false, false}, {"linked backup, failing last", false, false, true},
      {"copied backup", false, true, false},  {"copied backup, failing last", false, true, true},
      {"through a link", true, false, false}, {"through a link, failing last", true, false, true},
  };
  for (const auto& c : cases) {
    std::vector<std::string> goodCalls;
    {
      BackupSave save(c.linked);
      FaultyFileOps ops;
      ops.linksImpossible = c.linksImpossible;
      ASSERT_TRUE(save.Save(ops).ok()) << c.name;
      goodCalls = ops.calls;
    }
    const int lastRename =
        static_cast<int>(goodCalls.rend() -
                         std::find(goodCalls.rbegin(), goodCalls.rend(), "rename")) -
        1;
    for (int sweepAt = 0; sweepAt < static_cast<int>(goodCalls.size()); ++sweepAt) {
      // A new file is locked the instant after it is made, before a run
      // begun later can reach its sweep.
      if (goodCalls[sweepAt] == "lock" && goodCalls[sweepAt - 1] == "create") continue;
      BackupSave save(c.linked);
      FaultyFileOps ops;
      ops.linksImpossible = c.linksImpossible;
      if (c.lastStepFails) ops.failFrom = lastRename;
      ops.beforeCall = [&](int call) {
        if (call == sweepAt) SweepOfARunBegunNow({save.docs, save.realFolder});
      };
      const TStatus status = save.Save(ops);
      const std::string where = std::string(c.name) + ", another run's start before call " +
                                std::to_string(sweepAt) + " (" + goodCalls[sweepAt] + ")";
      if (c.lastStepFails) {
        EXPECT_EQ(status.Step(), "putting the new file in place") << where;
        EXPECT_EQ(ReadBytes(save.real), "previous") << where;
        EXPECT_EQ(ReadBytes(save.backup), "older") << where;
      } else {
        EXPECT_TRUE(status.ok()) << where << ": " << status.Describe();
        EXPECT_EQ(ReadBytes(save.real), "new") << where;
        EXPECT_EQ(ReadBytes(save.backup), "previous") << where;
      }
      EXPECT_EQ(NamesIn(save.docs), save.docsBefore) << where;
      EXPECT_EQ(NamesIn(save.realFolder), save.realBefore) << where;
    }
  }
}

}  // namespace
}  // namespace tw
