/*
 * Holds the rules for one broker's scale, worked out on the record Broker. The basis letter
 * decides the unit, the path of Enter and whether a minimum commission survives Accept. Check only
 * reports the first problem it finds and changes nothing, so Accept belongs after a Check that
 * passed.
 */
#include "shell/DealCostRates.h"

namespace tw {

const std::array<std::string, 2>& TDealCostRates::BasisItems() {
  static const std::array<std::string, 2> items = {"Percentages", "Fixed rates"};
  return items;
}

void TDealCostRates::SetBasis(int index) {
  if (index < 0 || index >= static_cast<int>(BasisItems().size())) return;
  // Stores the first letter of the item: index 0 gives 'P', index 1 gives 'F'.
  Broker.Basis = BasisItems()[index][0];
}

std::string TDealCostRates::RateUnit(const std::string& symbol) const {
  if (Percentages()) return "[%]";
  // A symbol that begins with a null character counts as missing, like an empty one.
  const std::string shown = symbol.empty() || symbol[0] == '\0' ? "\xA3" : symbol;
  return ("[" + shown + "]").substr(0, 4);
}

bool TDealCostRates::SetName(const std::string& text) {
  if (text.empty()) return false;
  Broker.Name = text.substr(0, TDealCostRec::kNameChars);
  return true;
}

int TDealCostRates::NextOnEnter(int field) const {
  if (field == dfName) return dfBasis;
  if (field == dfBasis) return dfFlatFee;
  if (field == dfFlatFee) return Percentages() ? dfMinComm : dfRate1;
  if (field == dfMinComm) return dfRate1;
  if (field >= dfRate1 && field < dfRate5) {
    const int n = field - dfRate1;
    // A rate of 0 ends the typing and leads to OK. Otherwise rate and changeover alternate: from
    // dfRate3 n is 2, so the focus goes to dfChange3, and from there to dfRate4.
    return Broker.Rate[n] != 0 ? dfChange1 + n : dfOk;
  }
  if (field >= dfChange1 && field <= dfChange4) {
    const int n = field - dfChange1;
    return Broker.Limit[n] != 0 ? dfRate1 + n + 1 : dfOk;
  }
  return dfOk;
}

std::string TDealCostRates::ChangeoverCaption(int n) {
  return "Changeover [" + std::to_string(n) + "-" + std::to_string(n + 1) + "]";
}

TItemCheck TDealCostRates::Check() const {
  if (Broker.Name.empty()) return TItemCheck::Standard(dfName, kIncompleteInformation);
  for (int n = 2; n <= kChangeovers; ++n) {
    const double earlier = Broker.Limit[n - 2];
    const double later = Broker.Limit[n - 1];
    // An unset changeover is no fault in itself. With limits 1000, 0, 5000 the second is passed
    // over, then the third finds 0 before it and is refused at dfChange3. Equal neighbours pass.
    if (later <= 0) continue;
    const int field = dfChange1 + n - 1;
    if (earlier == 0)
      return TItemCheck::Warning(field, "Changeover After End of Scale",
                                 ChangeoverCaption(n) + " is set, but " + ChangeoverCaption(n - 1) +
                                     " is 0, which ends the scale");
    if (later < earlier)
      return TItemCheck::Warning(
          field, "Changeover Point Too High",
          ChangeoverCaption(n - 1) + " is bigger than " + ChangeoverCaption(n));
  }
  return {};
}

void TDealCostRates::Accept() {
  if (!Percentages()) Broker.MinComm = 0;
}

}  // namespace tw
