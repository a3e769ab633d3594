// The small windows of the download list's long commands: the letter
// choice of a merge and its gauge (over a real merge), the gauge of the
// on-disc sort (over a real sort), and the floating progress dialog with
// its Cancel and Minimise.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

#include "data/DownloadListTestSupport.h"
#include "download/SeriesMerger.h"
#include "download/SeriesTestSupport.h"
#include "download/ui/EnterNamesDlg.h"
#include "download/ui/MergeFilesDlg.h"
#include "download/ui/MergeGaugeDlg.h"
#include "download/ui/PercentBar.h"
#include "download/ui/SortingGauge.h"

namespace tw {
namespace {

// Choices run from -1 for All through 0 for the digits to 26 for Z, so a letter's choice is its
// place in the alphabet: M is 13. After each click the loop over all 28 buttons counts the checked
// ones, which must come to exactly 1.
TEST(MergeFilesDlg, ExactlyOneLetterIsCheckedAndGivesTheMergersChoice) {
  TMergeFilesDlg dialog(nullptr);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Merge Files");
  EXPECT_EQ(dialog.LetterChoice(), -1) << "All at first";
  const struct {
    const char* text;
    int choice;
  } cases[] = {{"0-9", 0}, {"A", 1}, {"M", 13}, {"N", 14}, {"Z", 26}, {"All", -1}};
  for (const auto& c : cases) {
    QAbstractButton* button = dialog.LetterButton(c.choice);
    ASSERT_NE(button, nullptr) << c.text;
    EXPECT_EQ(button->text(), c.text);
    button->click();
    EXPECT_EQ(dialog.LetterChoice(), c.choice) << c.text;
    int checked = 0;
    for (int choice = -1; choice <= 26; ++choice)
      checked += dialog.LetterButton(choice)->isChecked();
    EXPECT_EQ(checked, 1) << c.text;
  }
  EXPECT_EQ(dialog.LetterButton(2)->toolTip(),
            "Merges names in the series of files for the letter B");
  dialog.LetterButton(2)->click();
  // The dialog was shown, not executed, so the outcome is read from result(). The chosen letter
  // can still be read once it has closed.
  dialog.OkButton()->click();
  EXPECT_EQ(dialog.result(), mrOk);
  EXPECT_EQ(dialog.LetterChoice(), 2);
}

class MergeGaugeTest : public test::SeriesTestBase {
 protected:
  // The series for the letter A has two files, so the merge passes from one file to the next and
  // the gauge ends on orva_a02.pr7.
  MergeGaugeTest() {
    test::WriteSeries(PathOf("orva_a01.pr7"), test::NumberedNames(1, 3));
    test::WriteSeries(PathOf("orva_a02.pr7"), test::NumberedNames(4, 5));
  }
  // Each call builds a new merger over the fixture's gauge, so a Cancel pressed before the call is
  // still there for the merge to find. Choice 1 is the letter A.
  TMergeResult Merge() { return TSeriesMerger(series, gauge).Merge(1); }

  TMergeGaugeDlg gauge{nullptr};
};

TEST_F(MergeGaugeTest, TheMergeShowsItsProgressAndCancelGoesOnWhenTheUserSaysNo) {
  gauge.show();
  // The merge runs without returning to the test, so both the Cancel and the answer to its
  // question have to be in place beforehand.
  gauge.CancelButton()->click();
  ui.QueueAnswer(mrNo);

  const TMergeResult result = Merge();

  EXPECT_EQ(result.LettersMerged, 1);
  EXPECT_EQ(Headings(), std::vector<std::string>{"Cancel Merge"});
  EXPECT_TRUE(gauge.isVisible());
  EXPECT_FALSE(gauge.CancelPressed()) << "going on clears the Cancel";
  EXPECT_EQ(gauge.LineText(0), "A");
  EXPECT_EQ(gauge.Bar(0)->PercentText(), "100%");
  EXPECT_EQ(gauge.LineText(1), "orva_a02.pr7");
  EXPECT_EQ(gauge.Bar(1)->Percent(), 100);
  EXPECT_FALSE(gauge.LineText(2).isEmpty());
}

TEST_F(MergeGaugeTest, ClosingTheGaugeIsCancelAndYesStopsTheMerge) {
  // The folder's bytes are kept to show that a stopped merge leaves the files as they were.
  const auto before = test::FolderBytes(folder);
  gauge.show();
  // Rejecting the dialog hides it, yet the merge still asks its question, so a closed gauge counts
  // as Cancel.
  gauge.reject();
  EXPECT_FALSE(gauge.isVisible());
  ui.QueueAnswer(mrYes);

  const TMergeResult result = Merge();

  EXPECT_TRUE(result.Stopped);
  EXPECT_EQ(result.LettersMerged, 0);
  EXPECT_EQ(test::FolderBytes(folder), before);
}

TEST_F(MergeGaugeTest, EachShowStartsTheBarsAtNought) {
  gauge.show();
  // Leaves the file bar at 60 with a file name beside it, so the second show has something to
  // reset.
  gauge.SetFile("orva_a01.pr7", 60);
  gauge.hide();
  gauge.show();
  EXPECT_EQ(gauge.Bar(1)->Percent(), 0);
  EXPECT_EQ(gauge.LineText(1), "");
}

class SortingGaugeTest : public test::DownloadListTestBase {};

TEST_F(SortingGaugeTest, TheSortShowsWhatItSortsAndHidesTheGaugeAtTheEnd) {
  TDownloadList& list = lists_.Select(1);
  // Entries go in backwards, from "Name 1060" down to "Name 1001", so the sort has to move them.
  // Adding 1000 keeps the numbers at four digits, which makes text order the same as number order.
  for (int k = 60; k >= 1; --k)
    Append(list, "C" + std::to_string(k), "Name " + std::to_string(1000 + k));
  list.SetSortMode('A');
  TSortingGauge gauge(nullptr);
  int current = 1;

  ASSERT_TRUE(list.Sort(current, &gauge).ok());

  EXPECT_EQ(list.NameAt(1), "Name 1001");
  EXPECT_EQ(gauge.windowTitle(), "Sorting...");
  EXPECT_FALSE(gauge.isVisible());
  EXPECT_EQ(gauge.FileText(), "Prices download list");
  EXPECT_EQ(gauge.OrderText(), "Name");
  // Hiding the gauge keeps its last percentage. Only the next Show puts it back to 0%.
  EXPECT_GT(gauge.Bar()->Percent(), 0);
  gauge.Show();
  EXPECT_TRUE(gauge.isVisible());
  EXPECT_EQ(gauge.Bar()->PercentText(), "0%");
}

class EnterNamesDlgTest : public ::testing::Test {
 protected:
  EnterNamesDlgTest() {
    main.resize(600, 400);
    main.show();
  }
  // The dialog is deleted with its parent, the main window, so the program's pointer to it is
  // cleared first and cannot outlive it.
  ~EnterNamesDlgTest() override { GenSwitch().EnterNamesDlg = nullptr; }

  ScriptedUiPort ui;
  test::ProgramStateGuard state;
  QWidget main;
  // Owned by main through Qt's parent rule, so the test must not delete it.
  TEnterNamesDlg* dialog = new TEnterNamesDlg(&main);
};

TEST_F(EnterNamesDlgTest, TheProgressDialogShowsWhatTheCommandSetsThroughTheProgram) {
  GenSwitch().EnterNamesDlg = dialog;
  // The lines are set through the base interface, as a command would set them, and before the
  // dialog is shown. They must still be there afterwards.
  TFloatingDialog& floating = *dialog;
  floating.SetCaption("Update list");
  floating.SetFileLine("2 of 5", "15032013.csv");
  floating.SetNameLine("120 of 3000");
  GenSwitch().ShowEnterNamesDlg();

  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(GenSwitch().EnterNamesDlgActive());
  EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(dialog->windowTitle(), "Update list");
  EXPECT_EQ(dialog->FileLineText(), "2 of 5  15032013.csv");
  EXPECT_EQ(dialog->NameLineText(), "120 of 3000");
  GenSwitch().HideEnterNamesDlg();
  EXPECT_FALSE(GenSwitch().EnterNamesDlgActive());
}

TEST_F(EnterNamesDlgTest, CancelSetsTheCancelFlagOnlyWhenTheUserConfirms) {
  // The flag is global, so it is cleared first and an earlier value cannot decide the test.
  CancelRequest = false;
  dialog->ShowAndRepaint();
  ui.QueueAnswer(mrNo);
  dialog->CancelButton()->click();
  EXPECT_FALSE(CancelRequest);
  EXPECT_TRUE(dialog->isVisible());

  // Each click asks again: the No left the dialog usable, and the Yes sets the flag and hides it,
  // which makes two messages.
  ui.QueueAnswer(mrYes);
  dialog->CancelButton()->click();
  EXPECT_TRUE(CancelRequest);
  EXPECT_FALSE(dialog->isVisible());
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].heading, "Cancel Update");
  EXPECT_EQ(ui.messages[1].text, "Do you want to cancel this update?");
}

TEST_F(EnterNamesDlgTest, MinimiseHidesTheProgramWithoutStoppingTheCommand) {
  CancelRequest = false;
  dialog->ShowAndRepaint();
  // Minimise hides the dialog as a confirmed Cancel does, but it asks nothing and leaves the flag
  // alone, so the running command carries on.
  dialog->MinimiseButton()->click();
  EXPECT_TRUE(main.isMinimized());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(CancelRequest);
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace tw
