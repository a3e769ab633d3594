/*
 * Fills every choice name slot with the all-entries text.
 */
#include "reports/ChoiceNames.h"

#include "data/BankAccount.h"

namespace tw {

TChoiceNames AllEntriesNames() {
  TChoiceNames names;
  names.fill(std::string(kAllEntries));
  return names;
}

}  // namespace tw
