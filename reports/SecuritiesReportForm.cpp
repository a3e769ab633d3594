/*
 * Works on a private copy of the list order, so the caller's value stays as it was until Ok; an
 * order that is neither of the two listed ones never enters the copy.
 */
#include "reports/SecuritiesReportForm.h"

#include "reports/SecuritiesReport.h"

namespace tw {
namespace {

bool IsListOrder(int order) { return order == kSecuritiesNormal || order == kSecuritiesByType; }

}  // namespace

TSecuritiesReportForm::TSecuritiesReportForm(int& order)
    : choice_(order), order_(IsListOrder(order) ? order : kSecuritiesNormal) {}

const TListOrderButton& TSecuritiesReportForm::Button(int order) {
  static const TListOrderButton buttons[kButtons] = {
      {"&Normal", "Show table of security details"},
      {"&Type of security", "Sort by type of security"}};
  // Any other order yields the first button, so the index stays inside the array.
  return buttons[order == kSecuritiesByType ? 1 : 0];
}

void TSecuritiesReportForm::Check(int order) {
  if (IsListOrder(order)) order_ = order;
}

void TSecuritiesReportForm::Ok() { choice_ = order_; }

}  // namespace tw
