// Keys that reach a combo box's list window after the list closed, as the
// desktop sends them until it hands the keyboard back to the dialog.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include "base/ui/KeysAfterPopup.h"

namespace tw {
namespace {

class KeysAfterPopupTest : public ::testing::Test {
 protected:
  KeysAfterPopupTest() {
    auto* layout = new QVBoxLayout(&dialog);
    combo = new QComboBox;
    combo->addItems({"Acme", "Bread", "Cloth"});
    edit = new QLineEdit;
    auto* ok = new QPushButton("OK");
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(combo);
    layout->addWidget(edit);
    layout->addWidget(ok);
    qApp->installEventFilter(&keys);
    dialog.show();
    dialog.activateWindow();
    combo->setFocus();
    QApplication::processEvents();
  }

  // Opens the list; the window the desktop sends its keys to.
  QWindow* OpenList() {
    combo->showPopup();
    QApplication::processEvents();
    return combo->view()->window()->windowHandle();
  }

  TKeysAfterPopup keys;
  QDialog dialog;
  QComboBox* combo;
  QLineEdit* edit;
};

TEST_F(KeysAfterPopupTest, KeysTypedAsTheListClosesReachTheFocusedControl) {
  QWindow* list = OpenList();
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  ASSERT_FALSE(list->isVisible());
  QTest::keyClick(list, Qt::Key_Tab);
  for (const QChar c : QStringLiteral("15Oct25")) QTest::keyClick(list, c.toLatin1());
  EXPECT_EQ(combo->currentText(), "Bread");
  EXPECT_EQ(QApplication::focusWidget(), edit);
  EXPECT_EQ(edit->text(), "15Oct25");
  // The Enter that chose from the list pressed no OK.
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(KeysAfterPopupTest, AnOpenListKeepsItsKeys) {
  QWindow* list = OpenList();
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(combo->view()->currentIndex().row(), 2);
  EXPECT_EQ(edit->text(), "");
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(combo->currentText(), "Cloth");
}

}  // namespace
}  // namespace tw
