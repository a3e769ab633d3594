/*
 * Checks how a file kind gives a mask and a title, and which neighbouring files are offered. A
 * kind outside 1 to 4 falls back to 2, companies, in the number, the mask and the title alike.
 */
#include <gtest/gtest.h>

#include "controls/NextPrevFileChoice.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

TEST(NextPrevFileChoice, KindsOutsideOneToFourGiveCompanies) {
  struct Case {
    int kind;
    int taken;
    const char* mask;
  };
  const Case cases[] = {{0, 2, "*.pr7"}, {9, 2, "*.pr7"}, {-1, 2, "*.pr7"},
                        {1, 1, "*.ac7"}, {3, 3, "*.ba3"}, {4, 4, "*.tp1"}};
  for (const Case& c : cases) {
    EXPECT_EQ(NextPrevKind(c.kind), c.taken) << c.kind;
    EXPECT_EQ(KindFileMask(c.kind), c.mask) << c.kind;
  }
}

TEST(NextPrevFileChoice, Titles) {
  EXPECT_EQ(NextPrevTitle(true, 2), "Select Next Companies File");
  EXPECT_EQ(NextPrevTitle(false, 3), "Select Previous Bank File");
  EXPECT_EQ(NextPrevTitle(true, 9), "Select Next Companies File");
}

// A name with letters the data files lack could only be kept with "?" in
// their place, naming no file.
TEST(NextPrevFileChoice, TheCurrentFileAndNamesNoDataFileCanSpellAreLeftOut) {
  test::TempDir dir;
  for (const char* name :
       {"Alpha.pr7", "beta.pr7", "Beta.pr7", "Gamma.ac7", "Łódź.pr7", "Caf\xC3\xA9.pr7"})
    test::WriteBytes(dir / name, "");
  // The current file is left out by its exact spelling, so Beta.pr7 stays although beta.pr7 goes.
  // Gamma.ac7 fails the mask. The é can be spelled in the data files, but the name with Ł and ź
  // cannot.
  EXPECT_EQ(NextPrevChoices(dir.path(), "*.pr7", "beta.pr7"),
            (std::vector<std::string>{"Alpha.pr7", "Beta.pr7", "Caf\xC3\xA9.pr7"}));
  EXPECT_TRUE(NextPrevChoices(dir.path(), "*.ba3", "Alpha.pr7").empty());
}

}  // namespace
}  // namespace tw
