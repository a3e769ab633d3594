// The report window every report uses, over a fake report of two lines:
// its stamping of printed and saved reports, its caption and popup, the
// activation states, the size floor and the wheel.
#include <gmock/gmock.h>

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QWheelEvent>
#include <map>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/ScriptedUiPort.h"
#include "controls/ui/MyReport.h"
#include "controls/ui/ReportPrinter.h"
#include "controls/ui/ReportWindow.h"
#include "services/GenSwitch.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr int kBank = 3;

// A help number of 0 makes a report without a Specify dialog; a nonzero one such as 4621 gives it
// one, and that number is what the window reports when it is activated.
TReportWindowSpec FakeSpec(int specifyHelp) {
  return {kBank, 322, "TFakeReport", "List of Fakes", 4302, specifyHelp};
}

// Counts its builds, so a test can tell a rebuild from a redraw.
struct FakeReport {
  int builds = 0;
  // The returned function holds a pointer to this object, so the fake must outlive each window
  // built from it. In the fixture it does, because the windows are locals of the test bodies.
  TReportWindow::TBuild Build() {
    return [this](TReportContent& r) {
      ++builds;
      r.AddTitleLeft("Name");
      r.EndTitleLine();
      r.AddBodyText("Fake line " + std::to_string(builds), 0);
      r.EndBodyLine();
    };
  }
};

// Each test starts at a fixed time with a loaded file named "Current" in the bank the fake report
// belongs to, so the expected stamps can be written out in full.
class ReportWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 5 April 2013, which the stamps show as "05Apr13".
    SetClock([] { return MakeLocalTime(2013, 4, 5, 14, 7); });
    test::EditCurrent(kBank, [](TCurrentFile& f) {
      f.Name = "Current";
      f.Description = "Joint account";
      f.Loaded = true;
    });
  }
  // Passes an empty clock so that the fixed time does not carry over into later tests.
  void TearDown() override { SetClock({}); }

  // A path that is not empty sends the report to a file. The bytes come back unconverted, so the
  // cases can check for "\r\n". Every call uses the same path, and the checks for absent text
  // therefore rely on each save replacing the one before.
  std::string SaveText(TReportWindow& window) {
    const auto path = dir_ / "report.txt";
    window.PrintOrSave(0, path.string(), 1);
    return test::ReadBytes(path);
  }

  test::ProgramStateGuard state_;
  ScriptedUiPort ui_;
  test::TempDir dir_;
  FakeReport fake_;
};

TEST_F(ReportWindowTest, SavingStampsTheDateAndTheIdentifierAsTheLayoutOptionsSay) {
  struct Case {
    bool date, file;
    std::string description;
    std::vector<std::string> present, absent;
  };
  // The second case shows that an empty description still leaves the name, the colon and the
  // space. In the last case the report's own line must remain when both stamps are off.
  const Case cases[] = {
      {true, true, "Joint account", {"05Apr13\r\n", "Current: Joint account\r\n"}, {}},
      {true, true, "", {"Current: \r\n"}, {}},
      {false, true, "Joint account", {"Current: Joint account"}, {"05Apr13"}},
      {true, false, "Joint account", {"05Apr13"}, {"Current:"}},
      {false, false, "Joint account", {"Fake line"}, {"05Apr13", "Current:"}},
  };
  // One window serves all the cases without a rebuild, so the options and the description must be
  // read when the report is saved, not when it is built.
  TReportWindow window(FakeSpec(0), fake_.Build());
  for (const Case& c : cases) {
    ReportMargins.DateHeader = c.date;
    ReportMargins.FileHeader = c.file;
    test::EditCurrent(kBank, [&](TCurrentFile& f) { f.Description = c.description; });
    const std::string text = SaveText(window);
    for (const std::string& s : c.present) EXPECT_THAT(text, HasSubstr(s)) << c.date << c.file;
    for (const std::string& s : c.absent) EXPECT_THAT(text, Not(HasSubstr(s))) << c.date << c.file;
  }
  EXPECT_TRUE(ui_.messages.empty());
}

// The "-" makes pdftotext write to standard output, which is read once the process has ended or a
// minute has passed. If the tool cannot be started the result is an empty string, so callers must
// also check for text that has to be there.
QString PdfText(const QString& file) {
  QProcess process;
  process.start("pdftotext", {"-layout", file, "-"});
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(ReportWindowTest, PrintingStampsTheSameLinesOnThePage) {
  const QString pdf = QString::fromStdString((dir_ / "report.pdf").string());
  // A reference to the printer the window itself prints with, so the PDF format and file name set
  // here decide where PrintOrSave sends its pages.
  QPrinter& printer = CurrentPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  TReportWindow window(FakeSpec(0), fake_.Build());
  // The stamped round comes first. The second writes to the same file, so a PDF that was not
  // replaced would still show the stamps and fail.
  for (const bool on : {true, false}) {
    printer.setOutputFileName(pdf);
    ReportMargins.DateHeader = ReportMargins.FileHeader = on;
    // An empty path selects the printer instead of a file.
    window.PrintOrSave(0, "", 1);
    const QString text = PdfText(pdf);
    // Expected in both rounds: it proves that the PDF was made and read, without which the missing
    // stamps of the second round would prove nothing. The 1 also shows that printing does not
    // rebuild.
    EXPECT_TRUE(text.contains("Fake line 1"));
    EXPECT_EQ(text.contains("Current: Joint account"), on);
    EXPECT_EQ(text.contains("05Apr13"), on);
  }
}

TEST_F(ReportWindowTest, BuildsOnceWhenMadeAndAgainOnlyWhenRebuilt) {
  TReportWindow window(FakeSpec(0), fake_.Build());
  EXPECT_EQ(fake_.builds, 1);
  EXPECT_EQ(window.windowTitle(), "List of Fakes: Current");
  EXPECT_EQ(window.Report().Content().Title, "List of Fakes");
  window.RefreshPresentation();
  EXPECT_EQ(fake_.builds, 1);
  window.RebuildReport();
  EXPECT_EQ(fake_.builds, 2);
  // Still one line after two builds, so a rebuild replaces the content and does not append to it.
  // The assertion also guards the index below.
  ASSERT_EQ(window.Report().Content().BodyLines().size(), 1u);
  EXPECT_THAT(window.Report().Content().BodyLines()[0], HasSubstr("Fake line 2"));
}

// The kind's menus and file items are added by whoever makes the window
// for a controller.
TEST_F(ReportWindowTest, PopupRoutesSpecifyAndOptions) {
  TReportWindow window(FakeSpec(0), fake_.Build());
  int specified = 0;
  std::vector<int> pages;
  window.OnSpecify = [&] { ++specified; };
  window.OnPresentationOptions = [&](int page) { pages.push_back(page); };
  QStringList texts;
  for (QAction* item : window.Popup()->actions()) {
    texts << item->text();
    // Triggering the action directly runs its handler without opening the menu. The submenu's
    // items are triggered the same way below, in their order, which gives pages 0 and 1.
    if (item->text() == "Specif&y report...") item->trigger();
    if (item->menu())
      for (QAction* sub : item->menu()->actions()) sub->trigger();
  }
  EXPECT_EQ(texts, (QStringList{"&Print...", "Sa&ve report to file...", "Specif&y report...",
                                "&Options", ""}));
  EXPECT_EQ(specified, 1);
  EXPECT_EQ(pages, (std::vector<int>{0, 1}));
}

TEST_F(ReportWindowTest, SpecifyStandsAfterSaveUnlessTheReportAsksForItBefore) {
  for (const bool before : {false, true}) {
    TReportWindowSpec spec = FakeSpec(4621);
    spec.SpecifyBeforeSave = before;
    TReportWindow window(spec, fake_.Build());
    QStringList texts;
    // Only the first three items depend on the setting, so the rest of the popup is left out of
    // the comparison.
    for (QAction* item : window.Popup()->actions().mid(0, 3)) texts << item->text();
    const QStringList expected =
        before ? QStringList{"&Print...", "Specif&y report...", "Sa&ve report to file..."}
               : QStringList{"&Print...", "Sa&ve report to file...", "Specif&y report..."};
    EXPECT_EQ(texts, expected);
  }
}

// A build may change what the window shows in the status bar, so a window
// that asks calls OnActivated again, but only while it is the active one.
TEST_F(ReportWindowTest, ARebuildReactivatesOnlyTheActiveWindowThatAsks) {
  QMdiArea area;
  area.resize(800, 600);
  std::vector<std::string> activated;
  std::map<std::string, QMdiSubWindow*> subs;
  for (const std::string name : {"asks", "other"}) {
    // The sub window takes ownership of the widget and the area owns the sub window, so nothing is
    // deleted here.
    auto* window = new TReportWindow(FakeSpec(0), fake_.Build());
    window->ActivatesOnBuild = name == "asks";
    // The name is captured by value because the loop variable ends with each round; the list is
    // shared by reference so both windows add to it.
    window->OnActivated = [&activated, name] { activated.push_back(name); };
    subs[name] = area.addSubWindow(window);
  }
  area.show();
  // The second case fails the condition of being active, the third that of asking; only the first
  // meets both.
  const struct {
    std::string active, rebuilt;
    std::vector<std::string> expected;
  } cases[] = {{"asks", "asks", {"asks"}}, {"other", "asks", {}}, {"other", "other", {}}};
  for (const auto& c : cases) {
    area.setActiveSubWindow(subs[c.active]);
    ASSERT_EQ(area.activeSubWindow(), subs[c.active]);
    // Making a sub window active may itself call OnActivated. Clearing afterwards leaves only the
    // calls that RebuildReport causes.
    activated.clear();
    static_cast<TReportWindow*>(subs[c.rebuilt]->widget())->RebuildReport();
    EXPECT_EQ(activated, c.expected) << c.active << " active, " << c.rebuilt << " rebuilt";
  }
}

TEST_F(ReportWindowTest, ActivationEnablesPrintingAndSpecifyOnlyForAReportWithADialog) {
  std::vector<std::pair<bool, int>> specify;
  std::vector<bool> print;
  GenSwitch().OnSpecifyEnabled = [&](bool on, int help) { specify.emplace_back(on, help); };
  GenSwitch().OnPrintEnabled = [&](bool on) { print.push_back(on); };
  TReportWindow withDialog(FakeSpec(4621), fake_.Build());
  withDialog.Activated();
  withDialog.Deactivated();
  TReportWindow without(FakeSpec(0), fake_.Build());
  without.Activated();
  without.Deactivated();
  // The switch outlives this test and its hooks refer to local vectors, so they are emptied before
  // those go out of scope.
  GenSwitch().OnSpecifyEnabled = {};
  GenSwitch().OnPrintEnabled = {};
  // Both windows switch printing on and off, giving four entries. Only the one with a dialog
  // touches Specify, and on leaving it passes 4600 instead of its own 4621.
  EXPECT_EQ(print, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(specify, (std::vector<std::pair<bool, int>>{{true, 4621}, {false, 4600}}));
}

TEST_F(ReportWindowTest, ASubWindowIsNeverSmallerThanAHundredPixels) {
  QMdiArea area;
  area.resize(800, 600);
  QMdiSubWindow* sub = area.addSubWindow(new TReportWindow(FakeSpec(0), fake_.Build()));
  area.show();
  sub->showNormal();
  // Both sides are under the floor and each is raised to 100; the later 300 by 200 passes
  // unchanged.
  sub->resize(40, 60);
  EXPECT_EQ(sub->size(), QSize(100, 100));
  sub->resize(300, 200);
  EXPECT_EQ(sub->size(), QSize(300, 200));
}

// A report longer than its window, so that the wheel has room to move it.
void BuildLongReport(TReportContent& r) {
  r.AddTitleLeft("Name");
  r.EndTitleLine();
  for (int i = 0; i < 200; ++i) {
    r.AddBodyText("Line " + std::to_string(i), 0);
    r.EndBodyLine();
  }
}

// Vertical wheel deltas as the desktop sends them to a widget.
void Wheel(QWidget* to, int delta) {
  const QPointF at(50, 50);
  // The pixel delta is left empty, so only the angle counts. A negative angle scrolls down.
  QWheelEvent event(at, to->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(to, &event);
}

TEST_F(ReportWindowTest, WheelDeltasAddUpToWholeNotchesOfTheDesktopsLines) {
  TReportWindow window(FakeSpec(0), BuildLongReport);
  window.resize(400, 300);
  window.show();
  const auto top = [&window] { return window.Report().Scroll().VerticalPosition(); };
  // Taken from the desktop's setting, so the expected positions hold whatever number of lines a
  // notch scrolls there.
  const int lines = QApplication::wheelScrollLines();
  ASSERT_EQ(top(), 1);

  Wheel(&window, -120);  // a mouse notch
  EXPECT_EQ(top(), 1 + lines);
  // Seven steps gather 7 x 15 = 105 of the 120 that make a notch, so nothing moves yet.
  for (int i = 0; i < 7; ++i) Wheel(&window, -15);
  EXPECT_EQ(top(), 1 + lines);
  Wheel(&window, -15);  // the eighth touchpad step completes a notch
  EXPECT_EQ(top(), 1 + 2 * lines);
  // Turning back drops what was gathered the other way.
  Wheel(&window, -100);
  // With the -100 dropped, 60 and 60 make 120 and one notch up. Had it been kept, the sum would be
  // only 20 and the view would not move.
  Wheel(&window, 60);
  EXPECT_EQ(top(), 1 + 2 * lines);
  Wheel(&window, 60);
  EXPECT_EQ(top(), 1 + lines);
  // The window and its report control gather into the same notch.
  Wheel(&window, -60);
  // Each half is too small alone; separate counts would hold 60 each and leave the view where it
  // was.
  Wheel(window.Report().viewport(), -60);
  EXPECT_EQ(top(), 1 + 2 * lines);
}

// The window hands the key and its modifiers on: Shift scrolls as the
// plain key does, a key held with Ctrl or Alt is left to the window.
TEST_F(ReportWindowTest, KeysScrollWithTheirShiftStateAndControlKeysAreLeftAlone) {
  TReportWindow window(FakeSpec(0), BuildLongReport);
  window.resize(400, 300);
  window.show();
  const auto top = [&window] { return window.Report().Scroll().VerticalPosition(); };
  ASSERT_EQ(top(), 1);
  const struct {
    Qt::KeyboardModifiers modifiers;
    int moved;
  } cases[] = {
      {Qt::NoModifier, 1}, {Qt::ShiftModifier, 1}, {Qt::ControlModifier, 0}, {Qt::AltModifier, 0}};
  for (const auto& c : cases) {
    // Read anew in each round, since the first two cases each move the view down a line.
    const int before = top();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, c.modifiers);
    QApplication::sendEvent(&window, &press);
    EXPECT_EQ(top() - before, c.moved) << c.modifiers.toInt();
    // A key event starts out accepted, so false means the window ignored it and left it for others
    // to handle.
    EXPECT_EQ(press.isAccepted(), c.moved > 0) << c.modifiers.toInt();
  }
}

}  // namespace
}  // namespace tw
