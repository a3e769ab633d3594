#pragma once
// What the prices window (CompPricesModel.h) tells its own Edit menu
// (shell/EntryEditRules.h): an index file is only read, so nothing that
// would change it can run; the sorts and the switches always can.
#include "companies/CompPricesModel.h"
#include "shell/EntryEditRules.h"

namespace tw {

// The window's calls out of the model that are bound: the copy dialog,
// and the batch updater over this file and over the Portfolio files.
struct TCompPricesCalls {
  bool Copy = false;
  bool Upload = false;
  bool Download = false;
};

TEntryEditFacts CompPricesEditFacts(const TCompPricesModel& model, const TCompPricesCalls& calls);

}  // namespace tw
