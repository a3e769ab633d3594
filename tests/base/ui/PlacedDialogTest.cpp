// Placing a dialog by the size it opens with: a dialog whose showEvent
// shows or hides a part of itself is still centred over its owner's
// window once it is on the screen. A dialog that grows while the user
// works in it, or places itself, stays on the screen with its buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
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

// The transaction dialog's shape: its fields for the chosen kind show only
// once the user picks it, the size fixed by the layout. On a 1024x768
// screen it opens 246 pixels high over the main window and grows to 538:
// here the same shares of whatever screen the tests run on.
class TGrowingDialog : public TPlacedDialog {
 public:
  TGrowingDialog(QWidget* owner, int opensAt, int growsTo, QPoint placeAt)
      : TPlacedDialog(owner), placeAt_(placeAt) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* fields = new QLabel(QStringLiteral("Type"));
    fields->setFixedSize(500, opensAt);
    layout->addWidget(fields);
    kindFields_ = new QLabel(QStringLiteral("Details for the kind"));
    kindFields_->setFixedSize(500, growsTo - opensAt);
    kindFields_->hide();
    layout->addWidget(kindFields_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
  }
  void PickKind() { kindFields_->show(); }

 protected:
  // A place of its own (a null point: centred over the owner).
  void Place() override {
    if (placeAt_.isNull())
      TPlacedDialog::Place();
    else
      move(placeAt_);
  }

 private:
  QLabel* kindFields_;
  QPoint placeAt_;
};

TEST(PlacedDialog, ADialogStaysInsideTheScreensAvailableAreaWhenItGrowsOrPlacesItself) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget main;  // maximised
  main.setGeometry(area);
  main.show();
  const int opensAt = area.height() * 246 / 768;
  const int growsTo = area.height() * 538 / 768;
  const struct {
    const char* what;
    QPoint placeAt;
    bool picksKind;
  } cases[] = {
      {"centred, then grown by the kind picked", QPoint(), true},
      {"placed by its own rule below the screen", area.bottomLeft() - QPoint(0, 40), false},
      {"placed by its own rule left of the screen", area.topLeft() - QPoint(300, -10), false},
  };
  for (const auto& c : cases) {
    TGrowingDialog dialog(&main, opensAt, growsTo, c.placeAt);
    dialog.show();
    QApplication::processEvents();
    if (c.picksKind) {
      dialog.PickKind();
      QApplication::processEvents();
      ASSERT_EQ(dialog.height(), growsTo) << c.what;
    }
    EXPECT_TRUE(area.contains(dialog.frameGeometry()))
        << c.what << ": the dialog lies at " << dialog.frameGeometry().top() << " to "
        << dialog.frameGeometry().bottom() << " of " << area.bottom();
  }
}

}  // namespace
}  // namespace tw
