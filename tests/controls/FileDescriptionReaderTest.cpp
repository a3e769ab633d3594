/*
 * Writes small files into a temporary directory and checks the description read from each.
 * Portfolio, bank and companies files give a trimmed line of their header, while screen files are
 * passed to a replaceable function. A dash marks a file that is missing or has an unknown header;
 * an empty file gives empty text.
 */
#include <gtest/gtest.h>

#include "base/FileKinds.h"
#include "controls/FileDescriptionReader.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

TEST(FileDescriptionReader, HeaderDescriptionWithTheTagOfOlderFiles) {
  test::TempDir dir;
  struct Case {
    const char* name;
    const char* bytes;
    int kind;
    const char* description;
  };
  // The description is the third line, after a one-letter line, except in AC4, where it is the
  // second. Older formats put their tag in front, in lower case.
  const Case cases[] = {
      {"Smith.ac7", "AC7\r\nC\r\n  Smith pension\r\nFALSE\r\n\r\n\r\n", fkPortfolio,
       "Smith pension"},
      {"Old.ac6", "AC6\r\nC\r\nOld shares\r\nTRUE\r\n\r\n\r\n", fkPortfolio, "ac6: Old shares"},
      {"Older.ac4", "AC4\r\nOldest\r\nFALSE\r\n", fkPortfolio, "ac4: Oldest"},
      {"Cash.ba3", "BA3\r\nA\r\nCurrent account\r\nFALSE\r\n", fkBank, "Current account"},
      {"Cash.ba2", "BA2\r\nA\r\nSavings\r\nFALSE\r\n", fkBank, "ba2: Savings"},
      {"Prices.pr7", "PR7\r\nA\r\n FTSE shares\r\nFALSE\r\n-\r\n-\r\n", fkCompanies, "FTSE shares"},
      {"Prices.pr6", "PR6\r\nA\r\nOld prices\r\nFALSE\r\n-\r\n-\r\n", fkCompanies,
       "pr6: Old prices"},
      {"Empty.ac7", "", fkPortfolio, ""},
      {"Film.ac7", "\x89PNG\r\n\x1a\nIHDR\r\n", fkPortfolio, "-"},
      {"Notes.ba3", "Shopping list\r\nBread\r\n", fkBank, "-"},
      {"Junk.pr7", "\x89PNG\r\n\x1a\nIHDR\r\n", fkCompanies, "-"},
  };
  for (const Case& c : cases) {
    test::WriteBytes(dir / c.name, c.bytes);
    EXPECT_EQ(ReadFileDescription(dir / c.name, c.kind), c.description) << c.name;
  }
}

TEST(FileDescriptionReader, MissingFileGivesDash) {
  test::TempDir dir;
  for (int kind : {fkPortfolio, fkCompanies, fkBank})
    EXPECT_EQ(ReadFileDescription(dir / "gone.xyz", kind), "-") << kind;
}

TEST(FileDescriptionReader, ScreenFilesAskTheInstalledReader) {
  test::TempDir dir;
  test::WriteBytes(dir / "Chart.sc1", "x");
  // With no reader installed, a screen file gives empty text and not a dash.
  EXPECT_EQ(ReadFileDescription(dir / "Chart.sc1", fkScreen), "");
  ScreenTitleReader() = [](const std::filesystem::path& p) { return p.stem().string() + " title"; };
  EXPECT_EQ(ReadFileDescription(dir / "Chart.sc1", fkScreen), "Chart title");
  // The reader outlives the test, so it is removed again for the tests that follow.
  ScreenTitleReader() = nullptr;
}

}  // namespace
}  // namespace tw
