#pragma once
// The lines of the "List of Names" report (window 222): the names of the
// Companies file in alphabetical order (order table 1), in three columns
// running down the first, then the second, then the third.
#include "controls/ReportContent.h"

namespace tw {

class TDatePrices;

inline constexpr char kCompanyNamesTitle[] = "List of Names";

// nameChars is the "Name chars" layout option: each name is cut to it and
// its column is 3 characters wider.
void BuildCompanyNamesReport(TReportContent& content, const TDatePrices& table, int nameChars);

}  // namespace tw
