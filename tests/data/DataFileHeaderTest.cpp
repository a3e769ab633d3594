#include <gtest/gtest.h>

#include "base/FileOps.h"
#include "base/Globals.h"
#include "data/DataFileHeader.h"
#include "support/CountingFileOps.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

TDataFileHeader Header(std::string description, bool locked, std::string next,
                       std::string previous) {
  TDataFileHeader header;
  header.Description = std::move(description);
  header.Locked = locked;
  header.NextFile = std::move(next);
  header.PreviousFile = std::move(previous);
  return header;
}

TEST(DataFileHeader, WritesSixLinesOrFourForBankFiles) {
  struct Case {
    int kind;
    const char* bytes;
  };
  const Case cases[] = {
      {fkPortfolio, "AC7\r\nD\r\nPension\r\nTRUE\r\nSmith2\r\n\r\n"},
      {fkCompanies, "PR7\r\nA\r\nPension\r\nTRUE\r\nSmith2\r\n\r\n"},
      {fkBank, "BA3\r\nA\r\nPension\r\nTRUE\r\n"},
      {fkScreen, ""},
  };
  for (const Case& c : cases) {
    TTextWriter f;
    WriteDataFileHeader(f, c.kind, Header("Pension", true, "Smith2", ""));
    EXPECT_EQ(f.Bytes(), c.bytes) << c.kind;
  }
}

TEST(DataFileHeader, WrittenHeadersReadBack) {
  for (int kind : {fkPortfolio, fkCompanies, fkBank}) {
    TTextWriter f;
    WriteDataFileHeader(f, kind, Header("Twenty-four characters!!", false, "next", "previous"));
    f.WriteLine("first own line");
    TTextReader in(f.Bytes());
    TDataFileHeader header = ReadDataFileHeader(in, kind);
    EXPECT_TRUE(header.IsCurrentVersion(kind)) << kind;
    EXPECT_EQ(header.Version, HeaderLayout(kind).currentVersion);
    EXPECT_EQ(header.Revision, RevisionLetter(kind));
    EXPECT_EQ(header.Description, "Twenty-four characters!!");
    EXPECT_FALSE(header.Locked);
    EXPECT_EQ(header.NextFile, kind == fkBank ? "" : "next");
    EXPECT_EQ(header.PreviousFile, kind == fkBank ? "" : "previous");
    EXPECT_EQ(in.ReadLine(), "first own line") << kind;
  }
}

// Each version reads exactly the lines it has; the line after the header
// proves that nothing more or less was taken.
TEST(DataFileHeader, VersionsReadTheLinesTheyHave) {
  struct Case {
    int kind;
    const char* bytes;
    int version;
    const char* tag;
    const char* revision;
    const char* description;
    bool locked;
    const char* next;
    const char* previous;
  };
  const Case cases[] = {
      {fkPortfolio, "Ac7\r\nD\r\nMine\r\nTRUE\r\nn\r\np\r\nAFTER", 7, "ac7", "D", "Mine", true, "n",
       "p"},
      {fkPortfolio, "AC6\r\nC\r\nMine\r\nFALSE\r\n\r\n\r\nAFTER", 6, "ac6", "C", "Mine", false, "",
       ""},
      {fkPortfolio, "AC5\r\nB\r\nMine\r\nFALSE\r\nAFTER", 5, "ac5", "B", "Mine", false, "", ""},
      {fkPortfolio, "ac4\r\nMine\r\nTRUE\r\nAFTER", 4, "ac4", "", "Mine", true, "", ""},
      {fkPortfolio, "ACC\r\nMine\r\ntrue\r\nAFTER", 1, "acc", "", "Mine", false, "", ""},
      {fkPortfolio, "AC7X-tra\r\nD\r\nMine\r\nTRUE \r\nn\r\np\r\nAFTER", 7, "ac7x", "D", "Mine",
       false, "n", "p"},
      {fkCompanies, "PR4\r\nMine\r\nFALSE\r\nn\r\np\r\nAFTER", 4, "pr4", "", "Mine", false, "n",
       "p"},
      {fkCompanies, "pr5\r\nA\r\nMine\r\nFALSE\r\nn\r\np\r\nAFTER", 5, "pr5", "A", "Mine", false,
       "n", "p"},
      {fkCompanies, "PRI\r\nMine\r\nFALSE\r\n\r\n\r\nAFTER", 1, "pri", "", "Mine", false, "", ""},
      {fkBank, "BA1\r\nA\r\nMine\r\nTRUE\r\nAFTER", 1, "ba1", "A", "Mine", true, "", ""},
      {fkBank, "XYZ\r\nA\r\nMine\r\nFALSE\r\nAFTER", 3, "xyz", "A", "Mine", false, "", ""},
  };
  for (const Case& c : cases) {
    TTextReader in(c.bytes);
    TDataFileHeader header = ReadDataFileHeader(in, c.kind);
    EXPECT_EQ(header.Version, c.version) << c.bytes;
    EXPECT_EQ(header.Tag, c.tag) << c.bytes;
    EXPECT_EQ(header.Revision, c.revision) << c.bytes;
    EXPECT_EQ(header.Description, c.description) << c.bytes;
    EXPECT_EQ(header.Locked, c.locked) << c.bytes;
    EXPECT_EQ(header.NextFile, c.next) << c.bytes;
    EXPECT_EQ(header.PreviousFile, c.previous) << c.bytes;
    EXPECT_EQ(in.ReadLine(), "AFTER") << c.bytes;
  }
}

TEST(DataFileHeader, TagAndRevisionDecideWhatIsCurrentAndWhatIsRead) {
  TDataFileHeader older;
  TTextReader olderFile("AC6\r\nC\r\n");
  EXPECT_EQ(ReadVersionTag(olderFile, fkPortfolio, older), 6);
  EXPECT_FALSE(older.IsCurrentVersion(fkPortfolio));
  EXPECT_TRUE(older.RevisionAbove("B"));
  EXPECT_FALSE(older.RevisionAbove("C"));
  TDataFileHeader current;
  TTextReader currentFile("aC7\r\n\r\n");
  ReadVersionTag(currentFile, fkPortfolio, current);
  EXPECT_TRUE(current.IsCurrentVersion(fkPortfolio));
  EXPECT_FALSE(current.IsCurrentVersion(fkCompanies));
  EXPECT_FALSE(current.RevisionAbove("A"));  // no letter is above none
  TDataFileHeader none;
  TTextReader screen("SC1\r\n");
  EXPECT_EQ(ReadVersionTag(screen, fkScreen, none), 0);
  EXPECT_EQ(screen.ReadLine(), "SC1");
}

TEST(DataFileHeader, LongDescriptionsAreCutAndEveryTruncationReads) {
  const std::string full =
      "AC7\r\nD\r\nA description far longer than its room\r\nTRUE\r\nnext\r\nprevious\r\n";
  TTextReader in(full);
  EXPECT_EQ(ReadDataFileHeader(in, fkPortfolio).Description, "A description far longer");
  for (std::size_t length = 0; length < full.size(); ++length) {
    TTextReader cut(full.substr(0, length));
    TDataFileHeader header = ReadDataFileHeader(cut, fkPortfolio);
    EXPECT_EQ(header.Version, 7) << length;
    EXPECT_LE(header.PreviousFile.size(), std::string("previous").size()) << length;
    EXPECT_TRUE(cut.Eof()) << length;
  }
}

TEST(DataFileHeader, TheHeaderOfAFileOnDiscIsWhatACurrentFileRecordKeeps) {
  test::ProgramStateGuard state;
  const test::ProgramState before = test::ProgramState::Take();
  TDataFileHeader header;
  ASSERT_TRUE(ReadHeaderOfFile(test::FixturePath("header/Smith.ac6"), fkPortfolio, header).ok());
  EXPECT_EQ(header.Version, 6);
  EXPECT_EQ(header.Revision, "C");
  EXPECT_TRUE(before.DifferencesFrom(test::ProgramState::Take()).empty());
  const TCurrentFile file = CurrentFileOfHeader(header);
  EXPECT_EQ(file.Description, "Smith pension");
  EXPECT_TRUE(file.Locked);
  EXPECT_EQ(file.NextFile, "Smith2");
  EXPECT_EQ(file.PreviousFile, "");

  MakeCurrent(fkPortfolio, file);
  const TDataFileHeader written = HeaderOfCurrentFile(fkPortfolio);
  EXPECT_EQ(written.Description, "Smith pension");
  EXPECT_TRUE(written.Locked);
  EXPECT_EQ(written.NextFile, "Smith2");
  EXPECT_EQ(ReadHeaderOfFile(test::FixturePath("header/missing.ac7"), fkPortfolio, header).code(),
            StatusCode::NotFound);
}

TEST(DataFileHeader, TheHeaderOfALargeFileIsReadFromItsFirstBytesAlone) {
  // A folder's list of descriptions reads every file's header: a file of
  // hundreds of megabytes must not be read whole for it.
  test::TempDir dir;
  const std::string head = "AC7\r\nD\r\nLarge one\r\nFALSE\r\nNext\r\nPrev\r\n";
  test::WriteBytes(dir / "large.ac7", head + std::string(8 << 20, 'x'));
  test::WriteBytes(dir / "small.ac7", head);
  for (const char* name : {"large.ac7", "small.ac7"}) {
    test::CountingFileOps counting;
    ScopedFileOps scope(counting);
    TDataFileHeader header;
    ASSERT_TRUE(ReadHeaderOfFile(dir / name, fkPortfolio, header).ok()) << name;
    EXPECT_EQ(header.Description, "Large one") << name;
    EXPECT_EQ(header.NextFile, "Next") << name;
    EXPECT_EQ(header.PreviousFile, "Prev") << name;
    EXPECT_LE(counting.bytesRead, kHeaderBytes) << name;
  }
}

}  // namespace
}  // namespace tw
