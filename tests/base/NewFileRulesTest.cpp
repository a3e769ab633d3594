/*
 * Checks the rules for naming a new file: how typed text becomes a short name, which texts and
 * help numbers go with a file kind, and when a name is accepted. The first tests compare plain
 * return values. The fixture tests point the portfolio data path at a temporary folder, queue
 * answers on a scripted port, call the function and then read back the messages the port recorded.
 */
#include <gtest/gtest.h>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/NewFileRules.h"
#include "base/ScriptedUiPort.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

TEST(NewFileRules, ShortFileNameDropsRefusedCharactersAndCutsToEight) {
  struct Case {
    const char* typed;
    bool refuseBlank;
    const char* kept;
  };
  // "Portfolio 2013" loses its tail before the blank matters: the first eight characters are
  // "Portfoli".
  const Case cases[] = {
      {"Portfolio 2013", false, "Portfoli"},
      {"a.b", false, "ab"},
      {"a b", false, "a b"},
      {"a b", true, "ab"},
      {"\"*?+=;:[]<>,./\\|", false, ""},
      {"../../etc", false, "etc"},
      {"tab\there\nnew", false, "tabheren"},
      {"Smith", true, "Smith"},
      {"", true, ""},
      // Refused characters do not count towards the eight that are kept.
      {"a/b/c/d/e/f/g/h/i", true, "abcdefgh"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortFileName(c.typed, c.refuseBlank), c.kept) << c.typed;
}

TEST(NewFileRules, LengthWarningShowsPastEightCharacters) {
  // Eight characters still pass; the ninth brings the warning.
  EXPECT_FALSE(NameTooLong("Portfoli"));
  EXPECT_TRUE(NameTooLong("Portfoli2"));
}

TEST(NewFileRules, TextsByKind) {
  EXPECT_EQ(NewFileTexts(fkPortfolio).caption, "New Portfolio file");
  EXPECT_EQ(NewFileTexts(fkBank).lines[4], "");
  EXPECT_EQ(NewFileTexts(fkClub).fixedLines[0], "");
  EXPECT_EQ(NewFileTexts(fkClub).lines[4], "You need to give your files a short name.");
  EXPECT_EQ(NewFileTexts(fkCompanies).fixedLines[0],
            "Enter below a unique file name (up to 8 characters)");
  EXPECT_EQ(ExtensionLabel(fkBank), "[.ba3]");
}

TEST(NewFileRules, HelpContextsByKind) {
  EXPECT_EQ(RenameHelpContext(fkPortfolio), 2221);
  EXPECT_EQ(RenameHelpContext(fkBank), 2223);
  EXPECT_EQ(RenameHelpContext(fkClub), 2220);
  EXPECT_EQ(DescriptionHelpContext(fkCompanies), 2232);
  EXPECT_EQ(DescriptionHelpContext(fkScreen), 2230);
}

class AcceptNewFileNameTest : public testing::Test {
 protected:
  // The folder member is built before SetUp runs, so its path is ready to be stored here.
  void SetUp() override { DataPaths[fkPortfolio] = folder.path().string(); }
  test::ProgramStateGuard state;
  test::TempDir folder;
  ScriptedUiPort port;
};

TEST_F(AcceptNewFileNameTest, EmptyNameWarnsAndStays) {
  EXPECT_FALSE(AcceptNewFileName(fkPortfolio, ""));
  // ASSERT stops the test here if nothing was recorded, since the next line indexes the list.
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(port.messages[0].heading, "Incomplete Information");
}

TEST_F(AcceptNewFileNameTest, FreeNameClosesWithoutAsking) {
  EXPECT_TRUE(AcceptNewFileName(fkPortfolio, "Smith"));
  EXPECT_TRUE(port.messages.empty());
}

TEST_F(AcceptNewFileNameTest, ExistingFileAsksAndTheAnswerDecides) {
  test::WriteBytes(folder / "Smith.ac7", "AC7\r\n");
  for (int answer : {mrNo, mrYes}) {
    // The answer must be queued first, because the call returns a result that already depends on
    // it.
    port.QueueAnswer(answer);
    EXPECT_EQ(AcceptNewFileName(fkPortfolio, "Smith"), answer == mrYes);
  }
  ASSERT_EQ(port.messages.size(), 2u);
  EXPECT_EQ(port.messages[0].heading, "File Already Exists");
  EXPECT_EQ(port.messages[0].text,
            "There is already a Portfolio file with this name [Smith] in this directory.\r\r"
            "If you start a new file with the same name you will overwrite the existing file "
            "and lose all the data in it.\r\rDo you still want to start this new file?");
  EXPECT_EQ(port.messages[0].buttons, mbYesNo);
  // Even after a yes the old bytes are still there: accepting a name does not itself overwrite the
  // file.
  EXPECT_EQ(test::ReadBytes(folder / "Smith.ac7"), "AC7\r\n");
}

}  // namespace
}  // namespace tw
