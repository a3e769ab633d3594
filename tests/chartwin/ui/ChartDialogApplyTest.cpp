// Every chart dialog's Apply shows on the chart behind it while the dialog
// stays open: the window, offscreen, with its screen panel watched for the
// pictures it paints.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QTest>
#include <QTimer>
#include <functional>

#include "base/ScriptedUiPort.h"
#include "charting/ScreenFakes.h"
#include "chartui/ui/AskPlotBasicDlg.h"
#include "chartui/ui/AskPlotDiagsDlg.h"
#include "chartui/ui/AskPlotIndicDlg.h"
#include "chartui/ui/AskPlotLinesDlg.h"
#include "chartui/ui/LayoutDlg.h"
#include "chartui/ui/SetScalesDlg.h"
#include "chartwin/CompaniesNameLoader.h"
#include "chartwin/ScreenFiles.h"
#include "chartwin/ui/PlotChart4.h"
#include "chartwin/ui/QtChartDialogs.h"
#include "data/Companies.h"
#include "services/GenSwitch.h"
#include "support/CompaniesGenerator.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

// Keeps the picture the panel showed at its latest paint.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(TScreenPanel& panel) : panel_(panel) { panel.installEventFilter(this); }
  QImage shown;
  int paints = 0;

  // Runs the events until two rounds paint nothing, so that what a
  // dialog's showing set off (a repaint as the window turns inactive) is
  // over and a later paint is the Apply's.
  void Settle() {
    // A paint sets the count of quiet rounds back to 0: paint, quiet, quiet ends after three
    // rounds. The limit of 20 keeps a panel that paints without end from holding up the test.
    for (int round = 0, quiet = 0; quiet < 2 && round < 20; ++round) {
      const int before = paints;
      QApplication::processEvents();
      quiet = paints == before ? quiet + 1 : 0;
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter sees the event before the panel handles it, so the picture is the one this paint
    // is about to show.
    if (watched == &panel_ && event->type() == QEvent::Paint) {
      shown = panel_.ShownPicture();
      ++paints;
    }
    // False passes the event on; with true the panel would never paint.
    return false;
  }

 private:
  TScreenPanel& panel_;
};

class ChartDialogApplyTest : public ::testing::Test {
 protected:
  ChartDialogApplyTest() {
    test::WriteBytes(dir / "shares.pr7", test::GenerateCompaniesBytes(1, 300, false, 7));
    area.resize(1000, 700);
    area.show();
  }
  // The body runs before the members are destroyed, so the callback is already cleared when the
  // area takes its remaining windows down.
  ~ChartDialogApplyTest() override { GenSwitch().OnPrintEnabled = nullptr; }

  // A new window over the name, plotted as plot does and shown.
  TPlotChart4& Open(const std::function<void(TPlotChartModel&)>& plot) {
    // The area's sub-window takes ownership of the window, so the caller gets a reference and ends
    // the window by deleting its sub-window.
    auto* window = new TPlotChart4(loader);
    window->Model().Dialogs = &dialogs;
    area.addSubWindow(window)->showMaximized();
    // The name goes in before plot runs, since the plots draw its prices.
    window->SetScreenName(test::CompaniesName(dir / "shares.pr7", 1));
    plot(window->Model());
    window->ShowGrids();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return *window;
  }

  test::ProgramStateGuard state;
  test::TScopedChartPresets presets;
  ScriptedUiPort ui;
  test::TempDir dir;
  TCompanies companies;
  TCompaniesNameLoader loader{companies};
  QMdiArea area;
  TQtChartDialogs dialogs{nullptr};
};

// Wraps an edit of one dialog type as a function on a plain QDialog, so that cases with different
// dialogs fit in one table. A dialog of another type fails the assertion and is left unedited.
template <class Dialog>
std::function<void(QDialog*)> Edit(std::function<void(Dialog&)> edit) {
  return [edit](QDialog* shown) {
    auto* dialog = qobject_cast<Dialog*>(shown);
    ASSERT_NE(dialog, nullptr);
    edit(*dialog);
  };
}

TEST_F(ChartDialogApplyTest, EveryDialogsApplyShowsOnTheChartWhileTheDialogIsOpen) {
  struct Case {
    const char* dialog;
    // Plots the screen the dialog is opened over.
    std::function<void(TPlotChartModel&)> plot;
    std::function<void(TPlotChartModel&)> open;
    // Changes something that shows, and applies it.
    std::function<void(QDialog*)> apply;
  };
  const auto basic = [](TPlotChartModel& m) { m.PlotBasicChart(4); };
  // Plotting the indicator leaves two charts; the second is selected because the indicator command
  // works on the selected chart.
  const auto macd = [](TPlotChartModel& m) {
    m.PlotIndicatorChart(1, 3);
    m.SelectChart(2);
  };
  const Case cases[] = {
      {"basic plot", basic, [](TPlotChartModel& m) { m.SpecifyBasicCommand(); },
       Edit<TAskPlotBasicDlg>([](TAskPlotBasicDlg& d) {
         d.Model.ShowAveragePage(1);
         d.Model.SetAveragePeriod(40);
         d.Model.Apply();
       })},
      {"indicators", macd, [](TPlotChartModel& m) { m.SpecifyIndicatorCommand(); },
       Edit<TAskPlotIndicDlg>([](TAskPlotIndicDlg& d) {
         d.Model.SetParam("MAC", 1, 5);
         d.Model.Apply();
       })},
      {"diagrams", [](TPlotChartModel& m) { m.PlotDiagramChart(1); },
       [](TPlotChartModel& m) { m.SpecifyDiagramCommand(); },
       Edit<TAskPlotDiagsDlg>([](TAskPlotDiagsDlg& d) {
         d.Model.SetReversal(1);
         d.Model.Apply();
       })},
      {"lines and texts", basic, [](TPlotChartModel& m) { m.SpecifyLinesCommand(); },
       Edit<TAskPlotLinesDlg>([](TAskPlotLinesDlg& d) {
         d.Model.ShowPage("TXT");
         d.Model.SetTextCaption("Peak");
         d.Model.Apply();
       })},
      {"layout", basic, [](TPlotChartModel& m) { m.Layout(); }, Edit<TLayoutDlg>([](TLayoutDlg& d) {
         d.Model.SetBackColour(3);
         d.Model.Apply();
       })},
      {"scales", basic, [](TPlotChartModel& m) { m.Scales(); },
       Edit<TSetScalesDlg>([](TSetScalesDlg& d) {
         // The period choice is made before its item is set, as the item belongs to that choice.
         d.Model.ChoosePeriod();
         d.Model.SetPeriodItem(2);
         d.Model.Apply();
       })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    TPlotChart4& window = Open(c.plot);
    PaintWatch watch(window.Panel());
    // Paints at once rather than through the event queue, so the watch holds a picture before the
    // dialog opens.
    window.Panel().repaint();
    int opened = 0;
    // Queued before the dialog is opened, because c.open returns only after the dialog has closed.
    // The timer fires inside the dialog's own event loop and does all the work there.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      ++opened;
      watch.Settle();
      // A copy that later paints cannot change, as they assign a new image to shown.
      const QImage before = watch.shown;
      ASSERT_FALSE(before.isNull());
      c.apply(dialog);
      watch.Settle();
      EXPECT_NE(watch.shown, before) << "the chart behind shows the change";
      // The last picture painted must equal what the panel would show now; a difference would mean
      // that part of the change still waits for a repaint.
      EXPECT_EQ(watch.shown, window.Panel().ShownPicture()) << "and all of it";
      // Ends the modal loop so that c.open returns. Both pictures have been compared by then, so
      // closing the dialog cannot be what brought the change out.
      dialog->reject();
    });
    c.open(window.Model());
    // The checks above run only if the timer found a dialog; the count makes a command that opened
    // none fail.
    EXPECT_EQ(opened, 1);
    // The parent is the sub-window, and deleting it deletes the chart window too, so the next case
    // opens over an empty area.
    delete window.parentWidget();
  }
}

}  // namespace
}  // namespace tw
