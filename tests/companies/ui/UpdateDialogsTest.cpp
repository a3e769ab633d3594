// The two dialogs of the Companies price updater as a user meets them: the
// source of "Update these prices", and the files to update in each mode.
// TW_UPDATE_DIALOG_PICTURES names a folder to draw them into, for a look by
// eye.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "base/ScriptedUiPort.h"
#include "base/UiPort.h"
#include "companies/ui/DownloadDlg.h"
#include "companies/ui/UpdateDialog.h"
#include "data/CompaniesTestTable.h"
#include "settings/MasterFiles.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

// Gives each test its own Portfolio and Companies folders with a few files, and two named data
// sources. The guard is declared first, so it goes last, after the temporary folder.
class UpdateDialogsTest : public ::testing::Test {
 protected:
  UpdateDialogsTest() {
    for (int kind : {fkPortfolio, fkCompanies}) {
      DataPaths[kind] = (root / std::to_string(kind)).string();
      fs::create_directories(DataPaths[kind]);
    }
    // The tests look at names alone, so one byte of content will do. notes.txt is there to be left
    // out: the Portfolio list must hold just the two .ac7 files.
    for (const char* name : {"growth.ac7", "income.ac7", "notes.txt"})
      WriteBytes(fs::path(DataPaths[fkPortfolio]) / name, "x");
    for (const char* name : {"ftse.pr7", "growth.pr7"})
      WriteBytes(fs::path(DataPaths[fkCompanies]) / name, "x");
    // Sources count from 1 while the dialog's list counts from 0, so list index 1 stands for
    // source 2, Funds.
    MasterFiles.Clear();
    MasterFiles.Count = 2;
    MasterFiles.Sources[1].Name = "Prices";
    MasterFiles.Sources[2].Name = "Funds";
  }
  // Draws the dialog into the pictures folder when one is named.
  static void Picture(QWidget& dialog, const char* name) {
    if (const char* folder = std::getenv("TW_UPDATE_DIALOG_PICTURES"))
      dialog.grab().save(QString::fromLatin1(folder) + "/" + name + ".png");
  }

  ProgramStateGuard state_;
  ScriptedUiPort ui_;
  TempDir root;
};

// Source 9 lies past the two that exist, so the list opens with nothing chosen. OK then gives one
// message and leaves the dialog open. After index 1 is picked, the same button closes it and the
// answer is source 2.
TEST_F(UpdateDialogsTest, TheSourceDialogWantsASourceChosen) {
  TUpdateDialog dialog(9);
  dialog.setWindowTitle("Update prices");
  dialog.show();
  Picture(dialog, "update-prices");
  EXPECT_EQ(dialog.SourceList()->count(), 2) << "the data sources alone";
  EXPECT_EQ(dialog.SourceList()->currentIndex(), -1) << "a source out of range chooses none";

  dialog.OkButton()->click();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Incomplete Information");
  EXPECT_TRUE(dialog.isVisible());

  dialog.SourceList()->setCurrentIndex(1);
  dialog.OkButton()->click();
  EXPECT_EQ(dialog.result(), mrOk);
  EXPECT_EQ(dialog.Chosen(), 2);
}

// The dialog runs modally and answers the source the user chose, or
// nothing when the user cancels.
TEST_F(UpdateDialogsTest, TheSourceDialogAnswersTheChosenSourceOrNothing) {
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    // The timer has to be set before RunUpdateDialog, which does not return until the dialog
    // closes. The lambda runs inside the dialog's own event loop, finds it as the active modal
    // window and presses a button to end it.
    QTimer::singleShot(0, [ok] {
      auto* dialog = qobject_cast<TUpdateDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), "Update prices");
      EXPECT_EQ(dialog->SourceList()->currentIndex(), 0) << "the source offered";
      // The choice is changed in both rounds, so Cancel must drop a real change: OK answers 2,
      // Cancel answers nothing although the list stood on the same entry.
      dialog->SourceList()->setCurrentIndex(1);
      (ok ? dialog->OkButton() : dialog->CancelButton())->click();
    });
    EXPECT_EQ(RunUpdateDialog(nullptr, "Update prices", 2115, 1),
              ok ? std::optional(2) : std::nullopt);
  }
}

TEST_F(UpdateDialogsTest, PortfolioModeOffersTheDatesNewestFirstAndAllFilesClearsTheFile) {
  TDatePrices table;
  FillTable(table, {"02Jan07", "05Jan07", "12Jan07"}, NumberedNames(1, 2));
  TDownloadDlg dialog;
  // Mode and FileName are inputs of SetupForMode, so they must be set before it is called.
  dialog.Mode = TDownloadMode::Portfolio;
  dialog.FileName = "income.ac7";
  dialog.SetupForMode(&table);
  dialog.show();
  Picture(dialog, "update-portfolio-files");
  EXPECT_EQ(dialog.windowTitle(), "Update Portfolio files");
  EXPECT_EQ(dialog.HelpContext, 2116);
  EXPECT_EQ(dialog.AllFilesBox()->text(), "&All Portfolio files");
  ASSERT_EQ(dialog.FileList()->count(), 2) << "the Portfolio files alone";
  EXPECT_EQ(dialog.FileList()->currentText(), "income.ac7");
  ASSERT_EQ(dialog.DateList()->count(), 3);
  // The table holds its dates oldest first and the dialog turns them round, so the newest is item
  // 0 and is the one offered.
  EXPECT_EQ(dialog.DateList()->itemText(0), "12Jan07");
  EXPECT_EQ(dialog.DateList()->itemText(2), "02Jan07");
  EXPECT_EQ(dialog.DateList()->currentText(), "12Jan07");
  EXPECT_TRUE(dialog.ThisFileButton()->isChecked());

  // Ticking the box takes the file choice away, which is why the answer below has an empty
  // FileName although income.ac7 was offered at first.
  dialog.AllFilesBox()->setChecked(true);
  EXPECT_EQ(dialog.FileList()->currentIndex(), -1);
  dialog.AllCompaniesButton()->setChecked(true);
  // Index 1 is the middle one of three dates, 05Jan07, so the answer shows that the user's date is
  // taken and not the one offered.
  dialog.DateList()->setCurrentIndex(1);
  dialog.OkButton()->click();
  EXPECT_EQ(dialog.result(), mrOk);
  const TDownloadChoice& choice = dialog.Choice();
  EXPECT_TRUE(choice.AllFiles);
  EXPECT_TRUE(choice.FileName.empty());
  EXPECT_TRUE(choice.AllCompanies);
  EXPECT_EQ(choice.DateText, "05Jan07");
  EXPECT_EQ(choice.Folder, DataPaths[fkPortfolio]);
}

// No price table is passed in this mode, so there is no date to choose and DateText comes back
// empty. The file asked for is not in the folder, so nothing is chosen until the user picks one.
TEST_F(UpdateDialogsTest, CompaniesModeShowsTheCopyToGroupAloneAndWantsAFile) {
  TDownloadDlg dialog;
  dialog.Mode = TDownloadMode::Companies;
  dialog.FileName = "missing.pr7";
  dialog.SetupForMode();
  dialog.show();
  Picture(dialog, "update-companies-files");
  EXPECT_EQ(dialog.windowTitle(), "Update Companies files");
  EXPECT_EQ(dialog.HelpContext, 2094);
  EXPECT_EQ(dialog.AllFilesBox()->text(), "&All files");
  // A widget also counts as not visible while its window is hidden, so these two checks mean
  // something only after show().
  EXPECT_FALSE(dialog.CopyFromGroup()->isVisible());
  EXPECT_FALSE(dialog.DateGroup()->isVisible());
  EXPECT_EQ(dialog.FileList()->currentIndex(), -1) << "a file not listed is not chosen";
  EXPECT_EQ(dialog.PathLabel()->toolTip(), "Current Companies files path");

  dialog.OkButton()->click();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Incomplete Information");
  EXPECT_TRUE(dialog.isVisible());

  // The list holds ftse.pr7 and then growth.pr7, so index 1 is the second file.
  dialog.FileList()->setCurrentIndex(1);
  dialog.OkButton()->click();
  EXPECT_EQ(dialog.result(), mrOk);
  EXPECT_EQ(dialog.Choice().FileName, "growth.pr7");
  EXPECT_FALSE(dialog.Choice().AllFiles);
  EXPECT_TRUE(dialog.Choice().DateText.empty());
}

}  // namespace
}  // namespace tw::test
