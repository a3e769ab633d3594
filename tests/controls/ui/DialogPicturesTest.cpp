// Renders each common dialog to a PNG file for a look by eye (see
// PictureFolder.h): New File, Open File with its list of matching names
// open, Rename, Description, the next-file chooser, the download question
// and the printing box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "controls/ui/FileChooseList.h"
#include "controls/ui/NewOpenFileDlg.h"
#include "controls/ui/NextPrevFileDlg.h"
#include "controls/ui/PrintingDlg.h"
#include "services/ui/ConfirmDownloadDlg.h"
#include "services/ui/FileDescriptionDlg.h"
#include "services/ui/NewFileDlg.h"
#include "services/ui/RenameFileDlg.h"
#include "support/ProgramState.h"
#include "tests/controls/ui/PictureFolder.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// A data folder of Portfolio files, one of them current.
class DialogPicturesTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Smith", "Portfolio", "Pension", "Potter", "Pound", "Prices"})
      test::WriteBytes(folder / (std::string(name) + ".ac7"),
                       std::string("AC7\r\nC\r\n") + name + " holdings\r\nFALSE\r\n\r\n\r\n");
    DataPaths[fkPortfolio] = folder.path().string();
    TCurrentFile smith;
    smith.Path = (folder / "Smith.ac7").string();
    smith.Name = "Smith";
    smith.Description = "Family shares";
    MakeCurrent(fkPortfolio, smith);
  }
  test::ProgramStateGuard state_;

  void Save(QWidget& dialog, const char* name) {
    QApplication::processEvents();
    pictures.Save(dialog.grab().toImage(), name);
  }

  test::TempDir folder;
  test::PictureFolder pictures;
  ScriptedUiPort port;
};

TEST_F(DialogPicturesTest, NewRenameAndDescription) {
  TNewFileDlg newFile;
  newFile.FileKind = fkPortfolio;
  newFile.open();
  QTest::keyClicks(newFile.NameEdit(), "Portfolio 2013");  // with the length warning
  Save(newFile, "dialog-new-file.png");
  newFile.reject();

  TRenameFileDlg rename;
  rename.Setup(fkPortfolio);
  rename.open();
  Save(rename, "dialog-rename.png");
  rename.reject();

  TFileDescriptionDlg description;
  description.Setup(fkPortfolio);
  description.open();
  Save(description, "dialog-description.png");
  description.reject();
}

// The list of names is a window of its own: the picture puts it where it
// shows, over the dialog.
TEST_F(DialogPicturesTest, OpenFileWithItsNameListOpen) {
  for (int i = 1; i <= 10; ++i)  // more names than the dialog has room for
    test::WriteBytes(folder / ("Pot" + std::to_string(100 + i) + ".ac7"), "");
  TNewOpenFileDlg dialog;
  dialog.KindCaption = "Portfolio File";
  dialog.Filter = "Portfolio file  (*.ac7)|*.ac7|Any file (*.*)|*.*";
  dialog.FileKind = fkPortfolio;
  dialog.Folder = folder.path().string();
  dialog.KindExtension = "ac7";
  dialog.open();
  while (!dialog.FillDescriptions()) {
  }
  dialog.NameEdit()->clear();
  QTest::keyClicks(dialog.NameEdit(), "Po");
  TFileChooseList* list = dialog.DropDown();
  ASSERT_TRUE(list->isVisible());
  QApplication::processEvents();

  const QRect dialogArea = dialog.geometry();
  const QRect listArea = list->geometry();
  const QRect both = dialogArea | listArea;
  QImage picture(both.size(), QImage::Format_RGB32);
  picture.fill(Qt::darkGray);
  QPainter painter(&picture);
  painter.drawPixmap(dialogArea.topLeft() - both.topLeft(), dialog.grab());
  painter.drawPixmap(listArea.topLeft() - both.topLeft(), list->grab());
  painter.end();
  pictures.Save(picture, "dialog-open-file-names.png");
  dialog.reject();
}

TEST_F(DialogPicturesTest, NextFileDownloadQuestionAndPrinting) {
  TNextPrevFileDlg next;
  next.SetFileKind(fkPortfolio);
  next.Folder = folder.path().string();
  next.CurrentFileName = "Smith.ac7";
  next.ChosenFileName = "Pension.ac7";
  next.open();
  Save(next, "dialog-next-file.png");
  next.reject();

  TConfirmDownloadDlg download;
  download.Title = "Download Prices";
  download.Body =
      "Prices will be downloaded from the data source.\r\rDo you want to update "
      "prices now?";
  download.AskAgainHint = "Do not ask on start-up";
  download.open();
  Save(download, "dialog-download-question.png");
  download.reject();

  TPrintingDlg printing;
  printing.SetPrinterName(QStringLiteral("Office laser"));
  printing.SetShowPage(true);
  printing.SetCopyTotal(2);
  printing.SetCopyNumber(1);
  printing.SetPageTotal(5);
  printing.SetPageNumber(3);
  printing.Show();
  Save(printing, "dialog-printing.png");
  printing.Hide();
}

}  // namespace
}  // namespace tw
