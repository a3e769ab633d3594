// "Chart Scales" as a user meets it on a copy of a log price chart: the
// boxes each range shows, a refused bottom told and shown back, the minus
// key, and Apply through the window's callback.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <utility>
#include <vector>

#include "base/DateSerial.h"
#include "base/ScriptedUiPort.h"
#include "charting/ChartTestNames.h"
#include "charting/ScreenFakes.h"
#include "charting/ScreenFixture.h"
#include "chartui/ui/SetScalesDlg.h"

namespace tw {
namespace {

struct TScalesDialog {
  TScalesDialog() : surface(800, 900), screen(&surface), dialog(nullptr) {
    screen.PaintingEnabled = true;
    screen.LayoutCharts();
    test::FillScreen(screen, 2, 200);
    dialog.Model.ScaleChart.Assign(screen.Chart(1));
    dialog.show();
  }
  test::TScopedChartPresets presets;
  test::TFakeSurface surface;
  TScreenData screen;
  TSetScalesDlg dialog;
};

TEST(SetScalesDlg, EachRangeShowsItsBoxesAndResetTakesTheWholeRanges) {
  TScalesDialog f;
  TSetScalesDlg& d = f.dialog;
  EXPECT_EQ(d.windowTitle(), "Chart Scales");
  EXPECT_TRUE(d.LogScaleBtn()->isChecked());
  EXPECT_TRUE(d.AllDatesBtn()->isChecked());
  EXPECT_TRUE(d.ResetBox()->isChecked());
  EXPECT_FALSE(d.DateFromEdit()->isVisible());
  EXPECT_FALSE(d.PeriodBox()->isVisible());
  EXPECT_FALSE(d.ApplyButton()->isEnabled());

  d.PeriodBtn()->click();
  EXPECT_TRUE(d.PeriodBox()->isVisible());
  EXPECT_FALSE(d.ResetBox()->isChecked());
  d.PeriodBox()->setCurrentIndex(2);
  EXPECT_EQ(d.Model.Settings().PeriodCode, 3);
  d.ChooseDatesBtn()->click();
  EXPECT_TRUE(d.DateFromEdit()->isVisible());
  EXPECT_TRUE(d.DateFromEdit()->text().startsWith("   "));
  d.ChoosePricesBtn()->click();
  EXPECT_TRUE(d.MaxPriceEdit()->isVisible());
  EXPECT_TRUE(d.ApplyButton()->isEnabled());

  d.ResetBox()->click();
  EXPECT_TRUE(d.ResetBox()->isChecked()) << "a click always resets";
  EXPECT_TRUE(d.AllDatesBtn()->isChecked());
  EXPECT_TRUE(d.AllPricesBtn()->isChecked());
  EXPECT_EQ(d.Model.Settings().DateFrom, d.Model.Settings().FullDateFrom);
}

TEST(SetScalesDlg, ARefusedLogBottomIsToldAndTheLastValidValueShownAgain) {
  TScalesDialog f;
  TSetScalesDlg& d = f.dialog;
  d.ChoosePricesBtn()->click();
  const QString bottom = d.MinPriceEdit()->text();
  ScriptedUiPort ui;
  d.MinPriceEdit()->setFocus();
  d.MinPriceEdit()->setText("0");
  QTest::keyClick(d.MinPriceEdit(), Qt::Key_Return);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, kLogBottomText);
  EXPECT_EQ(d.MinPriceEdit()->text(), bottom);
  EXPECT_EQ(d.focusWidget(), d.MinPriceEdit()) << "Enter moves on only from a value taken";

  d.LinScaleBtn()->click();
  d.MinPriceEdit()->setText("0");
  QTest::keyClick(d.MinPriceEdit(), Qt::Key_Return);
  EXPECT_EQ(d.Model.Settings().ValueBottom, 0);
  d.LogScaleBtn()->click();
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_TRUE(d.LinScaleBtn()->isChecked()) << "no log axis over a bottom of 0";
}

TEST(SetScalesDlg, NoMinusOnAPriceChartAndApplyHandsTheCopyOver) {
  TScalesDialog f;
  TSetScalesDlg& d = f.dialog;
  d.ChoosePricesBtn()->click();
  d.MaxPriceEdit()->setFocus();
  d.MaxPriceEdit()->selectAll();
  QTest::keyClicks(d.MaxPriceEdit(), "-400");
  EXPECT_EQ(d.MaxPriceEdit()->text(), "400");
  QTest::keyClick(d.MaxPriceEdit(), Qt::Key_Return);
  EXPECT_EQ(d.Model.Settings().ValueTop, 400);
  EXPECT_EQ(d.focusWidget(), d.MinPriceEdit());
  int applied = 0;
  d.Model.ApplyScales = [&](const TChartData& chart) {
    ++applied;
    EXPECT_EQ(chart.Settings().ValueTop, 400);
  };
  d.ApplyButton()->click();
  EXPECT_EQ(applied, 1);
  EXPECT_FALSE(d.ApplyButton()->isEnabled());
}

// Each period of the box starts its own length before the latest date, 31
// March 2024, the day kept within the month it lands in.
TEST(SetScalesDlg, EachPeriodStartsItsLengthBeforeTheLatestDate) {
  test::TScopedChartPresets presets;
  test::TFakeSurface surface(800, 900);
  TScreenData screen(&surface);
  screen.PaintingEnabled = true;
  screen.LayoutCharts();
  const double last = DateTextToSerial("31Mar24");
  std::vector<std::pair<double, double>> weekly;  // eleven years and more
  for (int week = 599; week >= 0; --week) weekly.push_back({last - 7 * week, 100 + week % 13});
  screen.SetScreenName(1, test::PriceName(weekly));
  screen.Chart(1).NameItems[1].Items.Price.Shown = true;
  screen.Chart(1).RecalcRanges();
  TSetScalesDlg d(nullptr);
  d.Model.ScaleChart.Assign(screen.Chart(1));
  d.show();
  d.PeriodBtn()->click();
  const char* starts[] = {"24Mar24", "29Feb24", "31Dec23", "30Sep23",
                          "31Mar23", "31Mar22", "31Mar19", "31Mar14"};
  for (int item = 0; item < 8; ++item) {
    SCOPED_TRACE(d.PeriodBox()->itemText(item).toStdString());
    d.PeriodBox()->setCurrentIndex(item);
    EXPECT_EQ(SerialToDateText(d.Model.Settings().DateFrom), starts[item]);
    EXPECT_EQ(d.Model.Settings().DateTo, last);
  }
}

}  // namespace
}  // namespace tw
