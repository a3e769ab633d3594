// "Update list/files" over its model: the range of downloaded files from
// its last and first file and the days typed, OK refused without a range,
// and Browse and View through the program's file question and desktop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "controls/ui/NumberEdit.h"
#include "download/ui/DaysToUpdateDlg.h"
#include "services/DesktopPort.h"
#include "services/GenSwitch.h"
#include "settings/SettingsTestEnv.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Stands in for the desktop, noting the files it is asked to open so that nothing starts on the
// test machine. The other requests are answered with a refusal or do nothing.
class RecordingDesktop : public TDesktopPort {
 public:
  std::vector<std::string> opened;
  bool OpenUrl(const std::string&) override { return false; }
  bool OpenFile(const std::string& path) override {
    opened.push_back(path);
    return true;
  }
  bool StartOwnProcess(const std::string&, std::string&) override { return false; }
  bool OwnProcessRunning() const override { return false; }
  void CloseOwnProcess() override {}
};

// The days of 11 to 15 March 2013 downloaded, and a file whose name is no
// date; the list is dated 13 March.
class DaysToUpdateDlgTest : public ::testing::Test {
 protected:
  // With date style 3 the names read as day, month and year, so "13032013" is 13 March 2013 and
  // "notes" is no date. The reference name is the date of the list, from which the dialog works
  // out the first file to offer.
  DaysToUpdateDlgTest() {
    fs::create_directories(folder);
    for (const char* name : {"11032013.csv", "12032013.csv", "13032013.csv", "14032013.csv",
                             "15032013.csv", "notes.csv"})
      test::WriteBytes(folder / name, "x");
    model.Folder = folder.string();
    model.FileMask = "*.csv";
    model.DateStyle = 3;
    model.ReferenceName = "13032013";
    GenSwitch().Launchers.Desktop = &desktop;
  }
  // The desktop is a member of this fixture, so the program's pointer to it may not outlast the
  // test.
  ~DaysToUpdateDlgTest() override { GenSwitch().Launchers.Desktop = nullptr; }

  void Show(TDaysToUpdateDlg& dialog) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
  }
  // Acts as a user's choice: setting the index alone does not send the activated signal the dialog
  // reacts to.
  static void Choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  // Selecting the text first makes the keys replace the old number instead of adding digits to it.
  // Focus then moves to OK, as leaving the field ends the entry.
  static void TypeDays(TDaysToUpdateDlg& dialog, const QString& days) {
    QLineEdit* edit = dialog.DaysEdit()->InnerEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, days);
    dialog.OkButton()->setFocus();
  }

  // Declared first because the folder below is made from its documents path.
  test::SettingsEnv env;
  fs::path folder = env.documents.path() / "feed";
  RecordingDesktop desktop;
  TDaysToUpdateModel model;
};

TEST_F(DaysToUpdateDlgTest, TheRangeFollowsTheLastFileTheFirstFileAndTheDaysTyped) {
  TDaysToUpdateDlg dialog(model, nullptr);
  Show(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Update list/files");
  ASSERT_EQ(dialog.LastFileBox()->count(), 5) << "the undated file is left out";
  EXPECT_EQ(dialog.LastFileBox()->currentText(), "15032013.csv");
  EXPECT_EQ(dialog.FirstFileBox()->currentText(), "14032013.csv") << "the day after the list's";
  // The list is dated the 13th, so the range offered is the 14th and 15th, two days.
  EXPECT_EQ(dialog.DaysEdit()->IntAmount(), 2);
  EXPECT_EQ(dialog.AvailableLabel()->text(), "[5 available]");
  EXPECT_EQ(dialog.PathLabel()->toolTip(),
            "Current data source path [" + QString::fromStdString(folder.string()) + "]");

  // Files are listed newest first: entry 0 is the 15th, entry 2 the 13th and entry 4 the 11th.
  // With the 13th as last file, a first file of the 14th would be newer, so it moves to the 13th
  // and one day remains.
  Choose(dialog.LastFileBox(), 2);
  EXPECT_EQ(dialog.FirstFileBox()->currentText(), "13032013.csv") << "never newer than the last";
  EXPECT_EQ(dialog.DaysEdit()->IntAmount(), 1);
  Choose(dialog.FirstFileBox(), 3);
  EXPECT_EQ(dialog.DaysEdit()->IntAmount(), 2);
  // Three days ending on the 13th begin on the 11th; the first file follows the number typed, just
  // as the number followed the file chosen above.
  TypeDays(dialog, "3");
  EXPECT_EQ(dialog.FirstFileBox()->currentText(), "11032013.csv");

  dialog.OkButton()->click();
  EXPECT_EQ(dialog.result(), mrOk);
  // The model gets the files oldest first, the reverse of the order in the boxes.
  EXPECT_EQ(model.Files, (Names{"11032013.csv", "12032013.csv", "13032013.csv"}));
}

TEST_F(DaysToUpdateDlgTest, MoreDaysThanFilesLeaveNoFirstFileAndOkWarns) {
  TDaysToUpdateDlg dialog(model, nullptr);
  Show(dialog);
  // Entry 1 is the 14th, with four files up to and including it, so five days have no file to
  // begin with.
  Choose(dialog.LastFileBox(), 1);
  TypeDays(dialog, "5");
  EXPECT_EQ(dialog.FirstFileBox()->currentIndex(), -1);
  dialog.OkButton()->click();
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Incomplete Information");
  // OK leaves the dialog open and leads the user to the box left empty.
  EXPECT_EQ(dialog.focusWidget(), dialog.FirstFileBox());
}

TEST_F(DaysToUpdateDlgTest, AFolderWithoutFilesSaysSoAtOk) {
  // The parent of the feed folder holds no price files itself, and those in the folder below it
  // are not counted.
  model.Folder = env.documents.path().string();
  TDaysToUpdateDlg dialog(model, nullptr);
  Show(dialog);
  EXPECT_EQ(dialog.AvailableLabel()->text(), "[0 available]");
  EXPECT_FALSE(dialog.ViewButton()->isEnabled());
  dialog.OkButton()->click();
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "No Data Files");
  EXPECT_EQ(env.port.messages[0].text, "There are no files available");
}

TEST_F(DaysToUpdateDlgTest, BrowseListsTheChosenFilesFolderAndViewOpensTheLastFile) {
  const fs::path other = env.documents.path() / "other";
  fs::create_directories(other);
  test::WriteBytes(other / "20032013.csv", "x");
  test::WriteBytes(other / "21032013.csv", "x");
  TDaysToUpdateDlg dialog(model, nullptr);
  Show(dialog);

  // No file name is queued, so the file question counts as cancelled and the old folder stays
  // listed.
  dialog.BrowseButton()->click();
  EXPECT_EQ(dialog.focusWidget(), dialog.LastFileBox()) << "cancelled";
  EXPECT_EQ(dialog.LastFileBox()->count(), 5);

  // The chosen file decides both the folder listed and the last file. The 21st is newer and also
  // in that folder, yet the 20th is taken because it was picked.
  env.port.QueueFileName({(other / "20032013.csv").string()});
  dialog.BrowseButton()->click();
  ASSERT_EQ(env.port.fileRequests.size(), 2u);
  const FileNameRequest& request = env.port.fileRequests[1];
  EXPECT_EQ(request.title, "Select File");
  EXPECT_EQ(request.filter, "Code/price file [*.CSV]|*.csv|Any file [*.*]|*.*");
  EXPECT_EQ(request.defaultExtension, "csv");
  // The question opens at the folder in use, still the first one, as the cancelled Browse changed
  // nothing.
  EXPECT_EQ(request.folder, folder.string());
  EXPECT_EQ(dialog.LastFileBox()->count(), 2);
  EXPECT_EQ(dialog.LastFileBox()->currentText(), "20032013.csv");
  // No file follows the list's date directly; the range begins at the 20th, which is also its end.
  EXPECT_EQ(dialog.FirstFileBox()->currentText(), "20032013.csv");

  dialog.ViewButton()->click();
  EXPECT_EQ(desktop.opened, (Names{(other / "20032013.csv").string()}));
  dialog.OkButton()->click();
  // The new folder has reached the caller's model by the time OK is done, together with the one
  // file of the range.
  EXPECT_EQ(model.Folder, other.string());
  EXPECT_EQ(model.Files, (Names{"20032013.csv"}));
}

}  // namespace
}  // namespace tw
