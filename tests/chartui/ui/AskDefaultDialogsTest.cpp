// The default dialogs as a user meets them: the page of the item asked
// for, each choice stored in the dialog's own copy, and the background
// preview tinted as the chart draws it.
#include <gtest/gtest.h>

#include "base/TintColour.h"
#include "charting/ChartColours.h"
#include "chartui/ui/AskDefaultBasicDlg.h"
#include "chartui/ui/AskDefaultScaleDlg.h"
#include "controls/ui/ColorComboBox.h"
#include "controls/ui/NumberEdit.h"
#include "settings/SettingsTestEnv.h"

namespace tw {
namespace {

TEST(AskDefaultDialogs, EachShowsItsItemsPageAndStoresEveryChoiceInItsCopy) {
  test::SettingsEnv env;
  SetDefaultChartOptions(ChartDefaults);
  TAskDefaultBasicDlg basic(nullptr);
  basic.SelectItem("AVE");
  basic.AverageNumber = 2;
  basic.DefaultsCopy = ChartDefaults;
  basic.show();
  EXPECT_EQ(basic.ShownPage(), 1);
  EXPECT_EQ(basic.AvePosBox()->currentText(), "Lagging");
  EXPECT_EQ(basic.AveColorBox()->currentIndex(), 9);
  basic.AvePosBox()->setCurrentIndex(1);
  EXPECT_EQ(basic.DefaultsCopy.AvePos[1], 0);
  basic.AveStyleBox()->setCurrentIndex(1);
  EXPECT_EQ(basic.DefaultsCopy.AveStyle[1], 1);
  basic.reject();
  EXPECT_TRUE(IsDefaultChartOptions(ChartDefaults)) << "the dialog works on its copy";

  TAskDefaultScaleDlg scale(nullptr);
  scale.SelectItem("BAC");
  scale.DefaultsCopy = ChartDefaults;
  scale.show();
  EXPECT_EQ(scale.ShownPage(), 0);
  scale.BackColorBox()->setCurrentIndex(12);
  scale.BackPercentEdit()->SetIntAmount(40);
  scale.BackPercentEdit()->OnChange(nullptr);
  EXPECT_EQ(scale.DefaultsCopy.BackColor, 12);
  EXPECT_EQ(scale.DefaultsCopy.BackStrength, 40);
  EXPECT_EQ(scale.Preview()->palette().color(QPalette::Window),
            ColorOfBgr(TintColour(ChartColours(12), 40)));
  scale.reject();
}

}  // namespace
}  // namespace tw
