// "Set Colour / Line" as the chart dialogs' line buttons use it: the style
// set's items, a style the set does not offer, the colour row alone, and a
// line button taking what the user chose.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "chartui/ui/LineChoice.h"
#include "chartui/ui/SetColoursDlg.h"
#include "controls/ui/ColorComboBox.h"
#include "controls/ui/LineLabel.h"

namespace tw {
namespace {

TEST(SetColoursDlg, StyleSetsOfferTheirItemsAndAStyleOutsideTheSetShowsNone) {
  struct Case {
    int set;
    TPenStyle style;
    QStringList items;
    int shown;
  } cases[] = {{kStylesGrid, psSolid, {"Dotted", "Dashed"}, -1},
               {kStylesGrid, psDash, {"Dotted", "Dashed"}, 1},
               {kStylesBuySell, psDash, {"Solid", "Dotted", "Dashed"}, 2},
               {kStylesChevron, psDot, {"Chevron", "O + X"}, 1},
               {kStylesClear, psDot, {"Solid", "Clear"}, 1},
               {kStylesSolidDotted, psDot, {"Solid", "Dotted"}, 1},
               {99, psDash, {"Solid", "Dotted"}, -1}};
  for (const auto& c : cases) {
    TSetColoursDlg dialog(nullptr);
    dialog.Model.StyleSet = c.set;
    dialog.Model.PickedStyle = c.style;
    dialog.Model.PickedColour = 0x0000FF;
    dialog.show();
    QStringList items;
    for (int i = 0; i < dialog.StyleBox()->count(); ++i) items << dialog.StyleBox()->itemText(i);
    EXPECT_EQ(items, c.items) << c.set;
    EXPECT_EQ(dialog.StyleBox()->currentIndex(), c.shown) << c.set;
    EXPECT_EQ(dialog.ColourBox()->currentIndex(), 9) << "red";
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_EQ(dialog.Model.PickedStyle, c.style) << "OK without a pick keeps the style";
  }
}

TEST(SetColoursDlg, WithoutTheStyleRowOnlyTheColourIsChosen) {
  TSetColoursDlg dialog(nullptr);
  dialog.Model.ShowStyle = false;
  dialog.Model.PickedStyle = kNoLineStyle;
  dialog.show();
  EXPECT_TRUE(dialog.ColourBox()->isVisible());
  EXPECT_FALSE(dialog.StyleBox()->isVisible());
  dialog.ColourBox()->setCurrentIndex(12);
  emit dialog.ColourBox()->activated(12);
  dialog.OkButton()->click();
  EXPECT_EQ(dialog.Model.PickedColour, 0xFF0000);
  EXPECT_EQ(dialog.Model.PickedStyle, kNoLineStyle);
}

TEST(SetColoursDlg, ALineButtonTakesTheChoiceOnOkOnly) {
  for (bool ok : {true, false}) {
    TLineChoice line("&Line", kStylesGrid);
    line.Show(0x000000, psDot);
    line.show();
    int picked = 0;
    line.OnPicked = [&](int32_t, TPenStyle) { ++picked; };
    QTimer::singleShot(0, [ok] {
      auto* dialog = qobject_cast<TSetColoursDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), "Set Colour / Line");
      dialog->ColourBox()->setCurrentIndex(2);
      emit dialog->ColourBox()->activated(2);
      dialog->StyleBox()->setCurrentIndex(1);
      emit dialog->StyleBox()->activated(1);
      (ok ? dialog->OkButton() : dialog->CancelButton())->click();
    });
    line.Button()->click();
    EXPECT_EQ(picked, ok ? 1 : 0);
    EXPECT_EQ(line.Colour(), ok ? 0x008000 : 0x000000);
    EXPECT_EQ(line.Style(), ok ? psDash : psDot);
    EXPECT_EQ(line.Sample()->LineColor(), line.Colour());
  }
}

}  // namespace
}  // namespace tw
