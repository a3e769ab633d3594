#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "base/UiPort.h"
#include "data/ui/TW2AssocFileDlg.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

class TW2AssocFileDlgTest : public testing::Test {
 protected:
  TW2AssocFileDlgTest() {
    DataPaths[fkBank] = dir_.path().string();
    for (const char* name : {"Bank0001", "savings"})
      test::WriteBytes(dir_ / (std::string(name) + "." + std::string(FileExtension(fkBank))), "");
    dlg_.Proposal = {"Bank0002", "Current account"};
  }

  void TypeName(const QString& keys) {
    dlg_.NameEdit()->clear();
    QTest::keyClicks(dlg_.NameEdit(), keys);
  }

  test::ProgramStateGuard state_;
  test::TempDir dir_;
  ScriptedUiPort port_;
  TTW2AssocFileDlg dlg_;
};

TEST_F(TW2AssocFileDlgTest, OffersTheProposalBesideTheExistingBankFiles) {
  dlg_.show();
  EXPECT_EQ(dlg_.windowTitle(), "Create Separate Bank File");
  EXPECT_EQ(dlg_.NameEdit()->text(), "Bank0002");
  EXPECT_EQ(dlg_.DescEdit()->text(), "Current account");
  EXPECT_EQ(dlg_.ExtensionLabel()->text(), "[." + QString::fromLatin1(FileExtension(fkBank)) + "]");
  ASSERT_EQ(dlg_.FileListBox()->count(), 2);
  EXPECT_TRUE(dlg_.NameValid());

  const QImage shot = dlg_.grab().toImage();
  EXPECT_FALSE(shot.isNull());
  shot.save(QStringLiteral("/tmp/TW2AssocFileDlg.png"));

  dlg_.OkButton()->click();
  EXPECT_EQ(dlg_.result(), mrOk);
  EXPECT_EQ(dlg_.Chosen().Name, "Bank0002");
  EXPECT_EQ(dlg_.Chosen().Description, "Current account");
  EXPECT_EQ(dlg_.FileListBox()->count(), 0) << "emptied when hidden";
}

TEST_F(TW2AssocFileDlgTest, TypedNamesAreSmallLettersWithoutRefusedCharacters) {
  dlg_.show();
  const std::pair<QString, QString> cases[] = {
      {"My Bank", "mybank"},
      {"ACC:1/2.old", "acc12old"},
      {"a\"*?+=;[]<>,\\|b", "ab"},
  };
  for (const auto& [typed, kept] : cases) {
    TypeName(typed);
    EXPECT_EQ(dlg_.NameEdit()->text(), kept) << typed.toStdString();
  }
}

TEST_F(TW2AssocFileDlgTest, NameOfAnExistingFileIsRefused) {
  dlg_.show();
  TypeName("savings");
  QTest::keyClick(dlg_.NameEdit(), Qt::Key_Return);
  ASSERT_EQ(port_.messages.size(), 1u);
  EXPECT_EQ(port_.messages[0].heading, "Duplicate Name");
  EXPECT_EQ(dlg_.NameEdit()->text(), "Bank0002") << "back to the proposal";
  EXPECT_FALSE(dlg_.NameValid());

  TypeName("");
  dlg_.OkButton()->click();
  EXPECT_TRUE(dlg_.isVisible()) << "an empty name keeps the dialog open";

  TypeName("Main");
  dlg_.DescEdit()->setText("Main account");
  dlg_.OkButton()->click();
  EXPECT_EQ(dlg_.result(), mrOk);
  EXPECT_EQ(dlg_.Chosen().Name, "main");
  EXPECT_EQ(dlg_.Chosen().Description, "Main account");
}

}  // namespace
}  // namespace tw
