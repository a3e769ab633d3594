#pragma once
// "Select next file": picks another data file of the same kind from a
// folder, the current file left out. The caller sets the kind (SetFileKind),
// the direction (SetNext), the current and preselected names and the
// folder, runs exec() and on mrOk reads ChosenFileName.
#include <string>

#include "base/ui/PlacedDialog.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tw {

class TNextPrevFileDlg : public TPlacedDialog {
  Q_OBJECT
 public:
  explicit TNextPrevFileDlg(QWidget* parent = nullptr);

  // Names with their extension, at most 16 characters, as a data file
  // keeps them (Windows-1252); the folder (a path) is the disc's.
  std::string CurrentFileName;
  std::string ChosenFileName;
  // Empty: the kind's normal data folder.
  std::string Folder;

  void SetNext(bool next);
  void SetFileKind(int kind);
  bool Next() const { return next_; }
  int FileKind() const { return kind_; }
  // The mask the list is made with ("*.pr7").
  const std::string& FileMask() const { return mask_; }

  int HelpContext = 0;

  void reject() override;

  QComboBox* FileBox() const { return fileBox_; }
  QPushButton* OkButton() const { return ok_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FillList(const std::string& select);
  void NameChosen(const QString& text);
  void FocusOkOrBox();
  void OkClicked();
  void BrowseClicked();

  bool next_ = true;
  int kind_ = 2;
  std::string mask_;
  QLabel* pathLabel_;
  QComboBox* fileBox_;
  QPushButton* ok_;
};

}  // namespace tw
