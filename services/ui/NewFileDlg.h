#pragma once
// "New File": the name (up to 8 characters, no extension) and description
// of a new file of a kind. The caller sets FileKind and HelpContext, runs
// exec() and on mrOk reads NewFileName and FileDescription.
#include <array>
#include <string>

#include "base/ui/OkCancelDialog.h"

class QLabel;
class QLineEdit;

namespace tw {

class TNewFileDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  explicit TNewFileDlg(QWidget* parent = nullptr);

  int FileKind = 1;
  std::string NewFileName;
  std::string FileDescription;
  bool NameGiven = false;

  QLineEdit* NameEdit() const { return nameEdit_; }
  QLineEdit* DescriptionEdit() const { return descriptionEdit_; }
  QLabel* LengthWarning() const { return lengthWarning_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void OkClicked() override;

 private:
  QWidget* BuildDetails();
  QWidget* BuildTextPanel();
  void NameEditLeft();
  std::string TypedName() const;

  QLineEdit* nameEdit_;
  QLineEdit* descriptionEdit_;
  QLabel* extensionLabel_;
  QLabel* lengthWarning_;
  std::array<QLabel*, 8> textLines_{};
  QWidget* bankGap_ = nullptr;
};

}  // namespace tw
