// The chart pages of the Presentation options and their default dialogs:
// the Reset box following the chart defaults, edits taken only on OK, the
// row samples where they belong, and the Chart Design choices.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTabWidget>

#include "base/TintColour.h"
#include "base/UiPort.h"
#include "charting/ChartColours.h"
#include "chartui/ui/AskDefaultBasicDlg.h"
#include "chartui/ui/AskDefaultScaleDlg.h"
#include "controls/ui/ColorComboBox.h"
#include "settings/SettingsTestEnv.h"
#include "shell/OptionsFakes.h"
#include "shell/ui/OptPresDlg.h"
#include "shell/ui/OptionsPlot4.h"
#include "shell/ui/OptionsPlot5.h"
#include "shell/ui/OptionsPlot8.h"
#include "shell/ui/OptionsPlotDelegate.h"

namespace tw {
namespace {

// The members are built in this order and destroyed in reverse, so the settings and the services
// outlive the dialog that refers to them. The constructor body puts the global chart settings back
// to their defaults before a test shows a page.
struct ChartPagesEnv {
  test::SettingsEnv env;
  test::FakeOptionsServices services;
  TOptPresDlg dialog{services, nullptr};

  ChartPagesEnv() {
    SetDefaultChartOptions(ChartDefaults);
    ChartDesign = {};
  }
  // Gives null when the page on that tab is not a Page, which the tests catch with ASSERT_NE
  // before using it.
  template <class Page>
  Page* Show(int tab) {
    dialog.SelectTab(tab);
    dialog.show();
    return dynamic_cast<Page*>(dialog.CurrentPage());
  }
};

TEST(ChartOptionsPages, ResetFollowsTheDefaultsAndOnlyOkTakesAnEdit) {
  ChartPagesEnv e;
  auto* page = e.Show<TOptionsPlot5>(2);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->ResetBox()->isChecked());
  EXPECT_EQ(page->ItemListBox()->currentRow(), 0);
  EXPECT_EQ(page->ItemListBox()->count(), 4);

  // Row 2 is moving average 2, whose period is at index 1 because AvePeriod counts from 0.
  page->ItemListBox()->setCurrentRow(2);
  QString caption;
  int average = 0;
  // RunDialog takes the place of the modal showing. The function plays the user: it reads what the
  // page filled in, edits DefaultsCopy and returns the button pressed.
  page->RunDialog = [&](QDialog& shown) {
    auto& basic = dynamic_cast<TAskDefaultBasicDlg&>(shown);
    caption = basic.windowTitle();
    average = basic.AverageNumber;
    basic.DefaultsCopy.AvePeriod[1] = 30;
    return int(mrCancel);
  };
  const QString before = page->ItemListBox()->item(2)->text();
  page->SetDefaultBtnClick();
  EXPECT_EQ(caption, "Set Mov average 2 defaults");
  EXPECT_EQ(average, 2);
  EXPECT_EQ(ChartDefaults.AvePeriod[1], 13) << "Cancel takes nothing";
  EXPECT_EQ(page->ItemListBox()->item(2)->text(), before);
  EXPECT_FALSE(e.dialog.Host().Flags.Settings);

  // The same edit as before, now ended with OK, must reach ChartDefaults, the row text, the Reset
  // box and the Settings flag.
  page->RunDialog = [](QDialog& shown) {
    dynamic_cast<TAskDefaultBasicDlg&>(shown).DefaultsCopy.AvePeriod[1] = 30;
    return int(mrOk);
  };
  page->SetDefaultBtnClick();
  EXPECT_EQ(ChartDefaults.AvePeriod[1], 30);
  EXPECT_EQ(page->ItemListBox()->item(2)->text(), "Mov average 2\t[30 lagging]\t-\t9\t0\t-\t-");
  EXPECT_FALSE(page->ResetBox()->isChecked());
  EXPECT_TRUE(e.dialog.Host().Flags.Settings);

  // Ticking the box restores the standard defaults, here the period from 30 back to 13.
  page->ResetBox()->click();
  EXPECT_EQ(ChartDefaults.AvePeriod[1], 13);
  EXPECT_TRUE(page->ResetBox()->isChecked());
  e.dialog.reject();
}

// The Settings flag records that OK was pressed, not that a value differs: the defaults still
// equal the standard ones afterwards.
TEST(ChartOptionsPages, AnOkWithoutChangeStillCountsAndTheScalesPageOpensItsDialog) {
  ChartPagesEnv e;
  auto* page = e.Show<TOptionsPlot8>(5);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->ResetBox()->isChecked());
  page->ItemListBox()->setCurrentRow(3);
  std::string code;
  page->RunDialog = [&code](QDialog& shown) {
    code = dynamic_cast<TAskDefaultScaleDlg&>(shown).Model.ItemCode;
    return int(mrOk);
  };
  page->SetDefaultBtnClick();
  EXPECT_EQ(code, "TXT");
  EXPECT_TRUE(e.dialog.Host().Flags.Settings);
  EXPECT_TRUE(IsDefaultChartOptions(ChartDefaults));
  e.dialog.reject();
}

// The colour at x on the middle pixel row of a drawn row.
struct DrawnRow {
  // QImage leaves new pixels unset, so the delegate has to paint the strip as well as the sample
  // for the colours to be right.
  QImage image{500, 17, QImage::Format_RGB32};
  QColor At(int x) const { return image.pixelColor(x, 8); }
};

// Paints a single row through the delegate without showing a list. The text is split by tabs: the
// fourth column is the colour number of the first sample and the sixth that of the bands.
DrawnRow Draw(const std::string& text, int strip, bool scales) {
  DrawnRow row;
  QListWidget list;
  list.addItem(QString::fromLatin1(text.c_str()));
  TPlotRowDelegate delegate([strip] { return strip; }, scales, nullptr);
  QStyleOptionViewItem option;
  option.rect = QRect(0, 0, 500, 17);
  option.palette = list.palette();
  QPainter painter(&row.image);
  delegate.paint(&painter, option, list.model()->index(0, 0));
  return row;
}

TEST(ChartOptionsPages, RowsDrawOneWideSampleOrTwoNarrowOnesOnTheStrip) {
  const QColor strip = ColorOfBgr(0xEFFFFF);
  const QColor green = ColorOfBgr(ChartColours(2)), red = ColorOfBgr(ChartColours(9));
  // The sample covers x 370 to 420, both included: 420 - 370 + 1 = 51.
  const DrawnRow single = Draw("Mov average 1\t[5 lagging]\t-\t2\t0\t-\t-", 0xEFFFFF, false);
  EXPECT_EQ(single.At(367), strip);
  EXPECT_EQ(single.At(370), green);
  EXPECT_EQ(single.At(420), green) << "51 pixels wide";
  EXPECT_EQ(single.At(421), strip);

  // With bands the first sample stops at 390 instead of 420 to make room for the second. That one
  // has colour 9 and style 2: 400 to 409 are drawn, 410 is a gap, and 420 is drawn again.
  const DrawnRow bands =
      Draw("Mov average 1\t[5 lagging]\t[SD bands; 2 SD]\t2\t0\t9\t2", 0xEFFFFF, false);
  EXPECT_EQ(bands.At(390), green);
  EXPECT_EQ(bands.At(391), strip);
  EXPECT_EQ(bands.At(400), red);
  EXPECT_EQ(bands.At(409), red) << "a 10-pixel dash";
  EXPECT_EQ(bands.At(410), strip) << "and its gap";
  EXPECT_EQ(bands.At(420), red);

  // The strip colour is itself a tint here, and scales is true. Style 0 then gives single dots,
  // drawn at 372 but not at 373, where the moving average had its wide sample.
  const int tinted = TintColour(ChartColours(11), 10);
  const DrawnRow grid = Draw("Grid\t-\t-\t8\t0\t-\tGrid", tinted, true);
  EXPECT_EQ(grid.At(367), ColorOfBgr(tinted));
  EXPECT_EQ(grid.At(372), ColorOfBgr(ChartColours(8)));
  EXPECT_EQ(grid.At(373), ColorOfBgr(tinted)) << "the grid's style 0 is dotted";
}

TEST(ChartOptionsPages, TheDesignPageKeepsThePeriodAndTheLineWidth) {
  ChartPagesEnv e;
  auto* page = e.Show<TOptionsPlot4>(6);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->AllDatesBtn()->isChecked());
  EXPECT_TRUE(page->PeriodBox()->isHidden());
  // With no row selected, choosing the period method leaves Period at its default of 4.
  page->PeriodBox()->clearSelection();
  page->PeriodBtn()->click();
  EXPECT_EQ(ChartDesign.Method, 2);
  EXPECT_EQ(ChartDesign.Period, 4) << "no period chosen: only the method";
  EXPECT_FALSE(page->PeriodBox()->isHidden());
  // Rows count from 0 and periods from 1, so row 6 gives period 7. The choice reaches ChartDesign
  // at once, without OK.
  page->PeriodBox()->setCurrentRow(6);
  EXPECT_EQ(ChartDesign.Period, 7);
  EXPECT_EQ(page->PeriodBox()->item(0)->text(), "1 week  ");

  page->ThickBox()->click();
  EXPECT_EQ(ChartDesign.LineWidth, 2);
  page->ThickBox()->click();
  EXPECT_EQ(ChartDesign.LineWidth, 1);
  page->LinScaleBtn()->click();
  EXPECT_FALSE(ChartDesign.LogScale);
  page->ResetBox()->click();
  EXPECT_EQ(ChartDesign, TOptChartDesign{});
  EXPECT_TRUE(page->LogScaleBtn()->isChecked());
  // After the reset the design equals its defaults again, and leaving by Cancel sets none of the
  // flags.
  e.dialog.reject();
  EXPECT_TRUE(e.dialog.Host().Flags == TPresFlags{});
}

}  // namespace
}  // namespace tw
