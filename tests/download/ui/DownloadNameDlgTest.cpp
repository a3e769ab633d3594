// The download name dialog over its model: what the boxes show in a mode,
// the user's choices reaching the model, OK closing only once the model
// agrees, and the dialog inside the screen however a file chosen grows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include "download/ui/DownloadNameDlg.h"
#include "settings/SettingsTestEnv.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

class DownloadNameDlgTest : public ::testing::Test {
 protected:
  DownloadNameDlgTest() {
    TMasterFile& s = sources.Sources[1];
    sources.Count = 1;
    s.Path = folder.string();
    s.DateStyle = 3;
    s.PriceFile = {"", "csv", 1, 1, 1, 2, 2};
    s.NameFile = {"namelist", "csv", 1, 1, 1, 2, 2};
    fs::create_directories(folder);
    test::WriteBytes(folder / "15032013.csv", "UNIV,120\r\n");
    test::WriteBytes(folder / "18032013.csv", "UNIV,121\r\n");
    test::WriteBytes(folder / "namelist.csv", "UNIV,Universal plc\r\nBARC,Barclays plc\r\n");
    model.DialogSource = 1;
  }

  test::SettingsEnv env;
  fs::path folder = env.documents.path() / "feed";
  TMasterFiles sources;
  TDownloadNameModel model{sources};
};

TEST_F(DownloadNameDlgTest, UpdateListOffersTheDatedFilesAndTheDateButtonsChoose) {
  model.Mode = nmUpdateList;
  model.ReferenceName = "15032013";
  model.Prepare();
  TDownloadNameDlg dialog(model, nullptr);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Update download list");
  ASSERT_EQ(dialog.FileBox()->count(), 2);
  EXPECT_EQ(dialog.FileBox()->currentText(), "18032013.csv");
  EXPECT_TRUE(dialog.DateButton(false)->isChecked());
  EXPECT_TRUE(dialog.DateButton(true)->isVisible());
  EXPECT_FALSE(dialog.CodeBox()->isVisible()) << "no details to update a list";
  dialog.FileBox()->setCurrentIndex(1);
  emit dialog.FileBox()->activated(1);
  EXPECT_FALSE(dialog.DateButton(false)->isChecked());
  dialog.DateButton(true)->click();
  EXPECT_EQ(dialog.FileBox()->currentText(), "18032013.csv");
  dialog.OkButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(model.FileName(), "18032013.csv");
}

TEST_F(DownloadNameDlgTest, AddingTakesTheCodeChosenAndRefusesOkWithoutAFile) {
  model.Mode = nmAdd;
  model.Prepare();
  TDownloadNameDlg dialog(model, nullptr);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  EXPECT_EQ(dialog.FileBox()->currentText(), "namelist.csv");
  EXPECT_TRUE(dialog.AllNamesBox()->isChecked());
  EXPECT_EQ(dialog.CodeBox()->count(), 2);
  dialog.CodeBox()->setCurrentIndex(1);
  emit dialog.CodeBox()->activated(1);
  EXPECT_FALSE(dialog.AllNamesBox()->isChecked());
  EXPECT_EQ(dialog.NameBox()->text(), "Universal plc");

  dialog.FileBox()->setCurrentIndex(-1);
  emit dialog.FileBox()->activated(-1);
  dialog.OkButton()->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.focusWidget(), dialog.FileBox());
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Incomplete Information");

  dialog.FileBox()->setCurrentIndex(2);
  emit dialog.FileBox()->activated(2);
  dialog.CodeBox()->setCurrentIndex(0);
  emit dialog.CodeBox()->activated(0);
  dialog.OkButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(model.EntryBuffer.Code, "BARC");
  EXPECT_EQ(model.EntryBuffer.Name, "Barclays plc");
}

// Add entry, modal over a maximised window as the list's Add opens it: the
// file chosen shows the details, and the dialog stays inside the screen's
// available area as it opens and as it grows.
TEST_F(DownloadNameDlgTest, AddEntryStaysInsideTheScreenAsTheFileChosenGrowsIt) {
  model.Mode = nmAdd;
  model.Prepare();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget owner;
  owner.setGeometry(area);
  owner.show();
  std::vector<QRect> seen;  // opened, without a file, with a file chosen
  QTimer::singleShot(0, [&seen] {
    auto* dialog = qobject_cast<TDownloadNameDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen.push_back(dialog->frameGeometry());
    for (const int file : {-1, 2}) {
      dialog->FileBox()->setCurrentIndex(file);
      emit dialog->FileBox()->activated(file);
      // The parts shown or hidden, then the layout's new size.
      for (int pass = 0; pass < 5 && dialog->size() != dialog->sizeHint(); ++pass)
        QApplication::processEvents();
      seen.push_back(dialog->frameGeometry());
    }
    dialog->reject();
  });
  EXPECT_FALSE(TDownloadNameDlg::ShowModal(model, &owner));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_LT(seen[1].height(), seen[2].height()) << "a file chosen shows its details";
  for (const QRect& frame : seen)
    EXPECT_TRUE(area.contains(frame))
        << "the dialog lies at " << frame.left() << "-" << frame.right() << " by " << frame.top()
        << "-" << frame.bottom() << " in " << area.right() << " by " << area.bottom();
}

}  // namespace
}  // namespace tw
