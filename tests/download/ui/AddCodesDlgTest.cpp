// The add-codes dialog in both modes over a folder of Portfolio files
// (one coded, one locked, one of version 4, one damaged): the choices
// before a run, the run's summary of what it processed, skipped and
// failed, and the files afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "base/Folders.h"
#include "data/Portfolio.h"
#include "data/PortfolioTestSupport.h"
#include "data/SelectedList.h"
#include "download/ui/AddCodesDlg.h"
#include "download/ui/AddCodesGauge.h"
#include "services/GenSwitch.h"
#include "settings/MasterFiles.h"
#include "shell/DataDocuments.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Gives the entries in box order, so that ElementsAre checks the sorting as well as the content.
std::vector<std::string> Items(const QComboBox* box) {
  std::vector<std::string> items;
  for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
  return items;
}

// The fixture folder as the Portfolio folder, an empty Companies folder,
// and two data sources; the first one's list names Newco NEWC and Shell
// SHEL "Shell Transport".
class AddCodesDlgTest : public test::PortfolioTestBase {
 protected:
  // Copies the fixtures into a temporary folder because a run rewrites the files it processes. The
  // sources are filled in before MakeList, which writes the list of source 1. "Spare" gets a path
  // but no list.
  AddCodesDlgTest() {
    for (int kind : {fkPortfolio, fkCompanies, fkBank}) {
      DataPaths[kind] = (temp / std::to_string(kind)).string();
      fs::create_directories(DataPaths[kind]);
    }
    for (const auto& entry : fs::directory_iterator(test::FixturePath("download/add-codes")))
      fs::copy_file(entry.path(), Folder() / entry.path().filename());
    SetProgPath(temp / "program");
    GenSwitch().Documents = &documents;
    MasterFiles.Clear();
    MasterFiles.Count = 2;
    MasterFiles.CurrentSource = 1;
    for (int n : {1, 2}) {
      MasterFiles.Sources[n].Name = n == 1 ? "Prices" : "Spare";
      MasterFiles.Sources[n].Path = (temp / ("source" + std::to_string(n))).string();
      MasterFiles.Sources[n].ListFile = "prices";
    }
    MakeList();
  }
  // The program's switch points at a member of this fixture, so the pointer is cleared before that
  // member goes. A run leaves the processed file as the current Portfolio file, which would
  // otherwise carry over into the next test.
  ~AddCodesDlgTest() override {
    lists.Close();
    GenSwitch().Documents = nullptr;
    ForgetCurrent(fkPortfolio);
    SetProgPath();
  }

  // Each entry takes two calls: AppendRecord makes room, and LastRecord then gives the place
  // PutRecord fills. The list is closed and deselected at the end, so a run has to open it by
  // itself.
  void MakeList() {
    TDownloadList& list = lists.Select(1);
    list.SetFileName(1);
    for (const auto& [code, name] :
         {std::pair{"NEWC", "Newco"}, std::pair{"SHEL", "Shell Transport"}}) {
      TDownloadRec record;
      record.Code = code;
      record.Name = name;
      list.AppendRecord();
      list.PutRecord(list.LastRecord(), record);
    }
    list.Close();
    list.Deselect();
  }
  static fs::path Folder() { return DataPaths[fkPortfolio]; }
  // Reads the file from disk, not a loaded document, so the tests see what a run really saved.
  static std::vector<TSecurityRec> Securities(const std::string& file) {
    TPortfolioSecurities read;
    EXPECT_TRUE(TPortfolio::ReadSecuritiesOfFile(Folder() / file, read).ok());
    return read.Records;
  }
  // Qt gives keyboard focus to a widget only within the active window, so the dialog is made
  // active for the tests that check where focus goes.
  void Show(TAddCodesDlg& dialog) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
  }

  // Members are destroyed in reverse order: the documents go before the lists they refer to, and
  // the folder outlives both.
  test::TempDir temp;
  TSelectedList lists;
  TDataDocuments documents{lists};
};

TEST_F(AddCodesDlgTest, AllFilesAddsCodesWhereItCanAndTheSummaryCountsWhatHappened) {
  // Kept from before the run, to show afterwards that skipping a locked file leaves it unchanged
  // to the byte.
  const std::string locked = test::ReadBytes(Folder() / "locked.ac7");
  TAddCodesDlg dialog(TAddCodesMode::AddCodes, nullptr);
  Show(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Add codes to names");
  EXPECT_EQ(dialog.RunButton()->text(), "Add codes");
  EXPECT_TRUE(dialog.KindButton(fkPortfolio)->isChecked());
  EXPECT_THAT(Items(dialog.FileBox()),
              ElementsAre("coded.ac7", "damaged.ac7", "locked.ac7", "old.ac7"));
  EXPECT_TRUE(dialog.AllFilesBox()->isChecked());
  EXPECT_THAT(Items(dialog.SourceBox()), ElementsAre("Prices", "Spare"));
  // The box counts from 0 and the sources from 1, so source 1 is entry 0.
  EXPECT_EQ(dialog.SourceBox()->currentIndex(), 0) << "the source the readers use";

  dialog.RunButton()->click();

  const TAddCodesSummary& summary = dialog.Summary();
  // Each of the four files lands in exactly one group: coded.ac7 processed, locked.ac7 locked,
  // old.ac7 of an old version, damaged.ac7 failed. One bad file does not end the run.
  EXPECT_EQ(summary.Processed, 1);
  EXPECT_THAT(summary.Locked, ElementsAre("locked.ac7"));
  EXPECT_THAT(summary.OldVersion, ElementsAre("old.ac7"));
  ASSERT_EQ(summary.Failed.size(), 1u);
  // A failed file is listed with its reason in brackets after the name, unlike the skipped ones.
  EXPECT_THAT(summary.Failed[0], HasSubstr("damaged.ac7 ("));
  ASSERT_EQ(ui_.messages.size(), 1u) << "no question before the summary";
  const MessageRequest& last = ui_.messages.back();
  EXPECT_EQ(last.heading, "Code names");
  EXPECT_THAT(last.text, HasSubstr("Files processed: 1"));
  EXPECT_THAT(last.text, HasSubstr("Skipped, locked: locked.ac7"));
  EXPECT_THAT(last.text, HasSubstr("Skipped, version 4 or older: old.ac7"));
  EXPECT_THAT(last.text, HasSubstr("Failed: damaged.ac7"));
  const std::vector<TSecurityRec> coded = Securities("coded.ac7");
  ASSERT_EQ(coded.size(), 3u);
  // "Newco" is found in the list by name and receives NEWC. "Shell" keeps its name, although the
  // list knows its code under "Shell Transport"; the EditNames test shows that rename.
  EXPECT_EQ(coded[2].Name, "Newco");
  EXPECT_EQ(coded[2].Code, "NEWC");
  EXPECT_EQ(coded[0].Name, "Shell") << "adding codes renames nothing";
  EXPECT_EQ(test::ReadBytes(Folder() / "locked.ac7"), locked);
  EXPECT_TRUE(dialog.isVisible()) << "the dialog stays for another run";
}

TEST_F(AddCodesDlgTest, EditingNamesOfOneFileRenamesByCode) {
  TAddCodesDlg dialog(TAddCodesMode::EditNames, nullptr);
  Show(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Edit names to match codes");
  EXPECT_EQ(dialog.RunButton()->text(), "Edit names");
  EXPECT_THAT(dialog.NoteLabel()->text().toStdString(), HasSubstr("the long name is edited"));
  dialog.FileBox()->setCurrentIndex(0);
  // Qt sends activated only for a user's choice, not for setCurrentIndex, so the signal is raised
  // by hand. It is what makes the dialog take the file as its target and clear the box for all
  // files.
  emit dialog.FileBox()->activated(0);
  EXPECT_FALSE(dialog.AllFilesBox()->isChecked());
  EXPECT_EQ(dialog.Model().Target(), "coded.ac7");

  dialog.RunButton()->click();

  EXPECT_EQ(dialog.Summary().Processed, 1);
  EXPECT_TRUE(dialog.Summary().Locked.empty()) << "only the chosen file";
  // The match goes by code here, so the name "Shell" becomes the list's "Shell Transport".
  EXPECT_EQ(Securities("coded.ac7")[0].Name, "Shell Transport");
  EXPECT_EQ(Current(fkPortfolio).Name, "coded");
}

TEST_F(AddCodesDlgTest, AMissingSourceOrFileKeepsTheRunBackWithIncompleteInformation) {
  // Source 0 stands for no source chosen, which the box shows as -1.
  MasterFiles.CurrentSource = 0;
  TAddCodesDlg dialog(TAddCodesMode::AddCodes, nullptr);
  Show(dialog);
  EXPECT_EQ(dialog.SourceBox()->currentIndex(), -1);
  dialog.RunButton()->click();
  // The refused run puts focus on the answer that is missing: first the source, later the file.
  EXPECT_EQ(dialog.focusWidget(), dialog.SourceBox());

  dialog.SourceBox()->setCurrentIndex(1);
  emit dialog.SourceBox()->activated(1);
  EXPECT_EQ(MasterFiles.CurrentSource, 2);
  // The box starts checked, so this click clears it and leaves no file as the target.
  dialog.AllFilesBox()->click();
  EXPECT_EQ(dialog.Model().Target(), "");
  dialog.RunButton()->click();
  EXPECT_EQ(dialog.focusWidget(), dialog.FileBox());

  ASSERT_EQ(ui_.messages.size(), 2u);
  for (const MessageRequest& message : ui_.messages)
    EXPECT_EQ(message.heading, "Incomplete Information");
  // Neither refused run may have touched a file, so the copy still equals its fixture.
  EXPECT_EQ(test::ReadBytes(Folder() / "coded.ac7"),
            test::ReadBytes(test::FixturePath("download/add-codes/coded.ac7")));
}

TEST_F(AddCodesDlgTest, CancelInTheProgressWindowConfirmedStopsAfterTheFileWithoutASummary) {
  TAddCodesDlg dialog(TAddCodesMode::AddCodes, nullptr);
  Show(dialog);
  // Pressed once the run lets events run after its first file.
  QTimer::singleShot(0, &dialog, [&dialog] {
    // This runs inside the click on the run button further down, as the run is still busy when it
    // lets events through. The window is looked up by object name because the dialog makes it for
    // the run.
    auto* gauge = dialog.findChild<TAddCodesGauge*>("AddCodesGauge");
    ASSERT_NE(gauge, nullptr);
    EXPECT_TRUE(gauge->isVisible());
    EXPECT_EQ(gauge->windowTitle(), "Adding codes...");
    EXPECT_EQ(gauge->FileText(), "coded.ac7");
    gauge->CancelButton()->click();
  });
  // Queued before the run starts, since the question comes up while the click is still being
  // handled.
  ui_.QueueAnswer(mrYes);

  dialog.RunButton()->click();

  EXPECT_TRUE(dialog.Summary().Cancelled);
  // The file in hand is completed before the run stops, so it counts as processed and keeps its
  // new code. The one message is the question itself; no summary follows.
  EXPECT_EQ(dialog.Summary().Processed, 1);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Cancel Adding Code Names");
  EXPECT_EQ(Securities("coded.ac7")[2].Code, "NEWC");
}

TEST_F(AddCodesDlgTest, CompaniesFilesAreListedFromTheirFolderWithTheLoadedOneChosen) {
  // One byte is enough, as the files are only listed here and no run reads them.
  test::WriteBytes(fs::path(DataPaths[fkCompanies]) / "alpha.pr7", "x");
  test::WriteBytes(fs::path(DataPaths[fkCompanies]) / "beta.pr7", "x");
  TCurrentFile loaded;
  loaded.Path = (fs::path(DataPaths[fkCompanies]) / "beta.pr7").string();
  loaded.Name = "beta";
  loaded.Loaded = true;
  // Has to precede the choice of Companies below, which picks the loaded file when all files are
  // not wanted.
  MakeCurrent(fkCompanies, loaded);
  TAddCodesDlg dialog(TAddCodesMode::AddCodes, nullptr);
  Show(dialog);
  dialog.AllFilesBox()->click();
  dialog.KindButton(fkCompanies)->click();
  EXPECT_THAT(Items(dialog.FileBox()), ElementsAre("alpha.pr7", "beta.pr7"));
  EXPECT_EQ(dialog.FileBox()->currentIndex(), 1);
  EXPECT_EQ(dialog.Model().Target(), "beta.pr7");
  // Checking the box again drops the chosen file: the list shows none, and the target becomes the
  // "All Entries" text.
  dialog.AllFilesBox()->click();
  EXPECT_EQ(dialog.FileBox()->currentIndex(), -1);
  EXPECT_EQ(dialog.Model().Target(), "All Entries");
  // The fixture forgets just the current Portfolio file, so this one is dropped here.
  ForgetCurrent(fkCompanies);
}

}  // namespace
}  // namespace tw
