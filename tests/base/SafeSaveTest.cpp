/*
 * Checks how a backup path follows from a save's target: the kind's own extension, in either
 * letter case, gives way to its backup form, and any other ending yields an empty path.
 */
#include <gtest/gtest.h>

#include "base/FileKinds.h"
#include "base/SafeSave.h"

namespace tw {
namespace {

TEST(SafeSave, TheBackupKeepsTheTargetsFolderAndNameWithTheKindsBackupExtension) {
  struct Case {
    int kind;
    std::string target, backup;
  };
  // The last row pairs a known extension with the wrong kind.
  const Case cases[] = {
      {fkPortfolio, "/d/Smith.ac7", "/d/Smith.acx"},
      {fkPortfolio, "/d/Smith.AC7", "/d/Smith.acx"},
      {fkCompanies, "/e/f/Prices.pr7", "/e/f/Prices.prx"},
      {fkBank, "/d/Current.ba3", "/d/Current.bax"},
      {fkPortfolio, "/d/Smith.txt", ""},
      {fkPortfolio, "/d/Smith", ""},
      {fkBank, "/d/Smith.ac7", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(BackupPathFor(c.kind, c.target), c.backup) << c.target;
}

}  // namespace
}  // namespace tw
