#pragma once
// Posting a bank entry into a Bank file on disc that is not the open one:
// the entries of Portfolio purchases, sales and dividends, and the other
// side of a transfer between Bank files. The file is rewritten as a whole
// through the safe save, keeping its previous version as the backup when
// backups are kept; on any failure the file and its backup stay exactly as
// they were. The file is marked so that it is sorted when next loaded.
// Nothing of the program's state changes: the open Bank file is posted
// into this way only when its document holds the change already (see
// TOpenBankFile and IsOpenFile in data/NamedFiles.h).
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "base/DiscStamp.h"
#include "base/Status.h"
#include "data/BankTransactions.h"

namespace tw {

enum TBankPostKind : int { bpAdd = 0, bpReplace = 1, bpDelete = 2 };

enum class TBankPostResult {
  Posted,
  OpenFile,  // the named file is the open Bank file: post into its account
  NotFound,  // replace or delete: no transaction equals the old entry;
             // restore: the file changed since
  FileFull,  // add: 2,500 transactions and none may go (the user was told)
  Failed,    // the file could not be read or written, or is no Bank file
};

// What a post did and, when it failed, why: the step and the system's
// reason ("writing in the Banks folder: permission denied").
struct TBankPostOutcome {
  TBankPostOutcome() = default;
  TBankPostOutcome(TBankPostResult result, TStatus status = {})
      : Result(result), Status(std::move(status)) {}

  TBankPostResult Result = TBankPostResult::Posted;
  TStatus Status;  // ok unless Result is Failed
  // The file the post read and the one it put in place; unknown when the
  // post did not read it, or did not write it.
  TDiscStamp Read;
  TDiscStamp Written;
};

// Whether a post may write the open Bank file's copy on disc. Its entries
// live in its document, so the copy is written only to hold a change that
// the document holds already, while the document keeps its other unsaved
// changes; the document's next save writes the same entry once.
enum class TOpenBankFile { Refused, DiscCopy };

// Told the file's bytes before a post and after it, just before the new
// bytes are written; a failure stops the post, which then writes nothing
// and fails with that status.
using TBeforeBankWrite =
    std::function<TStatus(const std::string& before, const std::string& after)>;

// kind bpAdd appends newEntry; bpReplace puts newEntry in place of the
// first transaction equal to oldEntry; bpDelete removes the first one
// equal to oldEntry. The balance moves by the amounts. An add to a full
// file drops its first transaction dated before the file's delete-before
// date, if there is one. name is the Bank file's name without extension.
// Callers report every result but Posted and FileFull, a failure with its
// status.
TBankPostOutcome PostToBankFile(int kind, std::string_view name,
                                const TBankTransactionRec& newEntry,
                                const TBankTransactionRec& oldEntry,
                                const TBeforeBankWrite& beforeWrite = {},
                                TOpenBankFile openFile = TOpenBankFile::Refused);

// Puts the Bank file of that name back to the bytes `original`, provided
// it holds what `expected` accepts (what posts into it wrote): a file that
// nothing changed since goes back as it was, byte for byte, through the
// same safe save; one holding `original` already is left alone. NotFound,
// changing nothing, when it holds anything else; OpenFile for the open
// Bank file unless openFile lets its copy on disc be written; Failed with
// why.
TBankPostOutcome RestoreBankFile(std::string_view name,
                                 const std::function<bool(std::string_view)>& expected,
                                 std::string_view original,
                                 TOpenBankFile openFile = TOpenBankFile::Refused);

}  // namespace tw
