#pragma once
// "Checking...": the progress window of a loop over files, with the file
// being read, a bar, the percentage and Cancel; a "Name:" line counts the
// items within the file once the loop gives that count. It shows itself
// when the loop sets its maximum; Cancel is seen by the loop at its next
// check.
#include "base/ui/PlacedDialog.h"
#include "controls/CheckProgress.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace tw {

class TCheckGauge : public TPlacedDialog, public TCheckProgress {
  Q_OBJECT
 public:
  // Centred over owner when shown. caption and lead (the words before the
  // file's text) are "Checking..." and "Checking:" unless given.
  explicit TCheckGauge(QWidget* owner, const QString& caption = {}, const QString& lead = {});

  void SetMaximum(int steps) override;
  void SetFileName(const std::string& text) override;
  void SetItemText(const std::string& text) override;
  void StepProgress() override;
  void SetProgress(int position) override;
  bool Cancelled() override;

  QPushButton* CancelButton() const { return cancel_; }
  QString PercentText() const;
  QString FileNameText() const;
  // Empty while the line is hidden.
  QString ItemText() const;

 private:
  QLabel* file_;
  QLabel* itemLead_;
  QLabel* item_;
  QProgressBar* bar_;
  QLabel* percent_;
  QPushButton* cancel_;
  int maximum_ = 1;
  int position_ = 0;
  bool cancelled_ = false;
};

}  // namespace tw
