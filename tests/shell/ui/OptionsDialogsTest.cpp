// The Operation and Presentation options dialogs as a user meets them:
// the tab asked for, the hidden tabs, pages made afresh on each tab
// change, typed values refused or taken, and the live effects that Cancel
// undoes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "base/CurrentFile.h"
#include "base/Globals.h"
#include "settings/OptOperation.h"
#include "settings/OptPresentation.h"
#include "settings/SettingsTestEnv.h"
#include "shell/OptionsFakes.h"
#include "shell/ui/OptOperDlg.h"
#include "shell/ui/OptPresDlg.h"
#include "shell/ui/OptionsFonts.h"
#include "shell/ui/OptionsInfo.h"
#include "shell/ui/OptionsMargins.h"
#include "shell/ui/OptionsMiscPres.h"
#include "shell/ui/OptionsPaths.h"

namespace tw {
namespace {

using Calls = std::vector<std::string>;

// Each test, and each case of a loop, builds its own, so that the messages and calls it counts
// start from nothing. It must be made before the dialog, which keeps using the services while it
// lives.
struct DialogEnv {
  test::SettingsEnv env;
  test::FakeOptionsServices services;

  DialogEnv() {
    // The current files are global and outlast a test. A Portfolio loaded by one test would
    // otherwise still be current in the next, and the disabled lock box could not be checked.
    for (int kind : {fkPortfolio, fkCompanies, fkBank}) ForgetCurrent(kind);
  }
};

// Found by object name, so the dialogs must go on naming their tab widget "OptPages"; findChild
// gives null for any other name.
QTabWidget* Tabs(QDialog& dialog) { return dialog.findChild<QTabWidget*>("OptPages"); }

// Null when the tab in front shows another kind of page, so a test for null also checks which page
// was made. The pointer is good only until the next tab change, which frees the page.
template <class Page>
Page* PageOf(TOptionsDialog& dialog) {
  return dynamic_cast<Page*>(dialog.CurrentPage());
}

// Asking for a hidden tab, such as 4 in the Operation dialog, or for number 9 falls back to tab 0;
// a tab that can be seen is opened as asked.
TEST(OptionsDialogs, EachOpensAtTheTabAskedForWithTheAbsentTabsHidden) {
  struct Case {
    bool operation;
    int asked;
    int shown;
  } cases[] = {{true, 3, 3},  {true, 4, 0},  {true, 9, 0},
               {false, 7, 7}, {false, 2, 2}, {false, 3, 0}};
  for (const auto& c : cases) {
    DialogEnv e;
    std::unique_ptr<TOptionsDialog> dialog;
    if (c.operation)
      dialog = std::make_unique<TOptOperDlg>(e.services, nullptr);
    else
      dialog = std::make_unique<TOptPresDlg>(e.services, nullptr);
    dialog->SelectTab(c.asked);
    dialog->show();
    EXPECT_EQ(dialog->ActiveTab(), c.shown) << c.asked;
    ASSERT_NE(dialog->CurrentPage(), nullptr);
    EXPECT_TRUE(dialog->CurrentPage()->isVisible());
    QTabWidget* tabs = Tabs(*dialog);
    // Hidden tabs keep their place in the numbering: Operation tab 7 is still 7 though 4, 5 and 6
    // are not seen.
    const std::vector<int> hidden =
        c.operation ? std::vector<int>{4, 5, 6} : std::vector<int>{3, 4};
    for (int i = 0; i < tabs->count(); ++i)
      EXPECT_EQ(tabs->isTabVisible(i), std::find(hidden.begin(), hidden.end(), i) == hidden.end())
          << i;
    dialog->reject();
  }
}

TEST(OptionsDialogs, TheKeyboardStepsOverTheHiddenTabs) {
  DialogEnv e;
  TOptOperDlg dialog(e.services, nullptr);
  dialog.SelectTab(3);
  dialog.show();
  QTabWidget* tabs = Tabs(dialog);
  // From 3 the next visible tab is 7, and the step back must return to 3. A page has to exist
  // after each step, as the keys change tabs without SelectTab.
  QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(dialog.ActiveTab(), 7);
  EXPECT_NE(dialog.CurrentPage(), nullptr);
  QTest::keyClick(tabs, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(dialog.ActiveTab(), 3);
  EXPECT_NE(dialog.CurrentPage(), nullptr);
  dialog.reject();
}

TEST(OptionsDialogs, ATabChangeMakesThePageAfreshWithTheValuesChangedSoFar) {
  DialogEnv e;
  TOptPresDlg dialog(e.services, nullptr);
  dialog.SelectTab(1);
  dialog.show();
  // A QPointer turns null when its object is deleted, so the freeing can be checked without
  // touching the old page. The plain margins pointer dangles after the tab change and is fetched
  // again below.
  QPointer<TOptionsPage> first = dialog.CurrentPage();
  auto* margins = PageOf<TOptionsMargins>(dialog);
  ASSERT_NE(margins, nullptr);
  // Entry 5 stands for nine digits, which the new page later shows as "999,999,999". The choice
  // goes to the global margins at once, and that is where the next page finds it.
  margins->ValueBox()->setCurrentIndex(5);
  EXPECT_EQ(ReportMargins.ValueDigits, 9);

  Tabs(dialog)->setCurrentIndex(7);
  EXPECT_TRUE(first.isNull()) << "the old page is freed";
  EXPECT_NE(PageOf<TOptionsMiscPres>(dialog), nullptr);
  Tabs(dialog)->setCurrentIndex(1);
  margins = PageOf<TOptionsMargins>(dialog);
  ASSERT_NE(margins, nullptr);
  EXPECT_EQ(margins->ValueBox()->currentText(), "999,999,999");
  // The change flag belongs to the dialog's host and not to a page, so it outlives the page that
  // raised it.
  EXPECT_TRUE(dialog.Host().Flags.Settings);
  dialog.reject();
}

TEST(OptionsDialogs, AnEmptiedFolderIsRefusedAndTheStoredFolderComesBack) {
  DialogEnv e;
  TOptOperDlg dialog(e.services, nullptr);
  dialog.show();
  // A widget holds the keyboard focus only in the active window, so the dialog is made active
  // before the edit is given the focus.
  QApplication::setActiveWindow(&dialog);
  const std::string stored = DataPaths[fkBank];
  QLineEdit* edit = PageOf<TOptionsPaths>(dialog)->Edit(fkBank);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  // Return ends the edit, and only then is the emptied text judged. Exactly one message may
  // follow, and a refused entry must leave no change flag set.
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_EQ(e.env.port.messages.size(), 1u);
  EXPECT_EQ(e.env.port.messages[0].heading, "No Such Folder");
  EXPECT_EQ(e.env.port.messages[0].text, "\r\rThis folder does not exist.");
  EXPECT_EQ(edit->text().toStdString(), stored);
  EXPECT_FALSE(dialog.Host().Flags.Any());
  dialog.reject();
}

TEST(OptionsDialogs, WithNoPortfolioTheLockAndTotalFileAreDisabled) {
  DialogEnv e;
  TOptOperDlg dialog(e.services, nullptr);
  dialog.SelectTab(2);
  dialog.show();
  auto* info = PageOf<TOptionsInfo>(dialog);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->LockBox(fkPortfolio)->text(), "  -");
  EXPECT_FALSE(info->LockBox(fkPortfolio)->isEnabled());
  EXPECT_FALSE(info->TotalFileBox()->isEnabled());
  EXPECT_EQ(info->TotalFileBox()->currentText(), "-");
  dialog.reject();
}

// A Companies file named on the disc in UTF-8 reaches the Portfolio in its
// own single-byte text.
TEST(OptionsDialogs, TheTotalFileChosenIsNamedInThePortfoliosText) {
  DialogEnv e;
  DataPaths[fkCompanies] = e.env.documents.path().string();
  // The two bytes C3 A9 are "é" in UTF-8. The calls checked at the end hold the single byte E9
  // instead, and the name there has lost its ".pr7".
  std::ofstream(std::filesystem::path(DataPaths[fkCompanies]) / "Caf\xC3\xA9.pr7") << "x";
  // Loaded before the dialog is made, because with no current Portfolio the box for the total file
  // is disabled and shows only "-".
  test::LoadAsCurrent(fkPortfolio, "mine");
  TOptOperDlg dialog(e.services, nullptr);
  dialog.SelectTab(2);
  dialog.show();
  auto* info = PageOf<TOptionsInfo>(dialog);
  ASSERT_NE(info, nullptr);
  QComboBox* box = info->TotalFileBox();
  box->setCurrentIndex(box->findText(QString::fromUtf8("Café.pr7")));
  // findText gives -1 for a name that is not listed, and that index would empty the box; stopping
  // here tells a missing file from a wrong conversion.
  ASSERT_EQ(box->currentText(), QString::fromUtf8("Café.pr7"));
  dialog.findChild<QPushButton*>("OKBtn")->click();
  EXPECT_THAT(e.services.calls, ::testing::Contains("SetPortfolioTotalFile Caf\xE9"));
  EXPECT_THAT(e.services.calls, ::testing::Contains("AddTotalName Caf\xE9"));
}

TEST(OptionsDialogs, FillingIsNoChangeAndZoomOutsideItsRangeComesBack) {
  DialogEnv e;
  ReportFonts.Zoom = 110;
  TOptPresDlg dialog(e.services, nullptr);
  dialog.show();
  auto* fonts = PageOf<TOptionsFonts>(dialog);
  ASSERT_NE(fonts, nullptr);
  // Filling the controls also sets their values, which must count neither as a change by the user
  // nor as a call to the services.
  EXPECT_FALSE(dialog.Host().Flags.Any());
  EXPECT_TRUE(e.services.calls.empty());
  for (const char* typed : {"161", "59", ""}) {
    fonts->ZoomEdit()->setEditText(typed);
    // Text set by code does not make a line edit report that editing has finished, so the signal
    // is sent by hand. 161, 59 and an empty text each bring back 110, while 160 is still taken.
    emit fonts->ZoomEdit()->lineEdit()->editingFinished();
    EXPECT_EQ(fonts->ZoomEdit()->currentText(), "110") << typed;
  }
  fonts->ZoomEdit()->setEditText("160");
  emit fonts->ZoomEdit()->lineEdit()->editingFinished();
  EXPECT_EQ(ReportFonts.Zoom, 160);
  dialog.reject();
}

TEST(OptionsDialogs, TabbedBarsTakeEffectAtOnceAndCancelPutsTheSingleBarBack) {
  DialogEnv e;
  // Set before the dialog is made, as this is the value that Cancel has to bring back.
  MiscPres.ToolBar = 0;
  TOptPresDlg dialog(e.services, nullptr);
  dialog.SelectTab(7);
  dialog.show();
  PageOf<TOptionsMiscPres>(dialog)->ToolBarBox()->setCurrentIndex(1);
  EXPECT_EQ(e.services.calls, Calls{"SetToolBarStyle 1"});
  EXPECT_EQ(MiscPres.ToolBar, 1);
  // Cleared so that the index below counts only the calls made by Cancel, of which the restored
  // style is the second.
  e.services.calls.clear();
  dialog.findChild<QPushButton*>("CancelBtn")->click();
  EXPECT_EQ(MiscPres.ToolBar, 0);
  EXPECT_EQ(e.services.calls.at(1), "SetToolBarStyle 0");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.CurrentPage(), nullptr) << "the page is freed as the dialog hides";
}

TEST(OptionsDialogs, TheTitleBarCloseFollowsTheAnswer) {
  struct Case {
    int answer;
    bool open;
    int bell;
  } cases[] = {{mrCancel, true, 55}, {mrNo, false, 10}, {mrYes, false, 55}};
  for (const auto& c : cases) {
    DialogEnv e;
    MiscOper.Bell = 10;
    TOptOperDlg dialog(e.services, nullptr);
    dialog.show();
    // Stands in for an edit on a page: the value is changed behind the open dialog and the flag
    // raised by hand, so that closing has something to ask about.
    MiscOper.Bell = 55;
    dialog.Host().Flags.Settings = true;
    // Queued first, because close() asks its question before it returns.
    e.env.port.QueueAnswer(c.answer);
    dialog.close();
    EXPECT_EQ(dialog.isVisible(), c.open) << c.answer;
    EXPECT_EQ(MiscOper.Bell, c.bell) << c.answer;
    EXPECT_EQ(e.env.port.messages.size(), 1u) << c.answer;
    // Ends the dialog that the Cancel answer left open, after the checks so that it cannot affect
    // them.
    dialog.reject();
  }
}

}  // namespace
}  // namespace tw
