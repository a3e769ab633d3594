#pragma once
// The rules of "Specify Security Names Report" without its widgets: the
// "List order" group, which shows the chosen order when opened and stores
// the checked one at OK.
#include <string>

namespace tw {

struct TListOrderButton {
  std::string Caption;
  std::string Hint;
};

class TSecuritiesReportForm {
 public:
  // order: the run's SecuritiesListOrder, written only by Ok.
  explicit TSecuritiesReportForm(int& order);

  // "&Normal" (kSecuritiesNormal), "&Type of security" (kSecuritiesByType).
  static const TListOrderButton& Button(int order);
  static constexpr int kButtons = 2;

  // The checked button; an order of neither button checks "&Normal".
  int Order() const { return order_; }
  void Check(int order);
  void Ok();

 private:
  int& choice_;
  int order_;
};

}  // namespace tw
