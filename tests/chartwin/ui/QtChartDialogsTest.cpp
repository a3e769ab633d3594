// The chart dialogs as a chart window opens them, offscreen: each dialog
// is answered from the event loop while it runs modally.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include "chartui/ui/AskPlotBasicDlg.h"
#include "chartui/ui/LayoutDlg.h"
#include "chartui/ui/SetScalesDlg.h"
#include "chartwin/ChartWindowFixture.h"
#include "chartwin/ui/QtChartDialogs.h"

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
