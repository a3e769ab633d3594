/*
 * Works on the global DeletionDates record, one date and one apply-to-all box per kind, picked by
 * the small helpers. LeaveDate and SetSame compare first and pass real changes to Changed, which
 * raises the host's flags. Fill should run before Shown, so that a loaded file's own date is
 * displayed.
 */
#include "shell/OptionsDeleRules.h"

namespace tw {

namespace {

int KindOf(TOptionsDeleRules::TWhich which) {
  return which == TOptionsDeleRules::Dividends ? fkPortfolio : fkBank;
}

bool& SameOf(TOptionsDeleRules::TWhich which) {
  return which == TOptionsDeleRules::Dividends ? DeletionDates.SameDiviDate
                                               : DeletionDates.SameBankDate;
}

std::string& DateOf(TOptionsDeleRules::TWhich which) {
  return which == TOptionsDeleRules::Dividends ? DeletionDates.DiviDate : DeletionDates.BankDate;
}

}  // namespace

bool TOptionsDeleRules::Enabled(TWhich which) {
  return SameOf(which) || Current(KindOf(which)).Loaded;
}

// Raises no flag, so filling the page does not count as a change. A date that applies to all files
// is left alone.
void TOptionsDeleRules::Fill() {
  TOptionsServices& services = host_.Services();
  if (!DeletionDates.SameDiviDate && Current(fkPortfolio).Loaded)
    DeletionDates.DiviDate = services.PortfolioDeleteDate();
  if (!DeletionDates.SameBankDate && Current(fkBank).Loaded)
    DeletionDates.BankDate = services.BankDeleteDate();
}

std::string TOptionsDeleRules::Shown(TWhich which) { return Enabled(which) ? DateOf(which) : ""; }

void TOptionsDeleRules::LeaveDate(TWhich which, const std::string& date) {
  if (date == DateOf(which)) return;
  DateOf(which) = date;
  Changed(which);
}

std::string TOptionsDeleRules::SetSame(TWhich which, bool same) {
  if (same != SameOf(which)) {
    SameOf(which) = same;
    Changed(which);
  }
  // With the box cleared and no file of the kind loaded, this is empty although the date stays
  // stored.
  return Shown(which);
}

void TOptionsDeleRules::Changed(TWhich which) {
  if (which == Dividends) {
    host_.Flags.PortData = true;
    host_.DiviDateChanged = true;
  } else {
    host_.Flags.BankData = true;
    host_.BankDateChanged = true;
  }
}

}  // namespace tw
