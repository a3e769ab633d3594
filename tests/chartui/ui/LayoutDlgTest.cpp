// "Screen Layout" as a user meets it: its boxes show the copy, a choice
// enables Apply, and Apply then Cancel leaves what Apply handed over.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "charting/ScreenFakes.h"
#include "chartui/ui/LayoutDlg.h"
#include "controls/ui/ColorComboBox.h"
#include "controls/ui/NumberEdit.h"

namespace tw {
namespace {

TEST(LayoutDlg, ApplyThenCancelKeepsWhatApplyHandedOver) {
  test::TScopedChartPresets presets;
  TScreenData window;  // the chart window's own screen
  window.SetLineThickness(2);
  window.SetScalePosition(kScaleRight);
  TLayoutDlg d(nullptr);
  d.Model.Screen.Assign(window);
  d.Model.OnApply = [&](const TScreenData& settings, const TLayout::TChartShowFlags&) {
    window.Assign(settings);
  };
  d.show();
  EXPECT_EQ(d.windowTitle(), "Screen Layout");
  EXPECT_TRUE(d.ThickLinesBox()->isChecked());
  EXPECT_EQ(d.ScalePosBox()->currentText(), "Right");
  EXPECT_FALSE(d.ApplyButton()->isEnabled());

  d.BackColourBox()->setCurrentIndex(12);
  EXPECT_TRUE(d.ApplyButton()->isEnabled());
  d.ApplyButton()->click();
  EXPECT_FALSE(d.ApplyButton()->isEnabled());
  EXPECT_EQ(window.Settings().BackColour, 12);
  d.ThickLinesBox()->click();
  d.reject();
  EXPECT_EQ(window.Settings().BackColour, 12) << "Cancel keeps what Apply did";
  EXPECT_EQ(window.Settings().LineThickness, 2) << "and takes nothing after it";
}

TEST(LayoutDlg, AStrengthIsStoredWhenTheBoxIsLeftOrOkPressed) {
  test::TScopedChartPresets presets;
  TLayoutDlg d(nullptr);
  d.show();
  d.StrengthEdit()->SetIntAmount(40);
  EXPECT_TRUE(d.ApplyButton()->isEnabled()) << "a change enables Apply at once";
  EXPECT_NE(d.Model.Screen.Settings().BackStrength, 40);
  d.StrengthEdit()->OnExit();
  EXPECT_EQ(d.Model.Screen.Settings().BackStrength, 40);
}

}  // namespace
}  // namespace tw
