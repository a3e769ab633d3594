#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include "core/ui/QtUiPort.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

TEST(QtFileQuestion, SaveAsOffersTheNameAndAddsTheKindsExtension) {
  test::TempDir dir;
  FileNameRequest request;
  request.question = FileQuestion::SaveAs;
  request.title = "Save Portfolio File As";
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
    dialog->selectFile(QString::fromStdString((dir / "Jones").string()));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  QtUiPort port;
  FileNameAnswer answer;
  ASSERT_TRUE(port.AskFileName(request, answer));
  EXPECT_EQ(title, QStringLiteral("Save Portfolio File As"));
  EXPECT_EQ(offered, QString::fromStdString((dir / "Smith.ac7").string()));
  EXPECT_EQ(answer.name, (dir / "Jones.ac7").string());
}

}  // namespace
}  // namespace tw
