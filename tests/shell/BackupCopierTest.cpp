#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "base/ScriptedUiPort.h"
#include "shell/BackupCopier.h"
#include "shell/BackupListing.h"
#include "shell/BackupTypes.h"
#include "shell/FileCopy.h"
#include "support/FaultyFileOps.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Taken once, so that tests can compare for equality; 400 days back, so that a copy stamped with
// the present time cannot pass for one that kept its date.
const fs::file_time_type kOldDate = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);

// The date is set after the bytes, because writing would move it to the present again.
void WriteDated(const fs::path& path, const std::string& bytes) {
  WriteBytes(path, bytes);
  fs::last_write_time(path, kOldDate);
}

// With a start position of 0, rfind can match at the beginning of the name alone, which makes it a
// prefix test. Subfolders are not searched, so a test with several target folders has to ask about
// each of them.
bool HasStagingFile(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind(".~tw6", 0) == 0) return true;
  return false;
}

std::vector<TBackupFile> All(const fs::path& folder, const std::string& mask) {
  return ListBackupFiles(folder.string(), mask);
}

TEST(BackupListingTest, ListsByMaskWithoutRegardToCaseAndShowsCapitalsInNormalCase) {
  TempDir dir;
  WriteBytes(dir / "Shares.ac7", "ab");
  WriteBytes(dir / "PENSION.AC7", "");
  WriteBytes(dir / "notes.txt", "x");
  // A folder whose name fits the mask must not be listed as a file.
  fs::create_directory(dir / "folder.ac7");
  const std::vector<TBackupFile> files = All(dir.path(), "*.ac7");
  // The size is asserted, not just expected, because the lines below index into the list.
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].Name, "PENSION.AC7");
  EXPECT_EQ(files[0].Shown, "Pension.ac7");
  EXPECT_EQ(files[0].Folder, dir.path().string());
  EXPECT_EQ(files[1].Name, "Shares.ac7");
  EXPECT_EQ(files[1].Size, 2u);
  // A folder that does not exist gives an empty list, not an exception.
  EXPECT_TRUE(ListBackupFiles((dir / "missing").string(), "*.ac7").empty());
}

TEST(BackupListingTest, OldExtensionsArriveAsCurrentOnes) {
  // The extension is matched without regard to case and comes out in small letters, while the rest
  // of the name keeps its capitals: A.Pr6 becomes A.pr7. Names with a current extension, another
  // extension or none at all pass unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"a.oc1", "a.pr7"}, {"a.ac5", "a.ac7"}, {"a.BA1", "a.ba3"},
      {"A.Pr6", "A.pr7"}, {"a.ms3", "a.ms3"}, {"tw6_oper.ini", "tw6_oper.ini"},
      {"plain", "plain"},
  };
  for (const auto& [name, target] : cases) EXPECT_EQ(BackupTargetName(name), target) << name;
}

TEST(BackupListingTest, RestoreFiltersOfferTheOpenDialogsCurrentAndOldFilesOnly) {
  EXPECT_EQ(RestoreFilter(btPortfolio),
            "Portfolio file  (*.ac7)|*.ac7|Old TW5 file  (*.ac6)|*.ac6|Old TW4 file  (*.ac5)|*.ac5|"
            "Old TW3 file  (*.ac5)|*.ac5|Old TW2 file  (*.ac4)|*.ac4|");
  // The 56 characters are exactly the first two entries, so this fixes their order and leaves
  // whatever follows them open.
  EXPECT_EQ(RestoreFilter(btCompanies).substr(0, 56),
            "Companies file  (*.pr7)|*.pr7|Price file  (*.oc1)|*.oc1|");
  EXPECT_EQ(RestoreFilter(btDownload), "");
  EXPECT_TRUE(MatchesMask("A.AC7", "*.ac7"));
  // The mask has to fit the whole name: .ac7x contains .ac7 but goes on after it.
  EXPECT_FALSE(MatchesMask(".ac7x", "*.ac7"));
}

// Sizes round up, so that a selected file, however small, shows in the
// selected size, and all files selected show the total.
TEST(BackupListingTest, SizesRoundUpCountEmptyFilesAsOneByteAndTurnToMegabytesAbove9999KB) {
  struct Case {
    std::vector<std::uintmax_t> sizes;
    std::vector<bool> selected;
    std::string text;
  };
  // Bytes are added up before rounding: 1023 and 1 make 1024 bytes, so 1 KB and not 2. An empty
  // file adds one byte, so 0 and 2048 make 2049 bytes, shown as 3 KB. The total picks the unit for
  // both numbers: with 10000 KB and 5 bytes the total shows as 10 MB, and the 5 selected bytes as
  // 1 MB.
  const Case cases[] = {
      {{0, 2048}, {false, true}, "2 of 3 KB"},
      {{1023, 1}, {true, false}, "1 of 1 KB"},
      {{467}, {true}, "1 of 1 KB"},
      {{467, 132 * 1024}, {true, false}, "1 of 133 KB"},
      {{467, 132 * 1024}, {false, false}, "0 of 133 KB"},
      {{9999 * 1024}, {true}, "9999 of 9999 KB"},
      {{10000 * 1024, 2 * 1024 * 1024}, {false, true}, "2 of 12 MB"},
      {{10000 * 1024, 5}, {false, true}, "1 of 10 MB"},
  };
  for (const Case& c : cases) {
    std::vector<TBackupFile> files;
    for (std::uintmax_t size : c.sizes) files.push_back({"f", "f", "/", size});
    EXPECT_EQ(SizesText(files, c.selected), c.text);
  }
  EXPECT_EQ(SelectionText(2, 5), "2 of 5 files selected");
}

// The listing can show a name in capitals differently from how it is on disc. Where the file
// system tells case apart, opening the shown name would fail, so the copy must start from the real
// one.
TEST(BackupCopierTest, CopiesFromTheRealNameAndKeepsTheDate) {
  TempDir from, to;
  WriteDated(from / "SHARES.AC5", "old portfolio");
  ScriptedUiPort ui;
  TBackupCopier copier;
  const TBackupRunReport report = copier.Run(All(from.path(), "*.ac5"), to.path().string());
  EXPECT_EQ(report.Copied, 1);
  EXPECT_EQ(ReadBytes(to / "SHARES.ac7"), "old portfolio");
  EXPECT_EQ(fs::last_write_time(to / "SHARES.ac7"), kOldDate);
  EXPECT_TRUE(ui.messages.empty());
}

TEST(BackupCopierTest, NeverCopiesAFileOntoItself) {
  TempDir root;
  fs::create_directories(root / "Portfolio");
  fs::create_directories(root / "Companies");
  fs::create_directory_symlink(root / "Portfolio", root / "Link");
  WriteBytes(root / "Portfolio/mine.ac7", "portfolio");
  WriteBytes(root / "Companies/ftse.pr7", "companies");
  // The second round reaches the same folder through a symbolic link. The path text then differs
  // from the source's, so comparing paths as strings would not notice that source and target are
  // one file.
  for (const char* to : {"Portfolio", "Link"}) {
    std::vector<TBackupFile> files = All(root / "Portfolio", "*.ac7");
    const std::vector<TBackupFile> companies = All(root / "Companies", "*.pr7");
    files.insert(files.end(), companies.begin(), companies.end());
    ScriptedUiPort ui;
    TBackupCopier copier;
    const TBackupRunReport report = copier.Run(files, (root / to).string());
    EXPECT_EQ(report.SameFiles.size(), 1u) << to;
    // Meeting the same file does not end the run: the companies file after it in the list is still
    // copied.
    EXPECT_EQ(report.Copied, 1) << to;
    EXPECT_TRUE(ui.messages.empty()) << to;
    EXPECT_EQ(ReadBytes(root / "Portfolio/mine.ac7"), "portfolio");
    EXPECT_EQ(ReadBytes(root / "Portfolio/ftse.pr7"), "companies");
    EXPECT_FALSE(HasStagingFile(root / "Portfolio"));
    // Left in place, this copy would be an existing target in the next round and bring up a
    // question for which no answer is queued.
    fs::remove(root / "Portfolio/ftse.pr7");
  }
}

// Every single failure along the copy either leaves the old target exactly
// as it was or completes the copy; no staging file is ever left behind.
TEST(FileCopyTest, AFailureAtAnyStepLeavesTheOldTargetWhole) {
  TempDir from, to;
  WriteDated(from / "a.ac7", std::string(3 << 20, 'n'));
  const fs::path target = to / "a.ac7";
  WriteBytes(target, "the old backup");
  // Nothing fails here; the probe records the calls of a good copy in order, and each position in
  // that record becomes a step to break below.
  test::FaultyFileOps probe;
  {
    ScopedFileOps install(probe);
    ASSERT_TRUE(CopyFileKeepingDate(from / "a.ac7", to / "probe.ac7").Done());
  }
  fs::remove(to / "probe.ac7");
  for (int step = 0; step < static_cast<int>(probe.calls.size()); ++step) {
    for (int error : {EIO, ENOSPC}) {
      test::FaultyFileOps faulty;
      faulty.failFrom = step;
      faulty.error = error;
      TFileCopyResult result;
      {
        ScopedFileOps install(faulty);
        result = CopyFileKeepingDate(from / "a.ac7", target);
      }
      SCOPED_TRACE(probe.calls[step] + " " + std::to_string(error));
      // A copy may still succeed although one call failed. The target must then hold the new bytes
      // in full, and it is put back to the old ones so that the next round starts from the same
      // state.
      if (result.Done()) {
        EXPECT_EQ(ReadBytes(target), ReadBytes(from / "a.ac7"));
        WriteBytes(target, "the old backup");
      } else {
        EXPECT_EQ(ReadBytes(target), "the old backup");
      }
      EXPECT_FALSE(HasStagingFile(to.path()));
      EXPECT_EQ(ReadBytes(from / "a.ac7").size(), 3u << 20);
    }
  }
}

// A restore writes through a link as a save does: the file the link
// leads to takes the copy, wherever it lies, and the link stays a link.
TEST(FileCopyTest, ATargetThatIsALinkIsCopiedThroughIt) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> links;  // link, what it names
    const char* real;  // the file that takes the copy, under root
  };
  // A link's text is relative to the folder the link lies in: to/a.ac7 naming ../kept/a.ac7 leads
  // to kept/a.ac7. In the chain, to/a.ac7 leads to to/b.ac7 and from there to kept/c.ac7.
  const Case cases[] = {
      {"beside", {{"to/a.ac7", "a-real.ac7"}}, "to/a-real.ac7"},
      {"elsewhere", {{"to/a.ac7", "../kept/a.ac7"}}, "kept/a.ac7"},
      {"a chain", {{"to/a.ac7", "b.ac7"}, {"to/b.ac7", "../kept/c.ac7"}}, "kept/c.ac7"},
      {"to nothing yet", {{"to/a.ac7", "../kept/new.ac7"}}, "kept/new.ac7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir root;
    fs::create_directories(root / "to");
    fs::create_directories(root / "kept");
    WriteDated(root / "backup.ac7", "restored");
    for (const auto& [link, names] : c.links) fs::create_symlink(names, root / link);
    // The last case leaves the link dangling, so the copy has to create the file it names.
    if (std::string(c.name) != "to nothing yet") WriteBytes(root / c.real, "old");
    ASSERT_TRUE(CopyFileKeepingDate(root / "backup.ac7", root / "to/a.ac7").Done());
    // Renaming a finished copy onto the link's own path would replace the link with a plain file;
    // the contents would look right from there, but the real file would stay old.
    for (const auto& [link, names] : c.links) {
      EXPECT_TRUE(fs::is_symlink(root / link)) << link;
      EXPECT_EQ(fs::read_symlink(root / link), names) << link;
    }
    EXPECT_EQ(ReadBytes(root / c.real), "restored");
    EXPECT_EQ(fs::last_write_time(root / c.real), kOldDate);
    EXPECT_FALSE(HasStagingFile(root / "to"));
    EXPECT_FALSE(HasStagingFile(root / "kept"));
  }
}

// The two links name each other, so following them never arrives at a file. The copy must report
// ELOOP for the target side, although the source is perfectly readable.
TEST(FileCopyTest, ALoopOfLinksIsTheTargetsFailureAndChangesNothing) {
  TempDir dir;
  WriteBytes(dir / "backup.ac7", "restored");
  fs::create_symlink("b.ac7", dir / "a.ac7");
  fs::create_symlink("a.ac7", dir / "b.ac7");
  const TFileCopyResult result = CopyFileKeepingDate(dir / "backup.ac7", dir / "a.ac7");
  EXPECT_FALSE(result.Done());
  EXPECT_EQ(result.FailedSide, TFileCopyResult::TSide::Target);
  EXPECT_EQ(result.Status.SystemError(), ELOOP);
  EXPECT_TRUE(fs::is_symlink(dir / "a.ac7"));
  EXPECT_TRUE(fs::is_symlink(dir / "b.ac7"));
  EXPECT_FALSE(HasStagingFile(dir.path()));
}

TEST(BackupCopierTest, FailuresNameTheirCauseAndOkTriesTheSameFileAgain) {
  struct Case {
    const char* failing;
    int error;
    const char* heading;
    const char* reason;  // the sentence that says why; the heading says it for a full disc
  };
  const Case cases[] = {
      {"open", EACCES, "Cannot Read File", "Reading a.ba3: permission denied."},
      {"read", EIO, "Cannot Read File",
       "Reading a.ba3: the disc could not be read or written (input/output error)."},
      {"create", EACCES, "Cannot Write File", "Writing a.ba3: permission denied."},
      {"create", ENOSPC, "Disc Full", ""},
      {"sync", EIO, "Cannot Write File",
       "Writing a.ba3: the disc could not be read or written (input/output error)."},
      {"rename", EROFS, "Cannot Write File", "Writing a.ba3: the disc is read-only."},
  };
  for (const Case& c : cases) {
    for (int answer : {mrOk, mrCancel}) {
      TempDir from, to;
      WriteBytes(from / "a.ba3", "bank");
      WriteBytes(from / "b.ba3", "bank 2");
      test::FaultyFileOps probe;
      {
        ScopedFileOps install(probe);
        ASSERT_TRUE(CopyFileKeepingDate(from / "a.ba3", to / "probe").Done());
      }
      fs::remove(to / "probe");
      test::FaultyFileOps faulty;
      faulty.error = c.error;
      // Finds the position of the first call with this name, so the failure strikes there while
      // a.ba3, the first file listed, is being copied.
      faulty.failFrom = static_cast<int>(
          std::find(probe.calls.begin(), probe.calls.end(), c.failing) - probe.calls.begin());
      ScriptedUiPort ui;
      // One answer is enough: after OK the second attempt at a.ba3 succeeds, so there is no second
      // message.
      ui.QueueAnswer(answer);
      TBackupCopier copier;
      TBackupRunReport report;
      {
        ScopedFileOps install(faulty);
        report = copier.Run(All(from.path(), "*.ba3"), to.path().string());
      }
      SCOPED_TRACE(std::string(c.failing) + " answered " + std::to_string(answer));
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].heading, c.heading);
      // The double returns on both sides make sure that the reason stands as a paragraph of its
      // own. The full disc has no such sentence to look for.
      if (*c.reason)
        EXPECT_NE(ui.messages[0].text.find(std::string("\r\r") + c.reason + "\r\r"),
                  std::string::npos)
            << ui.messages[0].text;
      EXPECT_EQ(report.Cancelled, answer == mrCancel);
      // OK leads to both files being copied, the failed one included. Cancel gives 0 because b.ba3
      // is not tried any more.
      EXPECT_EQ(report.Copied, answer == mrOk ? 2 : 0);
      EXPECT_EQ(fs::exists(to / "a.ba3"), answer == mrOk);
      EXPECT_FALSE(HasStagingFile(to.path()));
    }
  }
}

// The three runs share their folders, so each starts from what the one before left: after the
// first, only b.pr7 holds new contents.
TEST(BackupCopierTest, ExistingTargetsFollowTheOverwriteChoices) {
  TempDir from, to;
  for (const char* name : {"a.pr7", "b.pr7", "c.pr7"}) {
    WriteBytes(from / name, std::string("new ") + name);
    WriteBytes(to / name, std::string("old ") + name);
  }
  {
    ScriptedUiPort ui;
    ui.QueueAnswer(mrNo);
    ui.QueueAnswer(mrYes);
    ui.QueueAnswer(mrCancel);
    TBackupCopier copier;
    const TBackupRunReport report = copier.Run(All(from.path(), "*.pr7"), to.path().string());
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[0].heading, "File Already Exists");
    EXPECT_EQ(ui.messages[0].text,
              (to / "a.pr7").string() + "\r\rThis file already exists.\r\rReplace existing file?");
    EXPECT_EQ(ReadBytes(to / "a.pr7"), "old a.pr7");
    EXPECT_EQ(ReadBytes(to / "b.pr7"), "new b.pr7");
    EXPECT_EQ(ReadBytes(to / "c.pr7"), "old c.pr7");
    EXPECT_TRUE(report.Cancelled);
    // Only the No for a.pr7 counts as skipped; the file at which the user cancelled does not.
    EXPECT_EQ(report.Skipped, 1);
  }
  {
    ScriptedUiPort ui;
    TBackupCopier copier;
    // Without overwriting, existing targets are passed over silently and counted as skipped.
    copier.Overwrite = false;
    const TBackupRunReport report = copier.Run(All(from.path(), "*.pr7"), to.path().string());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(report.Skipped, 3);
    EXPECT_EQ(ReadBytes(to / "a.pr7"), "old a.pr7");
  }
  {
    ScriptedUiPort ui;
    TBackupCopier copier;
    // Overwriting stays on but the question is dropped, so all three are replaced, b.pr7 too
    // although it is already new.
    copier.AskFirst = false;
    EXPECT_EQ(copier.Run(All(from.path(), "*.pr7"), to.path().string()).Copied, 3);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ReadBytes(to / "c.pr7"), "new c.pr7");
  }
}

TEST(BackupCopierTest, CancelStopsAfterTheCurrentFileAndKeepsWhatWasCopied) {
  TempDir from, to;
  for (const char* name : {"a.ac7", "b.ac7", "c.ac7"}) WriteBytes(from / name, name);
  ScriptedUiPort ui;
  TBackupCopier copier;
  std::vector<int> shown;
  copier.OnProgress = [&](const std::string&, int n, int count) {
    shown.push_back(n);
    EXPECT_EQ(count, 3);
    // The request comes while file 2 of 3 is being reported. That file is still copied, and the
    // third is neither reported nor begun.
    if (n == 2) copier.CancelRequested = true;
  };
  const TBackupRunReport report = copier.Run(All(from.path(), "*.ac7"), to.path().string());
  EXPECT_EQ(shown, (std::vector<int>{1, 2}));
  EXPECT_TRUE(report.Cancelled);
  EXPECT_EQ(report.Copied, 2);
  EXPECT_TRUE(fs::exists(to / "b.ac7"));
  EXPECT_FALSE(fs::exists(to / "c.ac7"));
}

TEST(BackupCopierTest, ABackupRestoredReproducesTheFilesAndTheirDates) {
  TempDir data, backup, restored;
  const std::string big(2 << 20, '\x93');
  // A line end of two characters and a byte above 127 would show up any conversion of text on the
  // way; the copy must be byte for byte.
  WriteDated(data / "mine.ac7", "Portfolio\r\n\x80 bytes");
  WriteDated(data / "big.ac7", big);
  WriteDated(data / "empty.ac7", "");
  ScriptedUiPort ui;
  TBackupCopier copier;
  EXPECT_EQ(copier.Run(All(data.path(), "*.ac7"), backup.path().string()).Copied, 3);
  // Restoring is the same run with the backup folder as its source, so the dates checked below
  // have survived two copies.
  EXPECT_EQ(copier.Run(All(backup.path(), "*.ac7"), restored.path().string()).Copied, 3);
  for (const char* name : {"mine.ac7", "big.ac7", "empty.ac7"}) {
    EXPECT_EQ(ReadBytes(restored / name), ReadBytes(data / name)) << name;
    EXPECT_EQ(fs::last_write_time(restored / name), kOldDate) << name;
  }
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace tw
