/*
 * Holds the three choices and the checked one; the caller's content number changes only when Ok
 * copies the checked index into it.
 */
#include "reports/AssocFilesReportForm.h"

namespace tw {

const std::array<TAssocFilesContentChoice, 3>& TAssocFilesReportForm::Choices() {
  static const std::array<TAssocFilesContentChoice, 3> choices{{
      {"Portfolio &and Bank files",
       "Show summary of current values of associated Portfolio and Bank files"},
      {"&Portfolio files only",
       "Show summary of current values of associated Portfolio files only"},
      {"&Bank files only", "Show summary of current values of associated Bank files only"},
  }};
  return choices;
}

// checked_ starts at 0, so the first choice stays checked when Check refuses the stored number.
TAssocFilesReportForm::TAssocFilesReportForm(int& content) : content_(content) { Check(content); }

void TAssocFilesReportForm::Check(int index) {
  if (index >= 0 && index < static_cast<int>(Choices().size())) checked_ = index;
}

}  // namespace tw
