#pragma once
// "Screen Layout": where the value scales stand, the date labels, the
// scale colour, thin or thick lines and the background of a chart
// window's screen. The chart window assigns its screen into
// Model.Screen, sets Model.OnApply, runs exec() and, on mrOk, applies
// Model.Screen and Model.ChartShown as OnApply would.
#include "base/ui/OkCancelDialog.h"
#include "chartui/Layout.h"

class QCheckBox;
class QComboBox;

namespace tw {

class TColorComboBox;
class TNumberEdit;

class TLayoutDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  explicit TLayoutDlg(QWidget* owner);

  TLayout Model;

  QComboBox* ScalePosBox() const { return scalePos_; }
  QComboBox* DateStyleBox() const { return dateStyle_; }
  TColorComboBox* ScaleColourBox() const { return scaleColour_; }
  QCheckBox* ThickLinesBox() const { return thick_; }
  TColorComboBox* BackColourBox() const { return backColour_; }
  TNumberEdit* StrengthEdit() const { return strength_; }
  QPushButton* ApplyButton() const { return apply_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void OkClicked() override;

 private:
  QWidget* ScalesGroup();
  QWidget* BackgroundGroup();
  void Load();
  // Every control stores its choice through the model and Apply follows.
  void Connect(QComboBox* box, void (TLayout::*store)(int));

  QComboBox* scalePos_;
  QComboBox* dateStyle_;
  TColorComboBox* scaleColour_;
  QCheckBox* thick_;
  TColorComboBox* backColour_;
  TNumberEdit* strength_;
  QPushButton* apply_;
  bool loading_ = false;
};

}  // namespace tw
