#pragma once
// "Merging files...": the merge's progress over the letters, the files of
// a letter and the names of a file, each with its bar, and the Cancel that
// the merge polls (download/MergeGauge.h).
#include "base/ui/PlacedDialog.h"
#include "download/MergeGauge.h"

class QLabel;
class QPushButton;

namespace tw {

class TPercentBar;

class TMergeGaugeDlg : public TPlacedDialog, public TMergeGauge {
  Q_OBJECT
 public:
  // The controller's entry: made for one merge, shown before the merge
  // starts and handed to TSeriesMerger; each show starts the bars at 0.
  explicit TMergeGaugeDlg(QWidget* owner);

  void SetLetter(char upperCaseLetter, int percent) override;
  void SetFile(const std::string& fileName, int percent) override;
  void SetName(const std::string& name, int percent) override;
  // Lets pending events run, so the window repaints and Cancel works.
  bool CancelPressed() override;
  void Resume() override;

  QPushButton* CancelButton() const { return cancel_; }
  // 0 letter, 1 file, 2 name.
  QString LineText(int line) const;
  const TPercentBar* Bar(int line) const { return bars_[line]; }

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SetLine(int line, const QString& text, int percent);

  QLabel* texts_[3];
  TPercentBar* bars_[3];
  QPushButton* cancel_;
  bool cancelled_ = false;
};

}  // namespace tw
