/*
 * Checks that the focus is given only to a widget that can take it, and that the result tells
 * whether it was.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "base/ui/FocusIfPossible.h"

namespace tw {
namespace {

TEST(FocusIfPossible, OnlyWidgetsThatCanTakeTheFocus) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* edit = new QLineEdit;
  auto* disabled = new QLineEdit;
  auto* hidden = new QLineEdit;
  auto* label = new QLabel("text");
  for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(disabled),
                     static_cast<QWidget*>(hidden), static_cast<QWidget*>(label)}) {
    layout->addWidget(w);
  }
  disabled->setEnabled(false);
  // Child widgets become visible only with their window, so without this even the plain edit would
  // count as hidden.
  window.show();
  hidden->hide();

  EXPECT_TRUE(FocusIfPossible(edit));
  EXPECT_FALSE(FocusIfPossible(disabled));
  EXPECT_FALSE(FocusIfPossible(hidden));
  // A QLabel is visible and enabled here, but its default focus policy is to take none.
  EXPECT_FALSE(FocusIfPossible(label));
  EXPECT_FALSE(FocusIfPossible(nullptr));
}

}  // namespace
}  // namespace tw
