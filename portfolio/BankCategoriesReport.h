#pragma once
// The lines of the "List of Bank Categories" report (window 322): each
// category's code and description in display order.
#include "controls/ReportContent.h"

namespace tw {

class TBankCategories;

inline constexpr char kBankCategoriesTitle[] = "List of Bank Categories";

void BuildBankCategoriesReport(TReportContent& content, const TBankCategories& categories);

}  // namespace tw
