#pragma once
// "Category": adds, edits or confirms the deletion of one bank category,
// its short name (code) and description; the rules are TBankCategoryForm's.
#include <optional>

#include "controls/ui/ItemDialog.h"
#include "portfolio/BankCategoryForm.h"

class QGroupBox;
class QLineEdit;

namespace tw {

class TBankCategoryDlg : public TItemDialog {
  Q_OBJECT
 public:
  explicit TBankCategoryDlg(const TBankCategories& categories, QWidget* parent = nullptr);

  // The category and the mode, shown in the two edits.
  void ShowCategory(const TBankCategoryRec& category, int mode);
  const TBankCategoryRec& Category() const { return form_.Rec; }

  QLineEdit* CategoryName() const { return code_; }
  QLineEdit* CategoryDescription() const { return description_; }

 protected:
  void showEvent(QShowEvent* event) override;
  TItemCheck Check() override { return form_.Validate(); }
  QWidget* FieldWidget(int field) const override;

 private:
  bool Leave(QLineEdit* edit, TItemCheck (TBankCategoryForm::*rule)(std::string_view),
             const std::string& (*value)(const TBankCategoryForm&));

  TBankCategoryForm form_;
  QGroupBox* group_;
  QLineEdit* code_;
  QLineEdit* description_;
};

// The dialog over owner for one use; the category on OK.
std::optional<TBankCategoryRec> RunBankCategoryDlg(QWidget* owner, int mode,
                                                   const TBankCategoryRec& category,
                                                   const TBankCategories& categories);

}  // namespace tw
