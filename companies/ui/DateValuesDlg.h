#pragma once
// "Delete Date and Prices": asks before a date goes from the loaded
// Companies file with every name's price at it. exec() gives mrOk on
// Delete.
#include "base/ui/OkCancelDialog.h"

class QLineEdit;

namespace tw {

class TDateValuesDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  explicit TDateValuesDlg(QWidget* parent = nullptr);
  // The date shown, read-only.
  void ShowDate(const std::string& date);
  QLineEdit* DateBox() const { return date_; }

 protected:
  void OkClicked() override;

 private:
  QLineEdit* date_;
};

}  // namespace tw
