// The chart dialogs as a chart window opens them, offscreen: each dialog
// is answered from the event loop while it runs modally.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/DateSerial.h"
#include "chartui/ui/AskPlotBasicDlg.h"
#include "chartui/ui/AskPlotLinesDlg.h"
#include "chartui/ui/LayoutDlg.h"
#include "chartui/ui/SetScalesDlg.h"
#include "chartwin/ChartWindowFixture.h"
#include "chartwin/ui/QtChartDialogs.h"
#include "controls/ui/DateEdit.h"
#include "controls/ui/NumberEdit.h"

namespace tw {
namespace {

// Runs answer on the dialog of type Dialog once it shows modally.
template <class Dialog>
void WhenShown(std::function<void(Dialog&)> answer) {
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answer(*dialog);
  });
}

class QtChartDialogsTest : public test::ChartWindowTest {
 protected:
  QtChartDialogsTest() { model.Dialogs = &dialogs; }
  TQtChartDialogs dialogs{nullptr};
};

TEST_F(QtChartDialogsTest, CtrlClickOnAnAverageOpensTheBasicDialogThereAndTogglesNothing) {
  Open();
  const bool shown = Average(2).Shown;
  int opened = 0;
  WhenShown<TAskPlotBasicDlg>([&](TAskPlotBasicDlg& dialog) {
    ++opened;
    EXPECT_EQ(dialog.Model.List.Selected, dialog.Model.List.FindKey(AverageRowKey(2)));
    EXPECT_EQ(dialog.Model.Average(), 2);
    EXPECT_TRUE(dialog.Model.SpecExpanded);
    dialog.CancelButton()->click();
  });
  model.KeyDown(TChartKey::Ctrl);
  model.PlotBasicItem("AVE2");
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Average(2).Shown, shown);
  EXPECT_FALSE(model.CtrlHeld());
  model.PlotBasicItem("AVE2");
  EXPECT_NE(Average(2).Shown, shown) << "the next click without Ctrl toggles again";
}

// A text typed in "Draw Lines and Text" with its price and date, each box
// left as a user leaves it, stands at that price and date on the chart.
TEST_F(QtChartDialogsTest, ATextTypedWithItsPriceAndDateStandsThereOnTheChart) {
  Open();
  const int n = Chart().FreeText();
  ASSERT_GT(n, 1) << "the legends come first";
  const TChartSettings& s = Chart().Settings();
  const double date = std::floor((s.DateFrom + s.DateTo) / 2);
  const double price = std::round((s.ValueBottom * 3 + s.ValueTop) / 4 * 1000) / 1000;
  char priceText[32];
  std::snprintf(priceText, sizeof priceText, "%.3f", price);
  WhenShown<TAskPlotLinesDlg>([&](TAskPlotLinesDlg& dialog) {
    QApplication::setActiveWindow(&dialog);
    TNumberEdit* number = dialog.Controls(TAskPlotLines::kText).Number;
    number->SetIntAmount(n);
    number->OnExit();
    const auto type = [](QWidget* box, const QString& text) {
      box->setFocus();
      QTest::keyClicks(box, text);
    };
    type(dialog.TextEdit(), "Results");
    type(dialog.PriceEdit()->InnerEdit(), priceText);
    type(dialog.DateEdit(), QString::fromStdString(SerialToDateText(date)));
    dialog.OkButton()->setFocus();
    dialog.OkButton()->click();
  });
  Drawn();
  dialogs.SpecifyLines(model, "TXT", true);
  const TTextData& text = Chart().Texts[n];
  EXPECT_EQ(text.Caption, "Results");
  EXPECT_TRUE(text.Shown);
  EXPECT_DOUBLE_EQ(text.AnchorValue, price);
  EXPECT_EQ(text.AnchorDate, date);
  const TChartFrame& frame = Chart().Frame();
  const std::string drawn = "Text " + std::to_string(frame.XOfDate(date)) + " " +
                            std::to_string(frame.YOfValue(price)) + " Results";
  const std::vector<std::string> calls = Drawn();
  EXPECT_NE(std::find(calls.begin(), calls.end(), drawn), calls.end()) << drawn;
}

TEST_F(QtChartDialogsTest, ApplyThenCancelInTheLayoutDialogKeepsTheAppliedLayout) {
  Open();
  const int thickness = screen.Settings().LineThickness == 2 ? 1 : 2;
  WhenShown<TLayoutDlg>([&](TLayoutDlg& dialog) {
    dialog.ThickLinesBox()->click();
    dialog.ApplyButton()->click();
    EXPECT_EQ(screen.Settings().LineThickness, thickness);
    dialog.CancelButton()->click();
  });
  model.Layout();
  EXPECT_EQ(screen.Settings().LineThickness, thickness);
}

TEST_F(QtChartDialogsTest, OkAfterAnApplyThatDeletedAChartDeletesNoOther) {
  Open();
  screen.SetChartCount(3);
  WhenShown<TLayoutDlg>([&](TLayoutDlg& dialog) {
    dialog.Model.ChartShown[1] = false;
    dialog.Model.Apply();
    EXPECT_EQ(model.ChartCount(), 2);
    dialog.OkButton()->click();
  });
  model.Layout();
  EXPECT_EQ(model.ChartCount(), 2);
}

TEST_F(QtChartDialogsTest, AScalesApplyMovesTheLockedDateScalesOfTheOtherCharts) {
  Open();
  screen.SetChartCount(2);
  screen.SetLockDateScales(true);
  model.SelectChart(2);
  model.PlotBasicItem("PRI");
  model.SelectChart(1);
  const double from = Chart(1).Settings().DateFrom;
  WhenShown<TSetScalesDlg>([&](TSetScalesDlg& dialog) {
    dialog.Model.ChoosePeriod();
    dialog.Model.SetPeriodItem(1);
    dialog.Model.Apply();
    dialog.CancelButton()->click();
  });
  model.Scales();
  const TChartSettings& first = Chart(1).Settings();
  EXPECT_GT(first.DateFrom, from) << "a period back from the latest date";
  EXPECT_EQ(Chart(2).Settings().DateFrom, first.DateFrom);
  EXPECT_EQ(Chart(2).Settings().DateTo, first.DateTo);
}

}  // namespace
}  // namespace tw
