// Placing a dialog by the size it opens with: a dialog whose showEvent
// shows or hides a part of itself is still centred over its owner's
// window once it is on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

#include "base/ui/PlacedDialog.h"

namespace tw {
namespace {

// A dialog with a tall part that each show hides or shows, as the item
// dialogs do with their warnings and optional fields by mode.
class TPartShownByMode : public TPlacedDialog {
 public:
  TPartShownByMode(QWidget* owner, QLayout::SizeConstraint constraint, bool partShown)
      : TPlacedDialog(owner), partShown_(partShown) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Fields")));
    part_ = new QLabel(QStringLiteral("A part\n\n\n\n\n\nas tall as a warning box"));
    part_->setMinimumHeight(160);
    part_->setVisible(!partShown);
    layout->addWidget(part_);
    layout->setSizeConstraint(constraint);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    TPlacedDialog::showEvent(event);
    part_->setVisible(partShown_);
  }

 private:
  QLabel* part_;
  bool partShown_;
};

TEST(PlacedDialog, EachShowCentresTheDialogByTheSizeItsShowEventLeft) {
  QWidget main;
  main.setGeometry(100, 100, 800, 600);
  auto* owner = new QWidget(&main);  // a child: the window around it counts
  main.show();
  const struct {
    const char* what;
    QLayout::SizeConstraint constraint;
    bool partShown;
  } cases[] = {
      {"a fixed-size dialog that hides a part", QLayout::SetFixedSize, false},
      {"a fixed-size dialog that shows a part", QLayout::SetFixedSize, true},
      {"a growing dialog that shows a part", QLayout::SetDefaultConstraint, true},
  };
  for (const auto& c : cases) {
    TPartShownByMode dialog(owner, c.constraint, c.partShown);
    for (int show = 0; show < 2; ++show) {
      dialog.move(5, 5);
      dialog.show();
      QApplication::processEvents();
      const QPoint offset = dialog.frameGeometry().center() - main.frameGeometry().center();
      EXPECT_LE(offset.manhattanLength(), 2) << c.what << ", show " << show;
      dialog.hide();
    }
  }
}

}  // namespace
}  // namespace tw
