/*
 * Checks what can be learnt about a Portfolio file without loading it into a portfolio: its
 * version, description, neighbouring files and a summary. The static readers are given either a
 * full path or, for the summary, a bare name that is looked up in the Portfolio data folder. The
 * fixture points that folder at a temporary one, into which tests copy or write their files.
 */
#include <gtest/gtest.h>

#include <string>

#include "PortfolioTestSupport.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using test::FixturePath;
using test::ReadBytes;
using test::WriteBytes;

class PortfolioFileInfoTest : public test::PortfolioTestBase {
 protected:
  // The temporary folder is a member, so it exists before this body runs. The setting must be in
  // place before a summary is read, because "shares" is found as shares.ac7 in this folder.
  PortfolioFileInfoTest() { DataPaths[fkPortfolio] = temp_.path().string(); }

  // Copies a fixture into the Portfolio folder under the name given.
  std::filesystem::path Install(const std::string& fixture, const std::string& as) {
    const std::filesystem::path target = temp_ / as;
    WriteBytes(target, ReadBytes(FixturePath("portfolio/" + fixture)));
    return target;
  }

  test::TempDir temp_;
};

TEST_F(PortfolioFileInfoTest, VersionOfEachKindOfFile) {
  EXPECT_EQ(TPortfolio::ReadVersionOfFile(FixturePath("portfolio/convert-v2/input.ac2")), 2);
  EXPECT_EQ(TPortfolio::ReadVersionOfFile(FixturePath("portfolio/convert-v4/input.ac4")), 4);
  EXPECT_EQ(TPortfolio::ReadVersionOfFile(FixturePath("portfolio/convert-v6/input.ac6")), 6);
  EXPECT_EQ(TPortfolio::ReadVersionOfFile(FixturePath("portfolio/new-portfolio.ac7")), 7);
  EXPECT_EQ(TPortfolio::ReadVersionOfFile(temp_ / "missing.ac7"), 0);
}

TEST_F(PortfolioFileInfoTest, DescriptionWithoutLeadingSpaces) {
  const std::string spaced = "AC7\r\nD\r\n   Spaced out\r\nFALSE\r\n";
  WriteBytes(temp_ / "spaced.ac7", spaced);
  EXPECT_EQ(TPortfolio::ReadDescription(temp_ / "spaced.ac7"), "Spaced out");
  EXPECT_EQ(TPortfolio::ReadDescription(FixturePath("portfolio/convert-v4/input.ac4")), "Four");
  EXPECT_EQ(TPortfolio::ReadDescription(temp_ / "missing.ac7"), "[File not found]");
}

TEST_F(PortfolioFileInfoTest, NextAndPreviousFromTheFileOrFromMemory) {
  const auto path = Install("roundtrip-v7/input.ac7", "linked.ac7");
  std::string next, previous;
  TPortfolio::ReadNextPrevOfFile(path, next, previous);
  EXPECT_EQ(next, "nextfile");
  EXPECT_EQ(previous, "prevfile");
  // The strings still hold "nextfile" and "prevfile" from the call above, so the empty result
  // shows that the reader clears them when the file has no such lines.
  TPortfolio::ReadNextPrevOfFile(FixturePath("portfolio/convert-v5/input.ac5"), next, previous);
  EXPECT_EQ(next, "") << "version 5 files have no such lines";

  // The file on disk still says "nextfile"; only the entry in memory is changed, which tells the
  // two sources apart.
  test::MakeOpen(fkPortfolio, path, [](TCurrentFile& f) { f.NextFile = "changed"; });
  TPortfolio::ReadNextPrevOfFile(path, next, previous);
  EXPECT_EQ(next, "changed") << "the loaded file speaks from memory";
}

TEST_F(PortfolioFileInfoTest, SummaryOfAFileInThePortfolioFolder) {
  Install("roundtrip-v7/input.ac7", "shares.ac7");
  const TPortfolioSummary shares = TPortfolio::ReadSummaryOfFile("shares");
  EXPECT_EQ(shares.Description, "Test portfolio");
  EXPECT_EQ(shares.CurrencyName, "Sterling");
  EXPECT_EQ(shares.Symbol, "\xA3");
  EXPECT_DOUBLE_EQ(shares.TotalCost, 3669.85);
  EXPECT_DOUBLE_EQ(shares.TotalValue, 3770.00);
  EXPECT_FALSE(shares.Locked);

  // The version comes from the tag and not from the extension: this .ac7 file is read as version
  // 4, with no "D" line before the description, and its symbol byte 0x9C comes back as 0xA3.
  WriteBytes(temp_ / "old.ac7", "AC4\r\nOld\r\nTRUE\r\nSterling\r\n\x9C\r\n");
  const TPortfolioSummary old = TPortfolio::ReadSummaryOfFile("old");
  EXPECT_EQ(old.Symbol, "\xA3");
  EXPECT_TRUE(old.Locked);
  EXPECT_EQ(old.TotalValue, 0) << "version 4 files keep no totals";

  // A name that leads to no summary yields placeholder values instead of an error, so callers can
  // show the result as it is.
  for (const char* name : {"missing", "../shares", ""}) {
    const TPortfolioSummary none = TPortfolio::ReadSummaryOfFile(name);
    EXPECT_EQ(none.Description, "[File not found]") << name;
    EXPECT_EQ(none.Symbol, "?");
  }
}

}  // namespace
}  // namespace tw
