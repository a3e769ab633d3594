// "Select Basic Plot" as a user meets it: opened at an item, its list,
// pages, Specify and Apply, and what OK leaves in its copies.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

#include "charting/ScreenFakes.h"
#include "chartui/ui/AskPlotBasicDlg.h"
#include "controls/ui/NumberEdit.h"

namespace tw {
namespace {

// Opens the basic plot dialog with price and candles shown and average 2 at period 50, then
// operates its real widgets. The settings are placed in the model before show, which builds the
// list and pages from them. Changes in the list or on a page go back into the model's copies, and
// the buttons hand those over or close the dialog. The fixture keeps the presets in place for the
// dialog's whole life.
struct TBasicDialog {
  TBasicDialog() : dialog(nullptr) {
    TPlotNameData& s = dialog.Model.PlotSettings;
    s.Items.Price.Shown = true;
    s.Items.Candles.Shown = true;
    s.Averages[2].Period = 50;
  }
  test::TScopedChartPresets presets;
  TAskPlotBasicDlg dialog;
};

TEST(AskPlotBasicDlg, OpensAtTheAverageAskedForAndToggleNothingElse) {
  TBasicDialog f;
  TAskPlotBasicDlg& d = f.dialog;
  // The digit picks the average: row 2 is selected and ticked while average 1 in row 1 stays
  // unticked. Because this tick is a change, Apply is already on when the dialog opens.
  d.SelectItem("AVE2");
  // Set before show so that the pages are open from the start; the Specify button later folds
  // them.
  d.Model.SpecExpanded = true;
  d.show();
  EXPECT_EQ(d.windowTitle(), "Select Basic Plot");
  QListWidget* list = d.List();
  ASSERT_EQ(list->count(), 5);
  EXPECT_EQ(list->currentRow(), 2);
  EXPECT_EQ(list->item(2)->text(), "Mov average 2 [50 lagging]");
  EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);
  EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
  EXPECT_TRUE(d.Pages()->isVisible());
  EXPECT_EQ(d.Pages()->currentIndex(), 2) << "the average page";
  EXPECT_EQ(d.AverageEdit()->IntAmount(), 50);
  EXPECT_TRUE(d.ApplyButton()->isEnabled());

  // Item 1 is "centred" and is stored as Lagging 0. The caption in the list follows at once,
  // without OK.
  d.AvePosBox()->setCurrentIndex(1);
  EXPECT_EQ(list->item(2)->text(), "Mov average 2 [50 centred]");
  d.SpecifyButton()->click();
  EXPECT_FALSE(d.Pages()->isVisible());
  EXPECT_EQ(d.SpecifyButton()->toolTip(), "Show settings of lines to be plotted");
  d.OkButton()->click();
  EXPECT_EQ(d.result(), mrOk);
  const TPlotNameData& s = d.Model.PlotSettings;
  EXPECT_TRUE(s.Averages[2].Shown);
  EXPECT_EQ(s.Averages[2].Lagging, 0);
  EXPECT_TRUE(s.Items.Candles.Shown) << "candles drawn by another command stay";
}

TEST(AskPlotBasicDlg, ApplyHandsTheCopiesOverAndDisablesItself) {
  TBasicDialog f;
  TAskPlotBasicDlg& d = f.dialog;
  int applied = 0;
  d.Model.ApplyToChart = [&](const TPlotNameData& settings, int, const TGridLogoSettings& grid,
                             const TNameData&) {
    ++applied;
    EXPECT_TRUE(grid.GridOn);
    EXPECT_TRUE(settings.Items.Price.Shown);
  };
  d.show();
  // Opening without a preselected item changes nothing, so there is nothing to apply yet.
  EXPECT_FALSE(d.ApplyButton()->isEnabled());
  // Row 4 is the grid, as the callback's check of GridOn confirms.
  d.List()->item(4)->setCheckState(Qt::Checked);
  EXPECT_TRUE(d.ApplyButton()->isEnabled());
  d.ApplyButton()->click();
  EXPECT_EQ(applied, 1);
  EXPECT_FALSE(d.ApplyButton()->isEnabled());
  // Rejecting closes the dialog but does not roll the model back, so a caller must look at the
  // result before using the copies.
  d.reject();
  EXPECT_TRUE(d.Model.GridLogoSettings.GridOn) << "Cancel takes nothing back from the copies";
}

}  // namespace
}  // namespace tw
