/*
 * Builds the bar as one exclusive button group and reads the answer from the group's checked id,
 * so no separate field has to be kept in step with the buttons. Choose runs the dialog and
 * translates the checked button into the caller's number.
 */
#include "download/ui/MergeFilesDlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/UiPort.h"

namespace tw {

namespace {

constexpr int kHelpContext = 3441;
constexpr int kAll = -1;
constexpr int kDigits = 0;
constexpr int kLettersInRow = 13;

// The button ids of the group are the choices shifted by one, so that
// "All" is 0.
int IdOf(int choice) { return choice + 1; }

}  // namespace

TMergeFilesDlg::TMergeFilesDlg(QWidget* owner) : TOkCancelDialog(owner) {
  setObjectName("MergeFilesDlg");
  setWindowTitle("Merge Files");
  HelpContext = kHelpContext;
  Body()->addWidget(BuildLetterBar());
  auto* note = new QGroupBox(" Merge files ");
  auto* text = new QLabel(
      "Merging moves the names of a letter's series of Companies files into as few "
      "files as will hold them, numbered from 01 again. Choose the letter whose files "
      "to merge, \"0-9\" for the names that do not begin with a letter, or \"All\" "
      "for every series.");
  text->setWordWrap(true);
  (new QVBoxLayout(note))->addWidget(text);
  note->setEnabled(false);
  Body()->addWidget(note);
  CentreWhenShown();
}

// On anything but OK the caller's choice keeps the value it had.
bool TMergeFilesDlg::Choose(QWidget* owner, int& choice) {
  TMergeFilesDlg dialog(owner);
  if (dialog.exec() != mrOk) return false;
  choice = dialog.LetterChoice();
  return true;
}

QWidget* TMergeFilesDlg::BuildLetterBar() {
  auto* bar = new QWidget;
  auto* grid = new QGridLayout(bar);
  grid->setSpacing(1);
  letters_ = new QButtonGroup(this);
  letters_->setExclusive(true);
  const auto add = [this, grid](int choice, const QString& text, const QString& hint, int row,
                                int column) {
    auto* button = new QToolButton;
    button->setText(text);
    button->setToolTip(hint);
    button->setCheckable(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // QButtonGroup uses -1 for "no button" and, when adding, for "pick an id yourself", so "All"
    // cannot be registered under its own choice of -1; IdOf makes it 0.
    letters_->addButton(button, IdOf(choice));
    grid->addWidget(button, row, column);
  };
  add(kAll, "All", "Show all items in list", 0, 0);
  add(kDigits, "0-9", "Show items in list not beginning with A-Z", 1, 0);
  // Column 0 holds "All" and "0-9", so the letters start at column 1. "M" is 13: row 12 / 13 = 0,
  // column 1 + 12 = 13. "N" is 14: row 13 / 13 = 1, column 1 + 0 = 1.
  for (int letter = 1; letter <= 26; ++letter) {
    const QString text(QChar('A' + letter - 1));
    add(letter, text, "Merges names in the series of files for the letter " + text,
        (letter - 1) / kLettersInRow, 1 + (letter - 1) % kLettersInRow);
  }
  // An exclusive group keeps one button checked once one has been, so this first tick is what
  // guarantees LetterChoice a real id.
  LetterButton(kAll)->setChecked(true);
  return bar;
}

// Undoes the shift of IdOf: id 0 gives -1 for "All", id 27 gives 26 for "Z".
int TMergeFilesDlg::LetterChoice() const { return letters_->checkedId() - 1; }

QAbstractButton* TMergeFilesDlg::LetterButton(int choice) const {
  return letters_->button(IdOf(choice));
}

void TMergeFilesDlg::OkClicked() { done(mrOk); }

}  // namespace tw
