#pragma once
// "File description": edits the description of the current file of a
// kind. Setup(kind), then exec(): mrOk when the description changed (the
// kind's current-file record holds it), mrCancel otherwise, OK included.
#include <string>

#include "base/ui/OkCancelDialog.h"

class QLabel;
class QLineEdit;

namespace tw {

class TFileDescriptionDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  explicit TFileDescriptionDlg(QWidget* parent = nullptr);

  void Setup(int kind);

  int FileKind = 1;
  std::string OldDescription;

  QLineEdit* DescriptionEdit() const { return descriptionEdit_; }

 protected:
  void OkClicked() override;

 private:
  void DescriptionEditLeft();

  QLabel* fileName_;
  QLineEdit* descriptionEdit_;
};

}  // namespace tw
