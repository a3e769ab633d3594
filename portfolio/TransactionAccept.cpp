/*
 * Completes the record in place from the dialog's figures; the caller must already have filled in
 * its linked file and transaction date, which are read here.
 */
#include "portfolio/TransactionAccept.h"

namespace tw {

void AcceptTransaction(TTransactionRec& record, const TTransactionAmounts& amounts,
                       const TTransactionFields& shown, bool linkShown, bool showBankEntryDate) {
  record.TransType = amounts.TransType;
  amounts.StoreInto(record, shown);
  if (!linkShown || record.LinkedFile.empty()) record.LinkedFile = "-";
  if (!showBankEntryDate) {
    record.BankDateText = record.DateText;
    record.BankDateSerial = record.DateSerial;
  }
}

}  // namespace tw
