#pragma once
// A Bank file as the lines of its format say, without the rules of the
// account: what the loader, the writer, the posting into a file on disc and
// the readers of other Bank files share. Files of versions 1 and 2 come
// back in today's form: one more built-in category (6, "Cap"), so their
// category numbers above 5 are one higher and a stored "Cap" is "Cap2".
//
// Layout (one value a line, CR LF): tag "BA3", revision "A", description,
// lock flag, currency name, currency symbol, empty line; from version 2 a
// posting number "0", a posting flag "FALSE" and an empty line; the
// delete-before date, the balance (2 decimals), an empty line, the
// transaction count; per transaction its category number, description,
// reference (from version 3), date text, amount (2 decimals) and two empty
// lines; the transactions' flag line and two empty lines; the category
// count, per stored category (11 up) its code and name, the category order
// (one number a line, as many as the count says), the categories' flag line
// and two empty lines.
#include <string>
#include <string_view>
#include <vector>

#include "base/Status.h"
#include "base/TextWriter.h"
#include "data/BankCategories.h"
#include "data/BankTransactions.h"

namespace tw {

// Stored counts beyond these are damage, not data.
constexpr int kBankTransactionCountLimit = 5 * TBankTransactions::kCapacity;
constexpr int kBankCategoryCountLimit = 5 * TBankCategories::kCapacity;

struct TBankFileImage {
  int Version = 3;
  std::string Tag;  // as read, lower-cased
  std::string Revision;
  std::string Description;
  bool Locked = false;
  std::string CurrencyName;
  std::string CurrencySymbol;
  std::string DeleteBeforeDate;
  double Balance = 0;
  // In today's category numbering; more than 2,500 only in a damaged file.
  std::vector<TBankTransactionRec> Transactions;
  std::string TransactionFlags;
  // The account's category count (10 or more; more than 50 only in a
  // damaged file) and its stored categories, numbers 11 up.
  int CategoryCount = TBankCategories::kBuiltIn;
  std::vector<TBankCategoryRec> StoredCategories;
  // As read; entries may be out of range in a damaged file.
  std::vector<int> CategoryOrder;
  std::string CategoryFlags;
};

// The version of a Bank tag without regard to case: "ba1" 1, "ba2" 2,
// "ba3" 3; 0 for anything else.
int BankVersionOfTag(std::string_view tag);

// Reads a whole Bank file. WrongKind when the tag is not one of "ba1",
// "ba2", "ba3"; a failure when the file ends early, a number does not read
// or a count is absurd: the image then holds what was read whole before
// the damage (transactions, categories; no category order).
TStatus ReadBankFileImage(std::string bytes, TBankFileImage& image);
// Reads the file only as far as its balance, for summaries.
TStatus ReadBankFileSummary(std::string bytes, TBankFileImage& image);

// The bytes of the image as a version-3 file. Every category order entry is
// written as held; with none held, the order is 1..CategoryCount. Refused
// (see TTextWriter) when the image holds what the file cannot.
TFileBytes BankFileBytes(const TBankFileImage& image);

}  // namespace tw
