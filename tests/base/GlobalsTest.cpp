/*
 * Checks the program-wide state: the build details and what follows from them, and the values that
 * InitGlobals puts back. The second test first moves many globals away from their start values,
 * then calls InitGlobals and looks at them again, so a value it failed to reset would show.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "base/DateSerial.h"
#include "base/Edition.h"
#include "base/Folders.h"
#include "base/Globals.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

TEST(Globals, EditionCarriesThisBuild) {
  const TEdition& edition = Edition();
  EXPECT_EQ(edition.DisplayName, "Tradewarden 6");
  EXPECT_EQ(edition.ShortCode, "TW6");
  EXPECT_EQ(edition.BuildYear, 2019);
  EXPECT_EQ(edition.BuildText, "1904");
  // Tax years count from 1900, and the first lies six years before the build year: 2019 gives 113,
  // and 2024 below gives 118.
  EXPECT_EQ(edition.FirstTaxYear, 113);  // 2013/14
  EXPECT_EQ(edition.TaxYearCount, 12);
  SetBuildInfo(2024, "2406");
  EXPECT_EQ(Edition().BuildText, "2406");
  EXPECT_EQ(Edition().FirstTaxYear, 118);
  // The build details are global, so the real ones are put back for the tests that follow.
  SetBuildInfo(kBuildYear, kBuildCode);
}

TEST(Globals, StartValuesBeforeAndAfterInitGlobals) {
  test::ProgramStateGuard state;
  EXPECT_TRUE(Current(fkBank).Saved);
  EXPECT_TRUE(IndexSaved[kCpiIndex]);
  EXPECT_TRUE(PortfolioItemsEnabled);

  test::TempDir config;
  // Set before InitGlobals runs, because the program's data path checked below is expected to be
  // this folder.
  setenv("TW6_CONFIG_DIR", config.path().c_str(), 1);
  test::MakeOpen(fkPortfolio, "/data/Smith.ac7",
                 [](TCurrentFile& f) { f.Description = "Pension"; });
  MarkCurrentModified(fkPortfolio);
  test::MakeOpen(fkCompanies, "/data/Prices.pr7", [](TCurrentFile& f) {
    f.NextFile = "next";
    f.Locked = true;
  });
  // A different index from the one checked at the start, set to unsaved so that the reset can be
  // seen.
  IndexSaved[kRpiIndex] = false;
  CurrentSecurity = {"Acme", "ACM", "Smith", "prices"};
  DataPaths[fkBank] = "/somewhere";
  ReloadAll = CancelRequest = BatchMode = AddCodesAfterLoad = true;
  PortfolioItemsEnabled = false;
  SetBuildInfo(2001, "0101");
  YearPivot = 30;

  InitGlobals();
  unsetenv("TW6_CONFIG_DIR");
  // Every kind has no file, under the one "no file" name.
  for (int kind = kFirstFileKind; kind <= kLastFileKind; ++kind) {
    // Comparing with a fresh record covers fields not named here, such as the description and the
    // lock set above; the next lines pin what a fresh record holds.
    EXPECT_EQ(Current(kind), TCurrentFile{}) << kind;
    EXPECT_EQ(Current(kind).Name, "-") << kind;
    EXPECT_FALSE(Current(kind).Loaded) << kind;
    EXPECT_TRUE(Current(kind).Saved) << kind;
  }
  EXPECT_TRUE(IndexSaved[kRpiIndex]);
  EXPECT_EQ(CurrentSecurity.Name, "");
  EXPECT_EQ(CurrentSecurity.CompaniesFile, "");
  EXPECT_EQ(DataPaths[fkProgram], config.path().string());
  EXPECT_EQ(DataPaths[fkBank], "");
  EXPECT_FALSE(ReloadAll || CancelRequest || BatchMode || AddCodesAfterLoad);
  EXPECT_TRUE(PortfolioItemsEnabled);
  EXPECT_EQ(Edition().BuildYear, 2019);
  // The pivot was moved to 30 above, which would have read a year such as 40 as 1940 instead of
  // 2040.
  EXPECT_EQ(YearPivot, 50);
}

}  // namespace
}  // namespace tw
