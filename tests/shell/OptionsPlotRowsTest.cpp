// The rows of the Basic charts and Chart scales pages: every average
// variant and band, and every scale, grid and text setting, as the row's
// seven fields.
#include <gtest/gtest.h>

#include "shell/OptionsPlotRows.h"

namespace tw {
namespace {

// Returns a new set of defaults on each call, so what one case changes can't reach the next.
TOptChartDefaults Presets() {
  TOptChartDefaults defaults;
  SetDefaultChartOptions(defaults);
  return defaults;
}

// A row is seven fields split by tabs, with "-" for a field that does not apply. At the presets no
// average has bands, so the band text, colour and style are all dashes.
TEST(OptionsPlotRows, TheBasicRowsAtThePresets) {
  EXPECT_EQ(BasicChartRows(Presets()),
            (std::vector<std::string>{"Price\t-\t-\t12\t0\t-\t-",
                                      "Mov average 1\t[5 lagging]\t-\t2\t0\t-\t-",
                                      "Mov average 2\t[13 lagging]\t-\t9\t0\t-\t-",
                                      "Mov average 3\t[20 lagging]\t-\t14\t0\t-\t-"}));
}

// The average's type chooses the prefix, and type 0 has none. Position 1 reads "lagging" and 0
// "centred". Band type 1 is percent and 0 is SD. Widths show at most one decimal and drop a zero
// one, so 2.5 stays 2.5 while 1.96 becomes 2.
TEST(OptionsPlotRows, AnAverageRowNamesItsKindPositionAndBands) {
  struct Case {
    int type, period, pos;
    bool bands;
    int bandType;
    double width;
    const char* text;
  } cases[] = {
      {0, 5, 1, false, 0, 0, "Mov average 2\t[5 lagging]\t-\t3\t1\t-\t-"},
      {1, 13, 0, false, 0, 0, "Mov average 2\t[Exp 13 centred]\t-\t3\t1\t-\t-"},
      {2, 20, 1, false, 0, 0, "Mov average 2\t[Tri 20 lagging]\t-\t3\t1\t-\t-"},
      {3, 999, 0, false, 0, 0, "Mov average 2\t[Wgt 999 centred]\t-\t3\t1\t-\t-"},
      {0, 20, 1, true, 1, 5, "Mov average 2\t[20 lagging]\t[Percent bands; 5%]\t3\t1\t7\t2"},
      {0, 20, 1, true, 1, 2.5, "Mov average 2\t[20 lagging]\t[Percent bands; 2.5%]\t3\t1\t7\t2"},
      {0, 20, 1, true, 0, 2.5, "Mov average 2\t[20 lagging]\t[SD bands; 2.5 SD]\t3\t1\t7\t2"},
      {0, 20, 1, true, 0, 2, "Mov average 2\t[20 lagging]\t[SD bands; 2 SD]\t3\t1\t7\t2"},
      {0, 20, 1, true, 0, 1.96, "Mov average 2\t[20 lagging]\t[SD bands; 2 SD]\t3\t1\t7\t2"},
  };
  for (const auto& c : cases) {
    TOptChartDefaults d = Presets();
    // Index 1 is the second average. Its row is number 2, because the price takes row 0.
    d.AveType[1] = c.type;
    d.AvePeriod[1] = c.period;
    d.AvePos[1] = c.pos;
    d.AveColor[1] = 3;
    d.AveStyle[1] = 1;
    d.AveShowBand[1] = c.bands;
    d.AveBandType[1] = c.bandType;
    // Both widths get the same number, so the expected text depends on the band type alone to
    // choose the unit.
    d.AveBandSD[1] = c.width;
    d.AveBandPercent[1] = c.width;
    // Set even for the cases without bands, which must still show dashes in the last two fields.
    d.AveBandColor[1] = 7;
    d.AveBandStyle[1] = 2;
    EXPECT_EQ(BasicChartRows(d)[2], c.text);
  }
}

// Each case changes one group of settings from the presets and checks only the row they feed. A
// scale position of 7 has no text of its own and falls back to Left.
TEST(OptionsPlotRows, TheScaleRowsFollowEverySetting) {
  EXPECT_EQ(ScaleChartRows(Presets()),
            (std::vector<std::string>{"Background\t[Yellow 10%]\t-\t-\t-\t-\t-",
                                      "Scales\t[Price: Left]\t[Date: Jan | 2013]\t0\t0\t-\t-",
                                      "Grid\t-\t-\t8\t0\t-\tGrid",
                                      "Text\t[Colour as line]\t[Back: Solid]\t0\t0\t-\tText"}));
  struct Case {
    void (*change)(TOptChartDefaults&);
    int row;
    const char* text;
  } cases[] = {
      {[](TOptChartDefaults& d) { d.ScalePos = 2; }, 1,
       "Scales\t[Price: Right]\t[Date: Jan | 2013]\t0\t0\t-\t-"},
      {[](TOptChartDefaults& d) { d.ScalePos = 3; }, 1,
       "Scales\t[Price: Left+Right]\t[Date: Jan | 2013]\t0\t0\t-\t-"},
      {[](TOptChartDefaults& d) { d.ScalePos = 7; }, 1,
       "Scales\t[Price: Left]\t[Date: Jan | 2013]\t0\t0\t-\t-"},
      {[](TOptChartDefaults& d) {
         d.DateStyle = 2;
         d.DateAlways = true;
         d.ScaleColor = 4;
       },
       1, "Scales\t[Price: Left]\t[Date: 01Jan13] [All]\t4\t0\t-\t-"},
      {[](TOptChartDefaults& d) {
         d.BackColor = 15;
         d.BackStrength = 100;
       },
       0, "Background\t[White 100%]\t-\t-\t-\t-\t-"},
      {[](TOptChartDefaults& d) {
         // Off replaces only the first text field; the row still carries the colour 5 and style 1
         // that were set.
         d.GridAlways = false;
         d.GridStyle = 1;
         d.GridColor = 5;
       },
       2, "Grid\t[Off]\t-\t5\t1\t-\tGrid"},
      {[](TOptChartDefaults& d) {
         d.TextSameColor = false;
         d.TextStyle = 1;
         d.TextColor = 9;
       },
       3, "Text\t[-]\t[Back: Clear]\t9\t1\t-\tText"},
  };
  for (const auto& c : cases) {
    TOptChartDefaults d = Presets();
    c.change(d);
    EXPECT_EQ(ScaleChartRows(d)[c.row], c.text);
  }
}

// An item's instance is its count among items of its kind: the price is 1, and the averages are 1,
// 2 and 3 although they stand at indexes 1 to 3 after it.
TEST(OptionsPlotRows, ItemsCarryTheirCodesAndInstances) {
  const auto& basic = BasicChartItems();
  ASSERT_EQ(basic.size(), 4u);
  EXPECT_EQ(basic[0].Code, "PRI");
  EXPECT_EQ(basic[3].Name, "Mov average 3");
  EXPECT_EQ((std::vector<int>{ItemInstance(basic, 0), ItemInstance(basic, 1),
                              ItemInstance(basic, 2), ItemInstance(basic, 3)}),
            (std::vector<int>{1, 1, 2, 3}));
  const auto& scales = ScaleChartItems();
  EXPECT_EQ(scales[2].Code, "GRD");
  EXPECT_EQ(ItemInstance(scales, 3), 1);
}

// Joining the split fields must give the same row back, so neither step may lose a dash or a tab.
// A row that stops early, such as "Price", reads as dashes in the fields it lacks.
TEST(OptionsPlotRows, SplittingARowGivesItsSevenFieldsAndDashesForMissingOnes) {
  const TPlotRowFields fields = SplitPlotRow("Grid\t[Off]\t-\t5\t1\t-\tGrid");
  EXPECT_EQ(fields[prColour1], "5");
  EXPECT_EQ(fields[prStyle2], "Grid");
  EXPECT_EQ(JoinPlotRow(fields), "Grid\t[Off]\t-\t5\t1\t-\tGrid");
  EXPECT_EQ(SplitPlotRow("Price")[prExtra], "-");
}

}  // namespace
}  // namespace tw
