#include <gtest/gtest.h>

#include <QMdiArea>

#include "shell/ui/MainWindow.h"

namespace tw {
namespace {

TEST(MainWindow, OpensTitledWithAnEmptyDocumentArea) {
  MainWindow window;
  window.show();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Tradewarden 6"));
  ASSERT_NE(window.mdiArea(), nullptr);
  EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
}

}  // namespace
}  // namespace tw
