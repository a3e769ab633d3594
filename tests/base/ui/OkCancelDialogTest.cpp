// The shape the small dialogs share, as a user meets it offscreen: placed
// over the main window on each show with the focus where the dialog wants
// it, and Enter moving from field to field instead of pressing OK.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <array>

#include "base/ui/EnterKey.h"
#include "base/ui/OkCancelDialog.h"

namespace tw {
namespace {

// Three fields in a row, as the Specify dialogs build theirs.
class TThreeFields : public TOkCancelDialog {
 public:
  TThreeFields(QWidget* owner, bool centred) : TOkCancelDialog(owner) {
    for (QLineEdit*& field : Fields) {
      field = new QLineEdit;
      Body()->addWidget(field);
    }
    if (centred) CentreWhenShown(Fields[1]);
    EnterOrder({Fields[0], Fields[1], Fields[2]}, OkButton());
  }
  std::array<QLineEdit*, 3> Fields{};
  int Oks = 0;

 protected:
  void OkClicked() override { ++Oks; }
};

TEST(OkCancelDialog, EachShowCentresOverTheOwnersWindowInTheDialogFontOnlyWhenAsked) {
  QWidget main;
  main.setGeometry(100, 100, 800, 600);
  auto* owner = new QWidget(&main);  // a child: the window around it counts
  main.show();
  const QFont built(QStringLiteral("Courier"), 31);
  for (const bool centred : {true, false}) {
    TThreeFields dialog(owner, centred);
    dialog.setFont(built);
    dialog.move(5, 5);
    for (int show = 0; show < 2; ++show) {
      dialog.show();
      const QPoint offset = dialog.frameGeometry().center() - main.frameGeometry().center();
      if (centred) {
        EXPECT_LE(offset.manhattanLength(), 2) << "show " << show;
        EXPECT_EQ(dialog.font(), QFontDatabase::systemFont(QFontDatabase::GeneralFont));
        EXPECT_EQ(dialog.focusWidget(), dialog.Fields[1]);
      } else {
        EXPECT_EQ(dialog.pos(), QPoint(5, 5));
        EXPECT_EQ(dialog.font(), built);
      }
      dialog.hide();
      dialog.move(5, 5);
    }
  }
}

TEST(OkCancelDialog, EnterMovesFromFieldToFieldThenToOkWithoutPressingIt) {
  TThreeFields dialog(nullptr, false);
  dialog.show();
  const struct {
    int field;
    Qt::Key key;
    QWidget* next;
  } cases[] = {{0, Qt::Key_Return, dialog.Fields[1]},
               {1, Qt::Key_Enter, dialog.Fields[2]},
               {2, Qt::Key_Return, dialog.OkButton()}};
  for (const auto& c : cases) {
    dialog.Fields[c.field]->setFocus();
    QTest::keyClick(dialog.Fields[c.field], c.key);
    EXPECT_EQ(dialog.focusWidget(), c.next) << "field " << c.field;
  }
  EXPECT_EQ(dialog.Oks, 0);
  EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
}  // namespace tw
