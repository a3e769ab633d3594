// "Draw Lines and Text" as a user meets it: opened for the grid or the
// texts, a number past the texts refused, a text written, and the pages no
// row leads to reached by their codes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "charting/ScreenFakes.h"
#include "chartui/ui/AskPlotLinesDlg.h"
#include "controls/ui/NumberEdit.h"

namespace tw {
namespace {

TEST(AskPlotLinesDlg, OpenedForTheHiddenGridTicksItAndEnablesApply) {
  test::TScopedChartPresets presets;
  TAskPlotLinesDlg d(nullptr);
  d.SelectItem("GRD");
  d.Model.SpecExpanded = true;
  d.show();
  EXPECT_EQ(d.windowTitle(), "Draw Lines and Text");
  ASSERT_EQ(d.List()->count(), 2);
  EXPECT_EQ(d.List()->item(0)->text(), "     Text");
  EXPECT_FALSE(d.List()->item(0)->flags() & Qt::ItemIsUserCheckable) << "a heading";
  EXPECT_EQ(d.List()->item(1)->checkState(), Qt::Checked);
  EXPECT_TRUE(d.ApplyButton()->isEnabled());
  EXPECT_EQ(d.Pages()->currentIndex(), 9) << "the grid page";
  d.OkButton()->click();
  EXPECT_TRUE(d.Model.Settings.GridOn);
}

TEST(AskPlotLinesDlg, TheTextPageRefusesANumberPastTheTextsAndWritesTheText) {
  test::TScopedChartPresets presets;
  TAskPlotLinesDlg d(nullptr);
  d.SelectItem("TXT");
  d.show();
  EXPECT_TRUE(d.Pages()->isVisible()) << "the heading opens the settings pages";
  EXPECT_EQ(d.Pages()->currentIndex(), 1);
  EXPECT_FALSE(d.ApplyButton()->isEnabled());
  TNumberEdit* number = d.Controls(TAskPlotLines::kText).Number;
  EXPECT_EQ(number->MaxValue(), 210);
  number->SetIntAmount(211);
  number->OnExit();
  EXPECT_EQ(d.Model.Current(TAskPlotLines::kText), 1);
  EXPECT_EQ(number->IntAmount(), 1);
  number->SetIntAmount(5);
  number->OnExit();
  EXPECT_EQ(d.Model.Current(TAskPlotLines::kText), 5);

  d.TextEdit()->setFocus();
  QTest::keyClicks(d.TextEdit(), "  Breakout ");
  EXPECT_TRUE(d.Controls(TAskPlotLines::kText).Show->isChecked()) << "typing ticks Show";
  EXPECT_TRUE(d.ApplyButton()->isEnabled());
  emit d.TextEdit()->editingFinished();
  d.OkButton()->click();
  EXPECT_EQ(d.Model.Texts[5].Caption, "Breakout");
  EXPECT_TRUE(d.Model.Texts[5].Shown);
}

TEST(AskPlotLinesDlg, PagesNoRowLeadsToAreReachedByTheirCodes) {
  test::TScopedChartPresets presets;
  TAskPlotLinesDlg d(nullptr);
  d.SelectItem("LNE");
  d.Model.SpecExpanded = true;
  d.show();
  EXPECT_EQ(d.List()->currentRow(), -1);
  EXPECT_EQ(d.Pages()->currentIndex(), 0) << "an empty area";
  const char* codes[] = {"TXT", "LNE", "FIB", "GAN", "SPE", "TRE", "BS_", "TRG", "GRD", "LGO"};
  for (int i = 0; i < 10; ++i) {
    d.ShowPage(codes[i]);
    EXPECT_EQ(d.Pages()->currentIndex(), i + 1) << codes[i];
  }
  EXPECT_EQ(d.Controls(TAskPlotLines::kGann).Number->MaxValue(), 10);
}

}  // namespace
}  // namespace tw
