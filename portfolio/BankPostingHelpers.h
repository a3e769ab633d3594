#pragma once
// What the postings of Portfolio entries into Bank files share: where an
// entry goes (the loaded Bank document or a file on disc), how a change of
// the loaded document is marked, and how a file and an entry are named in
// the messages.
#include <string>
#include <string_view>

#include "data/BankAccount.h"
#include "data/BankPosting.h"

namespace tw {

// Whether file names the loaded Bank file, whose entries live in the
// account in memory.
bool InOpenBankFile(std::string_view file);

// After the loaded Bank file's account was changed by a posting: sorted
// before it is saved, marked modified and, unless a bulk change is
// running, the Bank windows refreshed.
void MarkBankPosted(TBankAccount& account);

// After a post into the Bank file on disc, which may be the loaded Bank
// file's copy: its record knows that copy as the post left it, so that the
// program's own write never counts, at the document's next save, as
// another program's. Gives the outcome back.
TBankPostOutcome KnownAsPosted(std::string_view file, TBankPostOutcome outcome);

// "the Bank file [current.ba3]"
std::string BankFileText(const std::string& file);
// "05Apr13   Acme Industries   -2511.50"
std::string BankEntryText(const TBankTransactionRec& entry);

}  // namespace tw
