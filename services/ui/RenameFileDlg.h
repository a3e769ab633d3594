#pragma once
// "Rename File": gives the current file of a kind a new name where it
// lies. Setup(kind), then exec(); on mrOk the file carries the new name on
// disc and the current-file record follows it. A failed rename keeps the dialog open.
#include <string>

#include "base/ui/OkCancelDialog.h"

class QLabel;
class QLineEdit;

namespace tw {

class TRenameFileDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  explicit TRenameFileDlg(QWidget* parent = nullptr);

  void Setup(int kind);

  int FileKind = 1;
  std::string NewName;
  std::string OldPath;
  std::string NewPath;
  bool NameGiven = false;

  QLineEdit* NameEdit() const { return nameEdit_; }

 protected:
  void OkClicked() override;

 private:
  void NameEditLeft();

  QLabel* currentName_;
  QLineEdit* nameEdit_;
  QLabel* currentExtension_;
  QLabel* newExtension_;
};

}  // namespace tw
