// The lists of names and kinds that the Portfolio windows put in their
// combo boxes.
#include "data/Portfolio.h"
#include "settings/OptPresentation.h"

namespace tw {

namespace {

void AddTypeNames(std::vector<std::string>& list, size_t from, std::string_view suffix) {
  for (size_t i = from; i < kTypeNames.size(); ++i)
    list.push_back(std::string(kTypeNames[i]) + std::string(suffix));
}

}  // namespace

bool TPortfolio::FillList(int kind) {
  List.clear();
  switch (kind) {
    case plSecurityNames:
      for (int pos = 1; pos <= Securities.Count(); ++pos)
        List.push_back(Securities.Rec(Securities.Order(1).At(pos)).Name);
      break;
    case plTypeNames:
      for (int pos = 1; pos <= Instruments.Count(); ++pos)
        List.push_back(Instruments.Rec(Instruments.Order().At(pos)).Name);
      break;
    case plCurrencySymbols:
      List = {Currencies.Base().Symbol, Currencies.Base().MinorSymbol};
      break;
    case plTransactionKinds:
      List = {"Purchases", "Sales"};
      AddTypeNames(List, 2, "s");
      break;
    case plTypeCodes:
      for (size_t i = 0; i < kTypeNames.size(); ++i)
        List.push_back(std::string(1, kTypeCodes[i]) + ": " + std::string(kTypeNames[i]));
      break;
    case plTypeNamesOfTable:
      AddTypeNames(List, 0, "");
      break;
    case plDividendKinds:
      List = {"Ordinary", "Scrip"};
      if (MiscPres.ShowFID) List.push_back("Foreign Income");
      break;
    case plDividendCodes:
      List = {"O: Ordinary", "C: Scrip"};
      break;
    case plDividendKindsPlain:
      List = {"Ordinary", "Scrip"};
      break;
    case plDivisions:
      List = {"Not Divided", "Type of security"};
      break;
    default:
      break;
  }
  return true;
}

void TPortfolio::FillListAllEntries(int kind) {
  FillList(kind);
  List.insert(List.begin(), "All Entries");
}

}  // namespace tw
