/*
 * Tells whether a posting belongs in the loaded Bank document and keeps that document's file
 * record in step: marked modified after a change in memory, given the new disc copy after a
 * successful post on disc.
 */
#include "portfolio/BankPostingHelpers.h"

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/NumberFormat.h"
#include "data/NamedFiles.h"
#include "services/Controllers.h"
#include "services/GenSwitch.h"

namespace tw {

bool InOpenBankFile(std::string_view file) {
  return Current(fkBank).Loaded && IsOpenFile(fkBank, file);
}

void MarkBankPosted(TBankAccount& account) {
  account.Transactions.Sort.SortPending = true;
  MarkCurrentModified(fkBank);
  // The pending sort and the modified mark are already set here, so a bulk change skips only the
  // refreshing and the notice.
  if (ReloadAll) return;
  if (TBankController* bank = GenSwitch().BankSwitch) bank->Refresh();
  GenSwitch().FileModified(fkBank);
}

TBankPostOutcome KnownAsPosted(std::string_view file, TBankPostOutcome outcome) {
  if (outcome.Result == TBankPostResult::Posted && InOpenBankFile(file))
    MarkCurrentCopyWritten(fkBank, outcome.Read, outcome.Written);
  return outcome;
}

std::string BankFileText(const std::string& file) {
  return "the Bank file [" + file + DottedExtension(fkBank) + "]";
}

std::string BankEntryText(const TBankTransactionRec& entry) {
  return entry.Date + "   " + entry.Description + "   " + FormatReal(0, 2, entry.Amount);
}

}  // namespace tw
