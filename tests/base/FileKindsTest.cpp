/*
 * Pins the table that ties each kind of file to its folder name, its extension, its backup
 * extension and its revision letter, together with the older extensions that three of the kinds
 * still list. These strings name files on disc, so a change here would part the program from files
 * users already have.
 */
#include <gtest/gtest.h>

#include "base/FileKinds.h"

namespace tw {
namespace {

TEST(FileKinds, TableOfNamesExtensionsAndRevisions) {
  struct Case {
    int kind;
    const char* name;
    const char* extension;
    const char* backup;
    const char* revision;
  };
  const Case cases[] = {
      {fkProgram, "Program", "", "", ""},
      {fkPortfolio, "Portfolio", "ac7", "acx", "D"},
      {fkCompanies, "Companies", "pr7", "prx", "A"},
      {fkBank, "Bank", "ba3", "bax", "A"},
      {fkTips, "Tips", "tp1", "tpx", "A"},
      {fkClub, "Club", "cb1", "cbx", "A"},
      {fkNotes, "Notes", "txt", "txx", "A"},
      {fkScreen, "Screen", "sc1", "scx", "A"},
      {fkWatch, "Watch", "wt1", "wtx", "A"},
      {fkIndex, "Index", "ix1", "ixx", "A"},
      {fkWeb, "Web", "wp1", "wpx", "A"},
      {fkMiscellaneous, "Miscellaneous", "", "", ""},
      {-1, "", "", "", ""},
      {12, "", "", "", ""},
  };
  // The last two rows, -1 and 12, lie just outside the known kinds, and every lookup answers them
  // with an empty text.
  for (const Case& c : cases) {
    EXPECT_EQ(FolderKindName(c.kind), c.name) << c.kind;
    EXPECT_EQ(FileExtension(c.kind), c.extension) << c.kind;
    EXPECT_EQ(BackupExtension(c.kind), c.backup) << c.kind;
    EXPECT_EQ(RevisionLetter(c.kind), c.revision) << c.kind;
  }
}

TEST(FileKinds, OlderVersionsStillReadByTheDocumentKinds) {
  using List = std::vector<std::string_view>;
  // The order counts as well as the content, since the lists are compared element by element,
  // newest version first.
  EXPECT_EQ(OlderExtensions(fkPortfolio), (List{"ac6", "ac5", "ac4"}));
  EXPECT_EQ(OlderExtensions(fkCompanies), (List{"pr6", "pr5", "pr4"}));
  EXPECT_EQ(OlderExtensions(fkBank), (List{"ba2", "ba1"}));
  // A known kind without older versions and an unknown kind look the same to the caller: both give
  // an empty list.
  EXPECT_TRUE(OlderExtensions(fkScreen).empty());
  EXPECT_TRUE(OlderExtensions(99).empty());
}

}  // namespace
}  // namespace tw
