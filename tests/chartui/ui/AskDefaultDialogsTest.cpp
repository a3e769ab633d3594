// The default dialogs as a user meets them: the page of the item asked
// for, each choice stored in the dialog's own copy, and the background
// preview tinted as the chart draws it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include "base/TintColour.h"
#include "charting/ChartColours.h"
#include "chartui/ui/AskDefaultBasicDlg.h"
#include "chartui/ui/AskDefaultScaleDlg.h"
#include "chartui/ui/SetColoursDlg.h"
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

TEST(AskDefaultDialogs, EveryCodeShowsItsOwnPage) {
  test::SettingsEnv env;
  SetDefaultChartOptions(ChartDefaults);
  const char* basicCodes[] = {"PRI", "AVE", "HIG", "LOW", "STP", "ICH",
                              "COM", "CND", "OCH", "GRD", "LGO"};
  for (int page = 0; page < 11; ++page) {
    TAskDefaultBasicDlg basic(nullptr);
    basic.SelectItem(basicCodes[page]);
    basic.DefaultsCopy = ChartDefaults;
    basic.show();
    EXPECT_EQ(basic.ShownPage(), page) << basicCodes[page];
    EXPECT_EQ(basic.findChild<QStackedWidget*>()->currentIndex(), page);
  }
  const char* scaleCodes[] = {"BAC", "SCA", "GRD", "TXT", "LGO", "LNE", "TRE", "BS_", "TRG"};
  for (int page = 0; page < 9; ++page) {
    TAskDefaultScaleDlg scale(nullptr);
    scale.SelectItem(scaleCodes[page]);
    scale.DefaultsCopy = ChartDefaults;
    scale.show();
    EXPECT_EQ(scale.ShownPage(), page) << scaleCodes[page];
    EXPECT_EQ(scale.findChild<QStackedWidget*>()->currentIndex(), page);
  }
}

TEST(AskDefaultDialogs, ABuyLineOfAColourNoPickerHoldsIsStoredAsWhite) {
  test::SettingsEnv env;
  SetDefaultChartOptions(ChartDefaults);
  TAskDefaultScaleDlg scale(nullptr);
  scale.SelectItem("BS_");
  scale.DefaultsCopy = ChartDefaults;
  scale.show();
  auto* buy = scale.findChild<QLineEdit*>("BuyTextEdit");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->text(), QString::fromStdString(ChartDefaults.BuyText));
  buy->setText("In");
  emit buy->editingFinished();
  EXPECT_EQ(scale.DefaultsCopy.BuyText, "In");
  // The colour dialog comes back with a value none of the 16 colours has.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TSetColoursDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->StyleBox()->count(), 3) << "solid, dotted or dashed";
    dialog->Model.PickedColour = 0x123456;
    dialog->Model.PickedStyle = psDash;
    dialog->OkButton()->click();
  });
  auto* button = scale.findChild<QPushButton*>();
  for (QPushButton* b : scale.findChildren<QPushButton*>())
    if (b->text() == "Buy &line") button = b;
  button->click();
  EXPECT_EQ(scale.DefaultsCopy.BuyColor, 15);
  EXPECT_EQ(scale.DefaultsCopy.BuyStyle, 2) << "dashed as the record stores it";
  scale.reject();
  EXPECT_TRUE(IsDefaultChartOptions(ChartDefaults)) << "Cancel leaves the defaults";
}

}  // namespace
}  // namespace tw
