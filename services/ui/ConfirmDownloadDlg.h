#pragma once
// A Yes/No question with a "Don't ask again" box, asked at start-up before
// a price or names download. The caller sets the four fields, runs exec()
// (mrYes or mrNo; Esc is No) and reads AskAgain back.
#include <string>

#include "base/ui/PlacedDialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tw {

class TConfirmDownloadDlg : public TPlacedDialog {
  Q_OBJECT
 public:
  explicit TConfirmDownloadDlg(QWidget* parent = nullptr);

  std::string Title;
  // Paragraphs separated by carriage returns; each part is one line.
  std::string Body;
  // The box's hint.
  std::string AskAgainHint;
  // On entry whether to offer the box; on exit false when it was ticked.
  bool AskAgain = true;

  void done(int result) override;
  void reject() override;

  QCheckBox* AskAgainBox() const { return askAgainBox_; }
  QPushButton* YesButton() const { return yes_; }
  QPushButton* NoButton() const { return no_; }
  QLabel* Memo() const { return memo_; }
  // The body as the dialog shows it, one entry a line.
  QStringList BodyLines() const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QLabel* titleLabel_;
  QLabel* memo_;
  QCheckBox* askAgainBox_;
  QPushButton* yes_;
  QPushButton* no_;
};

}  // namespace tw
