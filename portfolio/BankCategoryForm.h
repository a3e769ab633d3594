#pragma once
// The record behind the "Category" dialog and the rules of its two
// fields. Codes and descriptions are unique among the Bank file's
// categories without regard to case (codes padded to four characters).
#include <string>
#include <string_view>

#include "controls/ItemCheck.h"
#include "data/BankCategories.h"

namespace tw {

class TBankCategoryForm {
 public:
  enum TField : int { cfName = 1, cfDescription = 2 };

  // The categories checked against; not owned, it must outlive the form.
  explicit TBankCategoryForm(const TBankCategories& categories) : categories_(categories) {}

  // A copy of the category and the mode (TItemMode); remembers the
  // category's code and description as the ones it had.
  void Load(const TBankCategoryRec& category, int mode);

  TBankCategoryRec Rec;
  int Mode = imAdd;

  // Leaving a field: another category's code (or description) is refused
  // with "Duplicate Name"; a refused or empty text leaves the value as it
  // was, for the edit to show again. Else it becomes the value, cut to 4
  // (or 16) characters.
  TItemCheck CodeLeft(std::string_view text);
  TItemCheck DescriptionLeft(std::string_view text);

  // OK: both are needed (Delete mode asks nothing).
  TItemCheck Validate() const;

 private:
  const TBankCategories& categories_;
  std::string oldCode_;
  std::string oldName_;
};

}  // namespace tw
