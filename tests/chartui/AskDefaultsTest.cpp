// The default dialogs' models: the page an item code selects, the list
// items and the values they store, and the background preview.
#include <gtest/gtest.h>

#include "base/TintColour.h"
#include "chartui/AskDefaultBasic.h"
#include "chartui/AskDefaultScale.h"

namespace tw {
namespace {

TEST(AskDefaultBasic, ItemCodesSelectThePagesOfThisEdition) {
  TAskDefaultBasic basic;
  EXPECT_EQ(basic.Page(), TAskDefaultBasic::bpNone);
  struct Case {
    const char* code;
    TAskDefaultBasic::TPage page;
  } cases[] = {{"PRI", TAskDefaultBasic::bpPrice},
               {"AVE", TAskDefaultBasic::bpAverage},
               {"HIG", TAskDefaultBasic::bpNone},
               {"AVERAGE", TAskDefaultBasic::bpNone}};
  // One model goes through all the cases in order, so the unknown codes come after a page was open
  // and must bring the page back to bpNone. "AVERAGE" shows that a longer code does not match by
  // its first three letters.
  for (const auto& c : cases) {
    basic.SelectItem(c.code);
    EXPECT_EQ(basic.Page(), c.page) << c.code;
  }
  // Only the first four characters of a code are kept, here those of "AVERAGE".
  EXPECT_EQ(basic.ItemCode, "AVER");
}

TEST(AskDefaultBasic, TheAveragePageEditsTheAverageItIsGiven) {
  TAskDefaultBasic basic;
  SetDefaultChartOptions(basic.DefaultsCopy);
  basic.SelectItem("AVE");
  // Average numbers count from 1 but the arrays from 0, so average 2 is stored at index 1.
  basic.AverageNumber = 2;
  EXPECT_EQ(basic.AveragePositionItem(), 0) << "a stored 1 shows Lagging";
  basic.SetAveragePositionItem(1);
  EXPECT_EQ(basic.DefaultsCopy.AvePos[1], 0) << "Centred stores 0";
  // The period is held within limits: 1 is raised to 2, and 1000 is lowered to 999.
  basic.SetAveragePeriod(1);
  EXPECT_EQ(basic.DefaultsCopy.AvePeriod[1], 2);
  basic.SetAveragePeriod(1000);
  EXPECT_EQ(basic.AveragePeriod(), 999);
  basic.SetAverageColour(6);
  basic.SetAverageStyle(1);
  // Comparing the whole record with fresh defaults plus the four edits also catches a setter that
  // writes to another average or field.
  TOptChartDefaults expected;
  SetDefaultChartOptions(expected);
  expected.AvePos[1] = 0;
  expected.AvePeriod[1] = 999;
  expected.AveColor[1] = 6;
  expected.AveStyle[1] = 1;
  EXPECT_EQ(basic.DefaultsCopy, expected) << "only average 2 changed";
}

TEST(AskDefaultScale, ListsStoreTheirItemPlusOneAndThePreviewIsTinted) {
  TAskDefaultScale scale;
  SetDefaultChartOptions(scale.DefaultsCopy);
  for (const char* code : {"BAC", "SCA", "GRD", "TXT", "LGO"}) scale.SelectItem(code);
  EXPECT_EQ(scale.Page(), TAskDefaultScale::spNone);
  scale.SelectItem("SCA");
  EXPECT_EQ(scale.Page(), TAskDefaultScale::spScales);

  scale.DefaultsCopy.ScalePos = 9;
  EXPECT_EQ(scale.ScalePosItem(), 0) << "any other position is left";
  // The list counts from 0 and the stored value from 1, so item 2 is stored as 3 and reads back as
  // 2.
  scale.SetScalePosItem(2);
  EXPECT_EQ(scale.DefaultsCopy.ScalePos, 3);
  EXPECT_EQ(scale.ScalePosItem(), 2);
  scale.SetDateStyleItem(1);
  EXPECT_EQ(scale.DefaultsCopy.DateStyle, 2);
  EXPECT_EQ(scale.DateStyleItem(), 1);

  // A strength of 0 is raised to 1.
  scale.SetBackStrength(0);
  EXPECT_EQ(scale.DefaultsCopy.BackStrength, 1);
  scale.SetBackStrength(40);
  scale.DefaultsCopy.BackColor = 9;
  // Red sits in the low byte of these colour values, so 0x0000FF is red and not blue.
  EXPECT_EQ(scale.PreviewColour(), TintColour(0x0000FF, 40)) << "red at 40 %";
}

}  // namespace
}  // namespace tw
