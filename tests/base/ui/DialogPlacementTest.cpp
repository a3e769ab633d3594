/*
 * Checks that a dialog is centred over the main window and pulled back when it lies outside the
 * screen's available area.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "base/ui/DialogPlacement.h"

namespace tw {
namespace {

TEST(DialogPlacement, ADialogIsCentredOverTheMainWindowAndKeptOnItsScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget main;
  main.setGeometry(area.left() + 100, area.top() + 100, 400, 300);
  QWidget dialog;
  dialog.resize(200, 100);
  CentreOnMainForm(&main, &dialog);
  // Half the spare room is added to the main window's corner: 100 + (400 - 200) / 2 across and 100
  // + (300 - 100) / 2 down.
  EXPECT_EQ(dialog.pos(), QPoint(area.left() + 200, area.top() + 200));

  dialog.move(area.right(), area.top() - 50);
  KeepOnScreen(&dialog);
  // A margin of 8 pixels is kept to the edges.
  EXPECT_EQ(dialog.pos(), QPoint(area.left() + area.width() - 200 - 8, area.top() + 8));
}

}  // namespace
}  // namespace tw
