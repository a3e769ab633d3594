/*
 * Positions run from 1 through Count() and OrderAt turns each into a record number, so lines
 * follow display order; with no categories only the title line is added.
 */
#include "portfolio/BankCategoriesReport.h"

#include "data/BankCategories.h"

namespace tw {

void BuildBankCategoriesReport(TReportContent& content, const TBankCategories& categories) {
  content.AddTitleLeft("Name");
  content.AddTitleLeft("Description");
  content.EndTitleLine();
  for (int pos = 1; pos <= categories.Count(); ++pos) {
    const TBankCategoryRec& category = categories.Rec(categories.OrderAt(pos));
    content.AddBodyText(category.Code, 8);
    content.AddBodyText(category.Name, 19);
    content.EndBodyLine();
  }
}

}  // namespace tw
