#pragma once
// "Download prices files": the days whose price files a source should
// have, newest first, with those not yet downloaded chosen. The choice,
// the "Load all days not already loaded" box and the counts are
// TLoadDaysModel's; the dialog draws them after every click.
#include "base/ui/OkCancelDialog.h"
#include "download/LoadDays.h"

class QCheckBox;
class QLabel;
class QListWidget;

namespace tw {

class TLoadDaysDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  // Lists the model's days (TLoadDaysModel::Fill); the model, its fields
  // set from the source, outlives the dialog.
  TLoadDaysDlg(TLoadDaysModel& model, QWidget* owner);

  // The controller's entry: the dialog modal over the owner; true after
  // OK, with the chosen names in model.Files, newest first.
  static bool ShowModal(TLoadDaysModel& model, QWidget* owner);

  QListWidget* DaysBox() const { return days_; }
  QCheckBox* LoadAllBox() const { return loadAll_; }
  // "Total days", "Already downloaded", "This download".
  QString CountText(int k) const;

 protected:
  void OkClicked() override;

 private:
  void SelectionChanged();
  void Draw();

  TLoadDaysModel& model_;
  QListWidget* days_;
  QCheckBox* loadAll_;
  QLabel* counts_[3];
  bool drawing_ = false;
};

}  // namespace tw
