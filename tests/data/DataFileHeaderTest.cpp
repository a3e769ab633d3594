#include <gtest/gtest.h>

#include "core/Globals.h"
#include "data/DataFileHeader.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

void SetCurrent(int kind, std::string description, bool locked, std::string next,
                std::string previous) {
  CurrentDescription[kind] = std::move(description);
  CurrentLocked[kind] = locked;
  NextFile[kind] = std::move(next);
  PreviousFile[kind] = std::move(previous);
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
    SetCurrent(c.kind, "Pension", true, "Smith2", "");
    TTextWriter f;
    WriteDataFileHeader(f, c.kind);
    EXPECT_EQ(f.Bytes(), c.bytes) << c.kind;
  }
}

TEST(DataFileHeader, WrittenHeadersReadBack) {
  for (int kind : {fkPortfolio, fkCompanies, fkBank}) {
    SetCurrent(kind, "Twenty-four characters!!", false, "next", "previous");
    TTextWriter f;
    WriteDataFileHeader(f, kind);
    f.WriteLine("first own line");
    TTextReader in(f.Bytes());
    TDataFileHeader header = ReadDataFileHeader(in, kind);
    EXPECT_TRUE(FileTagIsCurrent(kind)) << kind;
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
    EXPECT_EQ(FileVersion[c.kind], c.version) << c.bytes;
    EXPECT_EQ(FileTag, c.tag) << c.bytes;
    EXPECT_EQ(header.Tag, c.tag) << c.bytes;
    EXPECT_EQ(FileRevision, c.revision) << c.bytes;
    EXPECT_EQ(header.Description, c.description) << c.bytes;
    EXPECT_EQ(header.Locked, c.locked) << c.bytes;
    EXPECT_EQ(header.NextFile, c.next) << c.bytes;
    EXPECT_EQ(header.PreviousFile, c.previous) << c.bytes;
    EXPECT_EQ(in.ReadLine(), "AFTER") << c.bytes;
  }
}

TEST(DataFileHeader, TagAndRevisionDecideWhatIsCurrentAndWhatIsRead) {
  TTextReader older("AC6\r\nC\r\n");
  ReadVersionTag(older, fkPortfolio);
  EXPECT_FALSE(FileTagIsCurrent(fkPortfolio));
  EXPECT_TRUE(RevisionAbove("B"));
  EXPECT_FALSE(RevisionAbove("C"));
  TTextReader current("aC7\r\n\r\n");
  ReadVersionTag(current, fkPortfolio);
  EXPECT_TRUE(FileTagIsCurrent(fkPortfolio));
  EXPECT_FALSE(FileTagIsCurrent(fkCompanies));
  EXPECT_FALSE(RevisionAbove("A"));  // no letter is above none
  TTextReader screen("SC1\r\n");
  EXPECT_EQ(ReadVersionTag(screen, fkScreen), 0);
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

TEST(DataFileHeader, HeaderOfAFileOnDiscBecomesTheCurrentState) {
  TDataFileHeader header;
  ASSERT_TRUE(ReadHeaderOfFile(test::FixturePath("header/Smith.ac6"), fkPortfolio, header).ok());
  EXPECT_EQ(header.Version, 6);
  EXPECT_EQ(header.Revision, "C");
  SetCurrent(fkPortfolio, "", false, "x", "y");
  SetCurrentHeader(fkPortfolio, header);
  EXPECT_EQ(CurrentDescription[fkPortfolio], "Smith pension");
  EXPECT_TRUE(CurrentLocked[fkPortfolio]);
  EXPECT_EQ(NextFile[fkPortfolio], "Smith2");
  EXPECT_EQ(PreviousFile[fkPortfolio], "");
  EXPECT_EQ(ReadHeaderOfFile(test::FixturePath("header/missing.ac7"), fkPortfolio, header).code(),
            StatusCode::NotFound);
}

}  // namespace
}  // namespace tw
