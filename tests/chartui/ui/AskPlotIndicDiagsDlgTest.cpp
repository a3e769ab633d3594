// The indicator and diagram dialogs and the defaults dialogs nothing in
// this edition opens, shown offscreen: the page a code opens, the chart
// choice offered, the diagrams' exclusive ticks, and the captions.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "charting/ScreenFakes.h"
#include "chartui/ui/AskDefaultDiagsDlg.h"
#include "chartui/ui/AskDefaultIndicDlg.h"
#include "chartui/ui/AskPlotDiagsDlg.h"
#include "chartui/ui/AskPlotIndicDlg.h"

namespace tw {
namespace {

// Shows the indicator and diagram dialogs and reads their widgets, to check that what the models
// decide reaches the screen. Codes, flags and the unfolded state are set before show, and
// afterwards the list is operated as a user would. The last test needs no showing: it reads the
// captions and help numbers straight after construction.
TEST(AskPlotIndicDlg, MomentumPreselectedIsTickedOnItsPageWithActiveOffered) {
  test::TScopedChartPresets presets;
  TAskPlotIndicDlg d(nullptr);
  d.SelectItemByCode("MOM");
  d.Model.SpecExpanded = true;
  d.show();
  EXPECT_EQ(d.windowTitle(), "Select Indicator");
  EXPECT_EQ(d.List()->currentRow(), 1);
  EXPECT_EQ(d.List()->item(1)->checkState(), Qt::Checked);
  // The page index is not the row: momentum is row 1 but stands on page 2.
  EXPECT_EQ(d.Pages()->currentIndex(), 2);
  EXPECT_TRUE(d.ApplyButton()->isEnabled());
  EXPECT_TRUE(d.ChoiceButton(TAskPlotIndic::ccActive)->isChecked());
  // A choice that does not apply is hidden, not merely disabled.
  EXPECT_FALSE(d.ChoiceButton(TAskPlotIndic::ccReplace)->isVisible());
}

TEST(AskPlotDiagsDlg, TickingKagiOverPointAndFigureLeavesPointAndFigure) {
  test::TScopedChartPresets presets;
  TAskPlotDiagsDlg d(nullptr);
  d.Model.DiagramSettings.Items.PointAndFigure.Shown = true;
  // This option controls the percentage step; with it off, the label checked at the end must stay
  // hidden even on the open page.
  d.Model.DiagramSettings.Items.PointAndFigure.Options[1] = false;
  d.Model.SpecExpanded = true;
  d.show();
  EXPECT_EQ(d.windowTitle(), "Select Diagram");
  EXPECT_TRUE(d.ChoiceButton(TAskPlotDiags::ccAdd)->isChecked());
  // The tick is set on the widget, passes through the model, and is undone there. Both rows are
  // then read back to see that the list was refreshed after the refusal.
  d.List()->item(1)->setCheckState(Qt::Checked);
  EXPECT_EQ(d.List()->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(d.List()->item(1)->checkState(), Qt::Unchecked);
  EXPECT_TRUE(d.ApplyButton()->isEnabled());
  // The row must be selected explicitly to bring up page 1; the label's visibility says something
  // about the option only while its own page is in front.
  d.List()->setCurrentRow(0);
  EXPECT_EQ(d.Pages()->currentIndex(), 1);
  EXPECT_FALSE(d.PercentLabel(0)->isVisible()) << "no percentage step";
}

TEST(AskDefaultIndicatorAndDiagramDlgs, CarryTheirCaptionsAndHelp) {
  TAskDefaultIndicDlg indicators(nullptr);
  TAskDefaultDiagsDlg diagrams(nullptr);
  EXPECT_EQ(indicators.windowTitle(), "Set Indicator Defaults");
  EXPECT_EQ(indicators.HelpContext, 7034);
  // Both dialogs carry the same title, so the help number is what tells them apart here.
  EXPECT_EQ(diagrams.windowTitle(), "Set Indicator Defaults");
  EXPECT_EQ(diagrams.HelpContext, 7035);
  // The page follows the code without the dialog being shown.
  diagrams.SelectItem("KAG");
  EXPECT_EQ(diagrams.Model.Page(), 1);
}

}  // namespace
}  // namespace tw
