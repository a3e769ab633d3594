/*
 * Checks that the objects drawn on a chart take their colours, styles and texts from the global
 * ChartDefaults. They read the defaults when constructed, and again on Reset or ApplyDefaults, so
 * the tests change ChartDefaults first and then build or refresh an object. Colours in the
 * defaults are indexes that ChartColours turns into the colours the objects hold.
 */
#include <gtest/gtest.h>

#include <string>

#include "charting/BuySellData.h"
#include "charting/ChartColours.h"
#include "charting/LineData.h"
#include "charting/TextData.h"
#include "charting/TrendData.h"
#include "charting/TriggerData.h"
#include "settings/ChartDefaults.h"
#include "support/ProgramState.h"

namespace tw {
namespace {

int32_t C(int index) { return ChartColours(index); }

// ChartDefaults is shared by all tests, so each one starts from the presets. The guard is a
// member, so it exists before SetUp changes anything and lasts until the test body is done.
class DrawnObjectsTest : public testing::Test {
 protected:
  void SetUp() override { SetDefaultChartOptions(ChartDefaults); }
  test::ProgramStateGuard state_;
};

TEST_F(DrawnObjectsTest, NewObjectsTakeTheColoursOfTheDefaultsInForce) {
  ChartDefaults.LineColor = 3;
  ChartDefaults.FibColor = 4;
  ChartDefaults.GannColor = 5;
  ChartDefaults.SpeedColor = 6;
  ChartDefaults.TrendColor = 7;
  // An index without a colour gives the text colour 0.
  ChartDefaults.TextColor = 17;  // outside the table
  ChartDefaults.TextStyle = 1;

  EXPECT_EQ(TLineData{}.Colour, C(3));
  EXPECT_EQ(TFibData{}.Colour, C(4));
  EXPECT_EQ(TFibData{}.Param2, 0);
  EXPECT_EQ(TGannData{}.Colour, C(5));
  EXPECT_EQ(TSpeedData{}.Colour, C(6));
  const TTrendData trend;
  EXPECT_EQ(trend.Colour, C(7));
  EXPECT_EQ(trend.Mode, 1);
  EXPECT_EQ(trend.Period, 5);
  const TTextData text;
  EXPECT_EQ(text.Colour, 0);
  EXPECT_FALSE(text.Opaque);
  // Text style 0 makes a new text opaque, where style 1 above did not.
  ChartDefaults.TextStyle = 0;
  EXPECT_TRUE(TTextData{}.Opaque);
}

TEST_F(DrawnObjectsTest, GannAnglesStartOnAndStayOutOfScreenRecords) {
  TGannData gann;
  for (int n = 1; n <= TGannData::kAngles; ++n) EXPECT_TRUE(gann.GetAngle(n)) << n;
  // The flags are numbered 1 to 18. Writing 0 or 19 is ignored and both read as false; flag 18
  // staying on shows that 19 did not spill over into it.
  gann.SetAngle(12, false);
  gann.SetAngle(0, false);
  gann.SetAngle(19, false);
  EXPECT_FALSE(gann.GetAngle(12));
  EXPECT_FALSE(gann.GetAngle(0));
  EXPECT_FALSE(gann.GetAngle(19));
  EXPECT_TRUE(gann.GetAngle(18));

  // A record carries the ends of the line but not the angles. Setting it back must therefore leave
  // flag 12 off rather than switch it on again as in a new object.
  TLineData record = gann.GetRecord();
  record.Date1 = 40000;
  record.Value2 = 7.5;
  gann.SetRecord(record);
  EXPECT_EQ(gann.Date1, 40000);
  EXPECT_EQ(gann.Value2, 7.5);
  EXPECT_FALSE(gann.GetAngle(12));

  TGannData copy;
  copy = gann;
  EXPECT_EQ(copy, gann);
}

TEST_F(DrawnObjectsTest, CaptionsAreCutTo60Characters) {
  TTextData text;
  text.SetCaption(std::string(75, 'x'));
  EXPECT_EQ(text.Caption.size(), 60u);
  TItemRecord record;
  record.SetCaption("short");
  EXPECT_EQ(record.Caption, "short");
}

TEST_F(DrawnObjectsTest, BuySellMarksTakeTheirColoursStylesAndTextsFromTheDefaults) {
  ChartDefaults.BuyColor = 10;
  ChartDefaults.SellColor = 13;
  ChartDefaults.BuyStyle = 1;
  ChartDefaults.SellStyle = 2;
  ChartDefaults.BuyText = "Buy";
  ChartDefaults.SellText = "Sell";
  TBuySellData mark;
  EXPECT_EQ(mark.BuyColour, C(10));
  EXPECT_EQ(mark.SellColour, C(13));
  EXPECT_EQ(mark.BuyStyle, psDot);
  EXPECT_EQ(mark.SellStyle, psDash);
  EXPECT_EQ(mark.BuyText, "Buy");
  EXPECT_EQ(mark.SellText, "Sell");
  EXPECT_FALSE(mark.Shown);

  // These fields are changed so that Reset has something to undo. It reads the defaults anew,
  // which is why Colour follows the LineColor set after construction.
  mark.Date1 = 40000;
  mark.Shown = true;
  mark.BuyText = "changed";
  mark.Reserved = 3;
  ChartDefaults.LineColor = 4;
  mark.Reset();
  EXPECT_EQ(mark.Date1, 0);
  EXPECT_EQ(mark.Colour, C(4));
  EXPECT_EQ(mark.BuyText, "Buy");
  EXPECT_FALSE(mark.Shown);
}

TEST_F(DrawnObjectsTest, TriggersUseTheIndicatorsOwnColoursWhenTheDefaultsSaySo) {
  TTriggerData trigger;  // the presets use both triggers' own colours
  EXPECT_TRUE(trigger.UseHighTrigger);
  // While the defaults ask for the indicator's own colours, these calls set the trigger colours.
  // Colour follows whichever trigger is selected, the low one at first.
  trigger.SetOwnHighColour(C(14));
  trigger.SetOwnLowColour(C(5));
  EXPECT_EQ(trigger.HighColour, C(14));
  EXPECT_EQ(trigger.LowColour, C(5));
  EXPECT_EQ(trigger.Colour, C(5));  // the low trigger is selected
  trigger.Select(true);
  EXPECT_EQ(trigger.Colour, C(14));
  EXPECT_EQ(trigger.Name, "B");

  // Switching off only the high trigger's own colour makes ApplyDefaults take index 12 for it,
  // while the low one keeps C(5). The high trigger is still selected, so Colour and Style change
  // with it.
  ChartDefaults.UseHighTrigger = false;
  ChartDefaults.TrigHighColor = 12;
  ChartDefaults.TrigHighStyle = 2;
  trigger.ApplyDefaults();
  EXPECT_FALSE(trigger.UseHighTrigger);
  EXPECT_EQ(trigger.HighColour, C(12));
  EXPECT_EQ(trigger.Colour, C(12));
  EXPECT_EQ(trigger.Style, psDash);
  EXPECT_EQ(trigger.LowColour, C(5));
}

TEST_F(DrawnObjectsTest, SelectNamesTheTriggerByItsTextTrimmedAndCut) {
  // The text is trimmed before it is cut. Cutting first would leave the two spaces and 58 letters,
  // and so a name of 58 letters instead of 60.
  ChartDefaults.TrigHighText = "  " + std::string(70, 'H');
  ChartDefaults.TrigLowText = " low  ";
  TTriggerData trigger;
  trigger.Select(true);
  EXPECT_EQ(trigger.Name, std::string(60, 'H'));
  trigger.Select(false);
  EXPECT_EQ(trigger.Name, "low");
  EXPECT_FALSE(trigger.IsHigh);
}

}  // namespace
}  // namespace tw
