#pragma once
// "Delete daily prices": thins the loaded Companies file's dates before a
// limit date to the days of the week the user keeps (DeletePrices.h holds
// the rules). Delete asks first and deletes on Yes; the caller then reads
// Deleted() and tells the user.
#include <array>

#include "companies/DeletePrices.h"
#include "controls/ui/ItemDialog.h"

class QCheckBox;

namespace tw {

class TDateEdit;

class TDeletePricesDlg : public TItemDialog {
  Q_OBJECT
 public:
  // The table is not owned.
  explicit TDeletePricesDlg(TDatePrices& table, QWidget* parent = nullptr);

  int Deleted() const { return form_.Deleted; }
  TDateEdit* DateBox() const { return date_; }
  // Box 1 Sunday .. 7 Saturday, 8 "&Every day", 9 "E&xcept Friday".
  QCheckBox* Box(int box) const { return boxes_[box]; }

 protected:
  // The form's checks, then the question; Yes deletes.
  TItemCheck Check() override;
  QWidget* FieldWidget(int field) const override;

 private:
  void ShowBoxes();

  TDeletePrices form_;
  TDateEdit* date_;
  std::array<QCheckBox*, TDeletePrices::kExceptFriday + 1> boxes_{};
};

}  // namespace tw
