/*
 * Checks what the pop-up menus offer, which of their entries are enabled and where a pop-up is
 * placed on the screen. Enabling depends on program-wide state: the loaded flag of each kind's
 * current file and, for reports, PortfolioItemsEnabled. The tests that change this state therefore
 * run in a fixture holding a state guard, while placing is plain arithmetic on its arguments and
 * needs none.
 */
#include <gtest/gtest.h>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "services/AskPopups.h"
#include "support/ProgramState.h"

namespace tw {
namespace {

class AskPopupsTest : public testing::Test {
 protected:
  test::ProgramStateGuard state_;
};

TEST_F(AskPopupsTest, FilePopupsListPortfolioBankCompaniesWithTheirKindsAsCodes) {
  for (TAskPopupKind popup :
       {TAskPopupKind::NewFile, TAskPopupKind::OpenFile, TAskPopupKind::SaveFile}) {
    const auto& bars = AskPopupBars(popup);
    // Asserted, not expected, because the lines below index the three bars.
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0].items[0].code, fkPortfolio);
    EXPECT_EQ(bars[1].items[0].code, fkBank);
    EXPECT_EQ(bars[2].items[0].code, fkCompanies);
  }
  // The trailing blanks belong to the caption and count in the comparison.
  EXPECT_EQ(AskPopupBars(TAskPopupKind::OpenFile)[1].items[0].caption,
            "Open Bank file...          ");
}

TEST_F(AskPopupsTest, SaveOffersOnlyLoadedKinds) {
  test::EditCurrent(fkCompanies, [&](TCurrentFile& f) { f.Loaded = true; });
  EXPECT_TRUE(AskItemEnabled(TAskPopupKind::SaveFile, fkCompanies, fkCompanies));
  EXPECT_FALSE(AskItemEnabled(TAskPopupKind::SaveFile, fkPortfolio, fkPortfolio));
  EXPECT_FALSE(AskItemEnabled(TAskPopupKind::SaveFile, fkBank, fkBank));
  // The bank file is still not loaded here: a new file does not need one, saving does.
  EXPECT_TRUE(AskItemEnabled(TAskPopupKind::NewFile, fkBank, fkBank));
}

TEST_F(AskPopupsTest, ReportItemsFollowLoadedKindsOrTheOfferFlagAndAssocAlwaysWorks) {
  // With the flag off, a report entry needs its own kind loaded. Only the bank is, so 301 is
  // enabled and 101 and 201 are not; 105 is enabled although its kind is not loaded.
  PortfolioItemsEnabled = false;
  test::EditCurrent(fkBank, [&](TCurrentFile& f) { f.Loaded = true; });
  EXPECT_FALSE(AskItemEnabled(TAskPopupKind::Report, fkPortfolio, 101));
  EXPECT_FALSE(AskLabelEnabled(TAskPopupKind::Report, fkPortfolio));
  EXPECT_TRUE(AskItemEnabled(TAskPopupKind::Report, fkPortfolio, 105));
  EXPECT_TRUE(AskItemEnabled(TAskPopupKind::Report, fkBank, 301));
  EXPECT_FALSE(AskItemEnabled(TAskPopupKind::Report, fkCompanies, 201));
  // Nothing more is loaded, so the flag alone now enables 201 and the portfolio label.
  PortfolioItemsEnabled = true;
  EXPECT_TRUE(AskItemEnabled(TAskPopupKind::Report, fkCompanies, 201));
  EXPECT_TRUE(AskLabelEnabled(TAskPopupKind::Report, fkPortfolio));
}

TEST_F(AskPopupsTest, ChartPopupOffersPriceAndAverage) {
  const auto& bars = AskPopupBars(TAskPopupKind::PlotChart);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].label, "Plot:");
  ASSERT_EQ(bars[0].items.size(), 2u);
  EXPECT_EQ(bars[0].items[1].caption, "Average");
  // The second entry has code 5, so a code is not a position.
  EXPECT_EQ(bars[0].items[1].code, 5);
}

TEST(KeepPopupInside, StaysTwoPixelsInsideTheScreen) {
  struct Case {
    int left, width, screenLeft, screenWidth, placed;
  };
  // The left edge must lie between screenLeft + 2 and screenLeft + screenWidth - 2 - width. For
  // the last case that is 1024 + 1280 - 2 - 200 = 2102, so 2200 is pulled back to it.
  const Case cases[] = {
      {100, 200, 0, 1024, 100},    // fits
      {900, 200, 0, 1024, 822},    // right edge pulled in to 1022
      {-50, 200, 0, 1024, 2},      // left edge
      {0, 200, 1024, 1280, 1026},  // second screen to the right
      {2200, 200, 1024, 1280, 2102},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeepPopupInside(c.left, c.width, c.screenLeft, c.screenWidth), c.placed) << c.left;
}

}  // namespace
}  // namespace tw
