/*
 * Answers modal questions of QtUiPort from inside their own event loop. The port's calls block
 * until the dialog closes, so each test first queues a zero timer that finds the active modal
 * dialog, reads what it offers, fills it in and accepts it. The checks on the answer follow once
 * the call returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "base/CurrentFile.h"
#include "base/Globals.h"
#include "services/EditFileDescription.h"
#include "services/ui/FileDescriptionDlg.h"
#include "services/ui/QtUiPort.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

TEST(QtFileQuestion, SaveAsOffersTheNameAndAddsTheKindsExtension) {
  test::TempDir dir;
  FileNameRequest request;
  request.question = FileQuestion::SaveAs;
  request.title = "Save Portfolio File As";
  // The filter alternates descriptions and patterns, separated by bars.
  request.filter = "Portfolio file  (*.ac7)|*.ac7|Any file  (*.*)|*.*";
  request.defaultExtension = "ac7";
  request.folder = dir.path().string();
  request.fileName = "Smith.ac7";

  QString offered, title;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    offered = dialog->selectedFiles().value(0);
    // Chosen without an extension, so the answer Jones.ac7 shows that the default one was added.
    dialog->selectFile(QString::fromStdString((dir / "Jones").string()));
    // Accept is protected in QFileDialog and is therefore invoked by name.
    QMetaObject::invokeMethod(dialog, "accept");
  });
  QtUiPort port;
  FileNameAnswer answer;
  ASSERT_TRUE(port.AskFileName(request, answer));
  EXPECT_EQ(title, QStringLiteral("Save Portfolio File As"));
  EXPECT_EQ(offered, QString::fromStdString((dir / "Smith.ac7").string()));
  EXPECT_EQ(answer.name, (dir / "Jones.ac7").string());
}

// The description dialog answers the model's File Description question;
// only a changed text counts.
TEST(QtFileQuestion, TheDescriptionDialogChangesTheDescriptionOnlyWhenTheTextChanged) {
  test::ProgramStateGuard state;
  TCurrentFile smith;
  smith.Name = "Smith";
  smith.Description = "Pension";
  MakeCurrent(fkPortfolio, smith);
  QtUiPort port;
  InstallUiPort(&port);
  // The first pass retypes the same text and must report no change; the second reports one. Both
  // find Pension in the edit, since the first pass left it in place.
  for (const char* typed : {"Pension", "Second pension"}) {
    QString shown;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TFileDescriptionDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      shown = dialog->DescriptionEdit()->text();
      dialog->DescriptionEdit()->clear();
      QTest::keyClicks(dialog->DescriptionEdit(), typed);
      dialog->OkButton()->click();
    });
    EXPECT_EQ(EditFileDescription(fkPortfolio), std::string(typed) != "Pension") << typed;
    EXPECT_EQ(shown, QStringLiteral("Pension"));
    EXPECT_EQ(Current(fkPortfolio).Description, typed);
  }
  // The port is a local object, so it is taken out before it goes out of scope.
  InstallUiPort(nullptr);
}

}  // namespace
}  // namespace tw
