/*
 * Renames the current file on disc and applies an edited description, checking what each leaves
 * behind. The fixture puts one Portfolio file in a temporary folder and makes it current; the
 * rename cases pass RenameCurrentFile the path that CurrentFilePathOf gives, then compare the
 * outcome, the bytes on disc, the current file's record and the messages the scripted port
 * collected. Answers have to be queued before the call that asks for them. The description case
 * needs no file and works on the Bank record alone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/FileKinds.h"
#include "base/FileOps.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "services/CurrentFileEdits.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// The order of the members matters: state_ is built before SetUp writes to the program's globals
// and, being declared first, is destroyed last, after the folder and the port.
class RenameTest : public testing::Test {
 protected:
  void SetUp() override {
    // The Portfolio folder has to be the temporary one, because a current file without a path is
    // looked for there.
    DataPaths[fkPortfolio] = normal.path().string();
    test::WriteBytes(normal / "Smith.ac7", "smith");
    test::MakeOpen(fkPortfolio, normal / "Smith.ac7");
  }
  test::ProgramStateGuard state_;
  test::TempDir normal;
  ScriptedUiPort port;
};

TEST_F(RenameTest, RenamesTheFileAndTheCurrentFileFollows) {
  EXPECT_EQ(RenameCurrentFile(fkPortfolio, CurrentFilePathOf(fkPortfolio), "Jones"),
            TRenameOutcome::Renamed);
  EXPECT_FALSE(fs::exists(normal / "Smith.ac7"));
  EXPECT_EQ(test::ReadBytes(normal / "Jones.ac7"), "smith");
  EXPECT_EQ(Current(fkPortfolio).Name, "Jones");
  EXPECT_EQ(Current(fkPortfolio).Path, (normal / "Jones.ac7").string());
  EXPECT_TRUE(port.messages.empty());
}

TEST_F(RenameTest, ANameBeyondAsciiGetsTheDiscsSpelling) {
  // The current name keeps é as the single byte E9, while the file has to be found under the
  // spelling the disc uses, so the two checks below compare different bytes for one name.
  EXPECT_EQ(RenameCurrentFile(fkPortfolio, CurrentFilePathOf(fkPortfolio), "Caf\xE9"),
            TRenameOutcome::Renamed);
  EXPECT_EQ(test::ReadBytes(normal / "Café.ac7"), "smith");
  EXPECT_EQ(Current(fkPortfolio).Name, "Caf\xE9");
}

TEST_F(RenameTest, SameNameTouchesNothing) {
  // An unchanged write time shows that the contents were not written again under the same name.
  const auto before = fs::last_write_time(normal / "Smith.ac7");
  EXPECT_EQ(RenameCurrentFile(fkPortfolio, CurrentFilePathOf(fkPortfolio), "Smith"),
            TRenameOutcome::SameName);
  EXPECT_EQ(fs::last_write_time(normal / "Smith.ac7"), before);
  EXPECT_TRUE(port.messages.empty());
}

TEST_F(RenameTest, EmptyNameWarns) {
  EXPECT_EQ(RenameCurrentFile(fkPortfolio, CurrentFilePathOf(fkPortfolio), ""),
            TRenameOutcome::Incomplete);
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(port.messages[0].heading, "Incomplete Information");
}

TEST_F(RenameTest, ExistingTargetIsReplacedOnlyAfterYes) {
  test::WriteBytes(normal / "Jones.ac7", "jones");
  // Each call takes one queued answer: No leaves both files and the current name alone, and the
  // same rename then asks afresh and gets Yes. That is why two messages have piled up by the end.
  port.QueueAnswer(mrNo);
  EXPECT_EQ(RenameCurrentFile(fkPortfolio, CurrentFilePathOf(fkPortfolio), "Jones"),
            TRenameOutcome::Declined);
  EXPECT_EQ(test::ReadBytes(normal / "Jones.ac7"), "jones");
  EXPECT_EQ(Current(fkPortfolio).Name, "Smith");

  port.QueueAnswer(mrYes);
  EXPECT_EQ(RenameCurrentFile(fkPortfolio, CurrentFilePathOf(fkPortfolio), "Jones"),
            TRenameOutcome::Renamed);
  EXPECT_EQ(test::ReadBytes(normal / "Jones.ac7"), "smith");
  ASSERT_EQ(port.messages.size(), 2u);
  EXPECT_EQ(port.messages[0].heading, "File Already Exists");
  EXPECT_EQ(port.messages[0].text,
            "There is already a Portfolio file with this name [Jones] in this directory.\r\r"
            "If you rename this file with the same name you will overwrite the existing file "
            "and lose all the data in it.\r\rDo you still want to rename this file?");
}

// The rename of the system fails: the file and the current name stay.
class FailingRename : public FileOps {
 public:
  // The error number is the return value itself and the disc is not touched; EACCES is what the
  // message words as "permission denied".
  int Rename(const fs::path&, const fs::path&) override { return EACCES; }
};

TEST_F(RenameTest, RefusedRenameIsReportedAndChangesNothing) {
  FailingRename failing;
  // Declared after the object it installs, so it goes out of scope first and the failing
  // operations are never left installed once destroyed.
  ScopedFileOps scoped(failing);
  EXPECT_EQ(RenameCurrentFile(fkPortfolio, CurrentFilePathOf(fkPortfolio), "Jones"),
            TRenameOutcome::Failed);
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(port.messages[0].heading, "Cannot Rename File");
  EXPECT_EQ(port.messages[0].text, "Cannot rename file\r\rRenaming the file: permission denied.");
  EXPECT_EQ(Current(fkPortfolio).Name, "Smith");
  EXPECT_TRUE(fs::exists(normal / "Smith.ac7"));
}

// Another program deleted the open file: the user is told that it is gone
// rather than only that the rename failed.
TEST_F(RenameTest, AFileDeletedByAnotherProgramIsSaidToBeGone) {
  fs::remove(normal / "Smith.ac7");
  EXPECT_EQ(RenameCurrentFile(fkPortfolio, CurrentFilePathOf(fkPortfolio), "Jones"),
            TRenameOutcome::Failed);
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(port.messages[0].text,
            "Cannot rename file\r\rRenaming the file: no such file or folder.");
  EXPECT_EQ(Current(fkPortfolio).Name, "Smith");
  EXPECT_FALSE(fs::exists(normal / "Jones.ac7"));
}

TEST_F(RenameTest, FileOpenedElsewhereIsRenamedWhereItIsAndKeepsItsExtension) {
  test::TempDir other;
  test::WriteBytes(other / "Smith.ac6", "old smith");
  // Only the path changes; the name stays Smith, which also exists in the normal folder. A rename
  // that worked from name and folder would hit that namesake, and one that used the kind's current
  // extension would make Jones.ac7 instead of Jones.ac6.
  test::EditCurrent(fkPortfolio, [&](TCurrentFile& f) { f.Path = (other / "Smith.ac6").string(); });
  EXPECT_EQ(RenameCurrentFile(fkPortfolio, CurrentFilePathOf(fkPortfolio), "Jones"),
            TRenameOutcome::Renamed);
  EXPECT_EQ(test::ReadBytes(other / "Jones.ac6"), "old smith");
  EXPECT_EQ(test::ReadBytes(normal / "Smith.ac7"), "smith");
}

TEST_F(RenameTest, FileWithoutPathIsLookedForInTheNormalFolder) {
  // With the path empty, the name Smith, the Portfolio folder and the extension .ac7 are put
  // together into the full path.
  test::EditCurrent(fkPortfolio, [](TCurrentFile& f) { f.Path.clear(); });
  EXPECT_EQ(CurrentFilePathOf(fkPortfolio), (normal / "Smith.ac7").string());
}

TEST(DescriptionEdit, ChangedTextIsStoredUnchangedTextIsCancel) {
  test::ProgramStateGuard state;
  struct Case {
    const char* old;
    const char* typed;
    int result;
    const char* stored;
  };
  // An empty description is stored as "-", so typing nothing over "-" counts as unchanged. The
  // long text is cut to its first 24 characters, which end after "longer".
  const Case cases[] = {
      {"Shares", "Shares", mrCancel, "before"},
      {"Shares", "Unit trusts", mrOk, "Unit trusts"},
      {"Shares", "", mrOk, "-"},
      {"-", "", mrCancel, "before"},
      {"Shares", "A description far longer than it may be", mrOk, "A description far longer"},
  };
  for (const Case& c : cases) {
    // The record starts with a text that is neither old nor typed, so a cancelled edit, which must
    // store nothing, can be told from one that stored the same words again.
    test::EditCurrent(fkBank, [&](TCurrentFile& f) { f.Description = "before"; });
    EXPECT_EQ(ApplyDescriptionEdit(fkBank, c.old, c.typed), c.result) << c.typed;
    EXPECT_EQ(Current(fkBank).Description, c.stored) << c.typed;
  }
}

}  // namespace
}  // namespace tw
