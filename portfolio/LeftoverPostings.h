#pragma once
// What a run that stopped before its Portfolio was saved left in Bank
// files: at start, before any Portfolio is opened, each record of postings
// left in the Portfolios folder (portfolio/PostingRecord.h) names the
// Portfolio and the entries its unsaved changes posted, and the user is
// asked once whether to undo them in the Bank files. Yes undoes them as
// "No" to saving the Portfolio would have (byte for byte where nothing
// else changed the file since): an entry added goes, one taken out comes
// back; No lets them stand. Either way the record goes.
//
// A record that is damaged takes nothing out: the user is told which
// Portfolio's it was, and it goes. One whose Portfolio was saved after the
// postings, under its own name or another (its record could not be removed
// then), goes without a word: saving made them stand. One that cannot be
// read now, or whose Portfolio file cannot, takes nothing out either: the
// user is told why, and it stays to be offered at the next start.
#include <string>

namespace tw {

class TBankAccount;

// portfoliosFolder: where the records are kept; account: the open Bank
// file's document, which the undoing changes when it is one of the files.
void TakeUpLeftoverPostings(const std::string& portfoliosFolder, TBankAccount& account);

}  // namespace tw
