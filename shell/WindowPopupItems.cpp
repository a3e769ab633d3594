/*
 * Holds the fixed item tables of the three window popups, the first inner list being the entries
 * and the second the reports. Each function builds its table on the first call and returns a
 * reference to that same table from then on.
 */
#include "shell/WindowPopupItems.h"

namespace tw {

namespace {

using P = TPortCall;
using B = TBankCall;
using C = TCompCall;

// The empty caption marks the separator, and it uses up a place: the item after Separator(3) is 4.
TWindowPopupItem Separator(int place) { return {place, {}, TSubmenu{}, -1}; }

}  // namespace

const TWindowPopupItems& PortPopupItems() {
  // Places are written by hand, so an inserted item means renumbering those below it. Items
  // without a fourth value keep image -1.
  static const TWindowPopupItems items = {
      {{0, "&Update", P::OpenPortfolioUpdate, 0},
       {1, "&Transactions", P::OpenTransactions, 1},
       {2, "&Dividends", P::OpenDividends, 2},
       Separator(3),
       {4, "&Securities", P::OpenSecurities},
       {5, "&Types of security", P::OpenSecurityTypes},
       Separator(6),
       {7, "&Associated files", P::OpenAssocFilesAsShown},
       Separator(8),
       {9, "&Currency...", P::SetPortfolioCurrency}},
      {{0, "&Current summary", P::OpenCurrentSummary, 0},
       {1, "&Historic summary", P::OpenHistoricSummary, 1},
       {2, "&Associated files", P::OpenAssocFilesReport},
       Separator(3),
       {4, "&Transactions", P::OpenTransactionsReport, 2},
       {5, "&Dividends", P::OpenDividendsReport, 3},
       Separator(6),
       {7, "&Securities", P::OpenSecuritiesReport},
       {8, "&Types of security", P::OpenSecurityTypesReport}},
  };
  return items;
}

const TWindowPopupItems& BankPopupItems() {
  // Images do not follow places: Transactions stands at place 0 in both lists but has image 3 in
  // one and 7 in the other.
  static const TWindowPopupItems items = {
      {{0, "&Transactions", B::OpenTransactions, 3},
       {1, "&Categories", B::OpenCategories},
       Separator(2),
       {3, "&Currency...", B::SetBankCurrency}},
      {{0, "&Transactions", B::OpenTransactionsReport, 7},
       {1, "&Categories", B::OpenCategoriesReport}},
  };
  return items;
}

const TWindowPopupItems& CompPopupItems() {
  static const TWindowPopupItems items = {
      {{0, "&Prices", C::OpenCompPricesWindow, 4}, {1, "&Names", C::OpenCompNamesWindow}},
      {{0, "&Prices", C::OpenCompPricesReport, 5}, {1, "&Names", C::OpenCompNamesReport}},
  };
  return items;
}

}  // namespace tw
