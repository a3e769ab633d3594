#pragma once
// "Merge Files": which letter's series of Companies files to merge, from
// a bar of "All", "0-9" and "A" to "Z" of which exactly one is checked.
#include "base/ui/OkCancelDialog.h"

class QAbstractButton;
class QButtonGroup;

namespace tw {

class TMergeFilesDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  explicit TMergeFilesDlg(QWidget* owner);

  // The controller's entry: the dialog modal over the owner; true after
  // OK, with the letter chosen (as LetterChoice gives it).
  static bool Choose(QWidget* owner, int& choice);

  // -1 for "All", 0 for "0-9", 1..26 for "A".."Z" (TSeriesMerger's
  // choices).
  int LetterChoice() const;
  // The bar's button of that choice.
  QAbstractButton* LetterButton(int choice) const;

 protected:
  void OkClicked() override;

 private:
  QWidget* BuildLetterBar();

  QButtonGroup* letters_;
};

}  // namespace tw
