#pragma once
// The progress window of an add-codes run: the file being processed, a
// bar over the files and Cancel, which the run polls after each file.
#include "base/ui/PlacedDialog.h"
#include "download/AddCodesRun.h"

class QLabel;
class QPushButton;

namespace tw {

class TPercentBar;

class TAddCodesGauge : public TPlacedDialog, public TAddCodesProgress {
  Q_OBJECT
 public:
  explicit TAddCodesGauge(QWidget* owner);

  void Show(const std::string& caption, int files) override;
  void Step(const std::string& fileName, int position) override;
  // Lets pending events run, so the window repaints and Cancel works.
  bool CancelPressed() override;
  void ClearCancel() override;
  void Hide() override;

  QPushButton* CancelButton() const { return cancel_; }
  QString FileText() const;
  const TPercentBar* Bar() const { return bar_; }

  // The window's close box is Cancel.
  void reject() override;

 private:
  QLabel* file_;
  TPercentBar* bar_;
  QPushButton* cancel_;
  int files_ = 0;
  bool cancelled_ = false;
};

}  // namespace tw
