// The chart dialogs as a chart window opens them, offscreen: each dialog
// is answered from the event loop while it runs modally.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/DateSerial.h"
#include "charting/ui/ImageCanvas.h"
#include "chartui/ui/AskPlotBasicDlg.h"
#include "chartui/ui/AskPlotIndicDlg.h"
#include "chartui/ui/AskPlotLinesDlg.h"
#include "chartui/ui/LayoutDlg.h"
#include "chartui/ui/SetScalesDlg.h"
#include "chartwin/ChartDialogCopies.h"
#include "chartwin/ChartWindowFixture.h"
#include "chartwin/ui/QtChartDialogs.h"
#include "controls/ui/DateEdit.h"
#include "controls/ui/NumberEdit.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

// Runs answer on the dialog of type Dialog once it shows modally.
template <class Dialog>
void WhenShown(std::function<void(Dialog&)> answer) {
  // To be called before the command that opens the dialog, as that command returns only when the
  // dialog has closed. The answer must close the dialog, or the command never returns.
  QTimer::singleShot(0, [answer] {
    // Gives null when no modal dialog is up or it is of another type, so the assertion covers
    // both.
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answer(*dialog);
  });
}

class QtChartDialogsTest : public test::ChartWindowTest {
 protected:
  // The member is built before the constructor's body runs, so the model gets the address of a
  // finished object.
  QtChartDialogsTest() { model.Dialogs = &dialogs; }
  TQtChartDialogs dialogs{nullptr};
};

TEST_F(QtChartDialogsTest, CtrlClickOnAnAverageOpensTheBasicDialogThereAndTogglesNothing) {
  Open();
  // Kept as a value, to compare once the dialog has closed.
  const bool shown = Average(2).Shown;
  int opened = 0;
  WhenShown<TAskPlotBasicDlg>([&](TAskPlotBasicDlg& dialog) {
    ++opened;
    // The dialog must open on the row of the average that was clicked, with that average's own
    // settings unfolded.
    EXPECT_EQ(dialog.Model.List.Selected, dialog.Model.List.FindKey(AverageRowKey(2)));
    EXPECT_EQ(dialog.Model.Average(), 2);
    EXPECT_TRUE(dialog.Model.SpecExpanded);
    dialog.CancelButton()->click();
  });
  // The model remembers Ctrl as held, and the same item command then opens the dialog instead of
  // toggling the average.
  model.KeyDown(TChartKey::Ctrl);
  model.PlotBasicItem("AVE2");
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Average(2).Shown, shown);
  // No key release was sent, yet Ctrl must no longer count as held once the dialog has closed;
  // otherwise the next plain click would open it again.
  EXPECT_FALSE(model.CtrlHeld());
  model.PlotBasicItem("AVE2");
  EXPECT_NE(Average(2).Shown, shown) << "the next click without Ctrl toggles again";
}

// A text typed in "Draw Lines and Text" with its price and date, each box
// left as a user leaves it, stands at that price and date on the chart.
TEST_F(QtChartDialogsTest, ATextTypedWithItsPriceAndDateStandsThereOnTheChart) {
  Open();
  // The first free text slot; slots count from 1 and the legends fill the lowest ones.
  const int n = Chart().FreeText();
  ASSERT_GT(n, 1) << "the legends come first";
  const TChartSettings& s = Chart().Settings();
  // Rounded down to a whole number, as the date is typed as a day and could not carry a fraction.
  const double date = std::floor((s.DateFrom + s.DateTo) / 2);
  // A quarter of the way up the scale: a range from 100 to 200 gives 125. It is rounded to three
  // decimals, the number that is typed, so the text in the box stands for the same value.
  const double price = std::round((s.ValueBottom * 3 + s.ValueTop) / 4 * 1000) / 1000;
  char priceText[32];
  std::snprintf(priceText, sizeof priceText, "%.3f", price);
  WhenShown<TAskPlotLinesDlg>([&](TAskPlotLinesDlg& dialog) {
    // Without an active window setFocus would not really move the focus, and the boxes would not
    // see the user leave them.
    QApplication::setActiveWindow(&dialog);
    TNumberEdit* number = dialog.Controls(TAskPlotLines::kText).Number;
    number->SetIntAmount(n);
    // Setting the amount in code is not an edit by the user, so leaving the box is called by hand
    // to make slot n the current text.
    number->OnExit();
    const auto type = [](QWidget* box, const QString& text) {
      // Moving the focus on leaves the box before, which is when that box hands over what was
      // typed.
      box->setFocus();
      QTest::keyClicks(box, text);
    };
    type(dialog.TextEdit(), "Results");
    type(dialog.PriceEdit()->InnerEdit(), priceText);
    type(dialog.DateEdit(), QString::fromStdString(SerialToDateText(date)));
    // click() does not move the focus by itself; this makes the date box, the last one typed in,
    // be left first.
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
  // The expected drawing call is worked out from the chart's own frame, so the text must have been
  // drawn at the point of that price and date and not merely stored with them.
  const std::string drawn = "Text " + std::to_string(frame.XOfDate(date)) + " " +
                            std::to_string(frame.YOfValue(price)) + " Results";
  const std::vector<std::string> calls = Drawn();
  EXPECT_NE(std::find(calls.begin(), calls.end(), drawn), calls.end()) << drawn;
}

TEST_F(QtChartDialogsTest, ApplyThenCancelInTheLayoutDialogKeepsTheAppliedLayout) {
  Open();
  // Takes whichever of 1 and 2 is not in force, so that one click on the box is sure to change
  // something.
  const int thickness = screen.Settings().LineThickness == 2 ? 1 : 2;
  WhenShown<TLayoutDlg>([&](TLayoutDlg& dialog) {
    dialog.ThickLinesBox()->click();
    dialog.ApplyButton()->click();
    // Checked while the dialog is still open: the change must come from Apply alone.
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
    // One of three charts is unticked and Apply deletes it. The charts after it move up, so an OK
    // that still went by the old list would delete another one.
    dialog.Model.ChartShown[1] = false;
    dialog.Model.Apply();
    EXPECT_EQ(model.ChartCount(), 2);
    // OK applies the dialog a second time, and the count must stay at 2.
    dialog.OkButton()->click();
  });
  model.Layout();
  EXPECT_EQ(model.ChartCount(), 2);
}

TEST_F(QtChartDialogsTest, AScalesApplyMovesTheLockedDateScalesOfTheOtherCharts) {
  Open();
  screen.SetChartCount(2);
  screen.SetLockDateScales(true);
  // The second chart is given prices of its own to show, then the first is selected again, as the
  // scales dialog works on the selected chart.
  model.SelectChart(2);
  model.PlotBasicItem("PRI");
  model.SelectChart(1);
  // The start date before the change, copied out because the settings themselves are about to
  // move.
  const double from = Chart(1).Settings().DateFrom;
  WhenShown<TSetScalesDlg>([&](TSetScalesDlg& dialog) {
    dialog.Model.ChoosePeriod();
    dialog.Model.SetPeriodItem(1);
    dialog.Model.Apply();
    // Cancel after Apply must leave the applied scales in force, on both charts.
    dialog.CancelButton()->click();
  });
  model.Scales();
  const TChartSettings& first = Chart(1).Settings();
  EXPECT_GT(first.DateFrom, from) << "a period back from the latest date";
  // With the date scales locked, both ends of the second chart's range must equal the first's,
  // though only the first was changed.
  EXPECT_EQ(Chart(2).Settings().DateFrom, first.DateFrom);
  EXPECT_EQ(Chart(2).Settings().DateTo, first.DateTo);
}

TEST_F(QtChartDialogsTest, ATextUntickedShowGoesFromTheChartAndFromTheScreenFile) {
  DataPaths[fkScreen] = dir.path().string();
  using Kind = TAskPlotLines;
  // Joins the captions of all the chart's text slots, so a caption is found in whatever slot it
  // has come to stand.
  const auto captions = [this] {
    std::string all;
    for (int n = 1; n <= TChartData::kTexts; ++n) all += Chart().Texts[n].Caption + "|";
    return all;
  };
  const auto has = [](const std::string& text, const char* caption) {
    return text.find(caption) != std::string::npos;
  };
  struct Case {
    const char* how;
    // Ends the dialog in which "Peak" was unticked.
    std::function<void(TAskPlotLinesDlg&)> end;
    // What the user does after it.
    std::function<void()> then;
  };
  const Case cases[] = {
      {"OK", [](TAskPlotLinesDlg& d) { d.OkButton()->click(); }, [] {}},
      {"Apply and Cancel, then a drawing tool ends",
       [](TAskPlotLinesDlg& d) {
         d.Model.Apply();
         d.CancelButton()->click();
       },
       [this] {
         // A line tool is started and accepted after the dialog has gone; neither step may bring
         // the unticked text back.
         model.ToggleTool("LNE");
         model.Accept();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    screen.Reset();
    Open();
    // Set inside the first dialog and used again in the second, so it has to live outside both
    // answers.
    int peak = 0;
    WhenShown<TAskPlotLinesDlg>([&](TAskPlotLinesDlg& d) {
      // Moves to the first slot without a caption, counting from 1: with legends in slots 1 and 2
      // it stops at 3. "Trough" then goes into the slot after it.
      while (!d.Model.Texts[++peak].Caption.empty()) {
      }
      d.Model.SetCurrent(Kind::kText, peak);
      d.Model.SetTextCaption("Peak");
      d.Model.TextTyped();
      d.Model.SetCurrent(Kind::kText, peak + 1);
      d.Model.SetTextCaption("Trough");
      d.Model.TextTyped();
      d.OkButton()->click();
    });
    model.SpecifyLinesCommand();
    // Both texts must be there first; without this the later check that "Peak" is gone could pass
    // on a chart that never had it.
    ASSERT_TRUE(has(captions(), "Peak") && has(captions(), "Trough")) << captions();

    WhenShown<TAskPlotLinesDlg>([&](TAskPlotLinesDlg& d) {
      d.Model.SetCurrent(Kind::kText, peak);
      // Only "Peak" is unticked. Its neighbour "Trough" has to stay, which shows that the removal
      // hits no other text.
      d.Model.SetItemShown(Kind::kText, false);
      c.end(d);
    });
    model.SpecifyLinesCommand();
    c.then();
    EXPECT_FALSE(has(captions(), "Peak")) << captions();
    EXPECT_TRUE(has(captions(), "Trough"));
    ASSERT_TRUE(model.SaveScreenByName("texts"));
    // The file is searched as plain bytes, so a caption left anywhere in it is found, even in a
    // slot that is not shown.
    const std::string file = test::ReadBytes(dir / ("texts" + DottedExtension(fkScreen)));
    EXPECT_FALSE(has(file, "Peak"));
    EXPECT_TRUE(has(file, "Trough"));
  }
}

// What the screen's bitmap holds: every drawing call so far, made again on
// a picture.
QImage Shown(const test::TFakeSurface& surface) {
  QImage image(surface.BitmapWidth, surface.BitmapHeight, QImage::Format_RGB32);
  // A new QImage holds whatever was in its memory, so without the fill two pictures of the same
  // drawing could differ.
  image.fill(Qt::white);
  TImageCanvas canvas(image);
  // The surface records its calls from the start and all of them are drawn again, so what a later
  // call has painted over is covered here too.
  surface.Canvas.Replay(canvas);
  return image;
}

// Unticking "Show" takes the text off the chart wherever it stood: what
// the chart shows afterwards is what drawing it afresh shows, and what it
// showed before the text. A text that a screen saved by an earlier edition
// holds at a price and a date without keeping its place there is moved by
// the dialog's restack before it is erased.
TEST_F(QtChartDialogsTest, ATextUntickedShowLeavesNothingDrawn) {
  using Kind = TAskPlotLines;
  // Writes "Peak" at a price and a date in the first free slot.
  const auto writtenInTheDialog = [this](double price, double date) {
    TAskPlotLines copies;
    FillLines(copies, model);
    copies.SetCurrent(Kind::kText, Chart().FreeText());
    copies.SetTextCaption("Peak");
    copies.TextTyped();
    copies.SetTextPrice(price);
    copies.SetTextDate(date);
    ApplyLinesDialog(model, model, copies);
  };
  // Sets the fields of the slot directly, so the text has a price and a date but nothing that the
  // dialog would have worked out for it.
  const auto fromAnEarlierScreen = [this](double price, double date) {
    const int n = Chart().FreeText();
    TTextData& text = Chart().Texts[n];
    text.Caption = "Peak";
    text.AnchorValue = price;
    text.AnchorDate = date;
    // DrawText draws the current text, so the slot is made current first.
    Chart().SetCurrentText(n);
    Chart().DrawText();
  };
  struct Case {
    const char* text;
    std::function<void(double, double)> write;
    const char* how;
    std::function<void(TAskPlotLinesDlg&)> end;
  };
  const auto ok = [](TAskPlotLinesDlg& d) { d.OkButton()->click(); };
  const auto apply = [](TAskPlotLinesDlg& d) {
    d.Model.Apply();
    d.CancelButton()->click();
  };
  const Case cases[] = {{"written in the dialog", writtenInTheDialog, "OK", ok},
                        {"written in the dialog", writtenInTheDialog, "Apply", apply},
                        {"from an earlier screen", fromAnEarlierScreen, "OK", ok},
                        {"from an earlier screen", fromAnEarlierScreen, "Apply", apply}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + ", " + c.how);
    screen.Reset();
    Open();
    // Taken before the text exists; this is the picture the chart has to come back to.
    const QImage before = Shown(surface);
    const TChartSettings& s = Chart().Settings();
    // Three quarters of the way up the scale, rounded to a whole price, and halfway along the
    // dates: a range from 100 to 200 gives 175.
    c.write(std::round((s.ValueTop * 3 + s.ValueBottom) / 4),
            std::floor((s.DateFrom + s.DateTo) / 2));
    const int n = Chart().FindText("Peak");
    ASSERT_GT(n, 0);
    // Makes sure the text really was drawn; if it were not, the comparisons at the end would hold
    // without proving anything.
    ASSERT_NE(Shown(surface), before);

    WhenShown<TAskPlotLinesDlg>([&](TAskPlotLinesDlg& d) {
      d.Model.SetCurrent(Kind::kText, n);
      d.Model.SetItemShown(Kind::kText, false);
      c.end(d);
    });
    model.SpecifyLinesCommand();
    // Taken before the chart is painted afresh, as that painting would wipe out any remains.
    const QImage after = Shown(surface);
    Chart().ClearAndPaint();
    // A difference here means that erasing left something behind or took away a part of the chart.
    // The comparison with the first picture adds that the chart itself has not changed.
    EXPECT_EQ(after, Shown(surface));
    EXPECT_EQ(after, before);
  }
}

TEST_F(QtChartDialogsTest, TheIndicatorDialogOffersNewOnlyOverAChartThatTakesIndicators) {
  struct Case {
    const char* what;
    std::function<void()> plot;
    bool offered;
  };
  // The second and third cases plot the same screen and differ only in the chart selected, so the
  // offer must depend on the selected chart and not on the screen.
  const Case cases[] = {
      {"a price chart", [this] { model.PlotBasicChart(1); }, false},
      {"the price chart above an indicator chart", [this] { model.PlotIndicatorChart(1, 3); },
       false},
      {"the indicator chart",
       [this] {
         model.PlotIndicatorChart(1, 3);
         model.SelectChart(2);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the former case's charts; the name is then set again before anything is plotted over
    // it.
    screen.Reset();
    model.SetScreenName(1, Name(1));
    c.plot();
    // Read before the dialog opens, since "New" is expected to turn the rate of change to the
    // opposite of what it was.
    const bool rocShown = model.Screen().SelectedChart().NameItems[1].Items.RateOfChange.Shown;
    WhenShown<TAskPlotIndicDlg>([&](TAskPlotIndicDlg& d) {
      QRadioButton* fresh = d.ChoiceButton(TAskPlotIndic::ccNew);
      // isHidden tells whether the button itself was hidden, whatever the state of the widgets
      // around it.
      EXPECT_EQ(!fresh->isHidden(), c.offered);
      if (c.offered) {
        // Clicked only where it is offered; in the other cases the dialog is just cancelled and
        // the item must stay as it was.
        fresh->click();
        d.Model.SelectItemByCode("ROC");
        d.Model.Apply();
      }
      // Closes the dialog in every case; what Apply has plotted stays on the chart.
      d.CancelButton()->click();
    });
    model.SpecifyIndicatorCommand();
    // No chart is added: "New" plots on the indicator chart it was offered over.
    EXPECT_EQ(model.Screen().SelectedChart().NameItems[1].Items.RateOfChange.Shown,
              c.offered ? !rocShown : rocShown);
  }
}

}  // namespace
}  // namespace tw
