#pragma once
// "Update list/files": the range of already downloaded, date-named price
// files to read, by its last file, its first file and the number of days
// between. TDaysToUpdateModel keeps the range; the dialog draws it after
// every change.
#include "base/ui/OkCancelDialog.h"
#include "download/DaysToUpdate.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tw {

class TNumberEdit;

class TDaysToUpdateDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  // Lists the folder's files (TDaysToUpdateModel::Show); the model, its
  // fields set by the caller, outlives the dialog.
  TDaysToUpdateDlg(TDaysToUpdateModel& model, QWidget* owner);

  // The controller's entry: the dialog modal over the owner; true after
  // OK, with the chosen files (oldest first) in model.Files and their
  // folder in model.Folder.
  static bool ShowModal(TDaysToUpdateModel& model, QWidget* owner);

  QComboBox* LastFileBox() const { return last_; }
  QComboBox* FirstFileBox() const { return first_; }
  TNumberEdit* DaysEdit() const { return days_; }
  QLabel* PathLabel() const { return path_; }
  QLabel* AvailableLabel() const { return available_; }
  QPushButton* BrowseButton() const { return browse_; }
  QPushButton* ViewButton() const { return view_; }

 protected:
  void OkClicked() override;

 private:
  void BuildFields();
  // Runs the change, then draws the model again.
  void Apply(const std::function<void()>& change);
  void Draw();
  void BrowseClicked();

  TDaysToUpdateModel& model_;
  QLabel* path_;
  QComboBox* last_;
  QComboBox* first_;
  TNumberEdit* days_;
  QLabel* available_;
  QPushButton* browse_;
  QPushButton* view_;
  bool drawing_ = false;
};

}  // namespace tw
