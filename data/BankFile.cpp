/*
 * Carries bank data between a TBankAccount and the bytes of a Bank file, with TBankFileImage as
 * the step between. Loading parses the bytes into an image, then fills a freshly reset account
 * from it, bringing the contents within the account's limits and counting what had to go. Saving
 * runs pending sorts, copies the account into an image and turns that into bytes. Categories are
 * filled before transactions, because the transactions' category numbers are checked against the
 * categories that were kept.
 */
#include "data/BankFile.h"

#include <algorithm>
#include <string>

#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/MessageBox.h"
#include "base/SafeFile.h"
#include "data/BankAccount.h"
#include "data/BankFileImage.h"
#include "data/DataFileHeader.h"
#include "data/NamedFiles.h"
#include "settings/OptOperation.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

// Tallies what a load leaves out; both the warning and the Modified flag depend on it.
struct Dropped {
  int transactions = 0;
  int categories = 0;
  bool any() const { return transactions > 0 || categories > 0; }
};

void WarnDropped(const Dropped& dropped) {
  std::string text = "This Bank file holds more than a Bank file can keep. These were not loaded:";
  if (dropped.transactions > 0) {
    text += '\r';
    text += std::to_string(dropped.transactions);
    text += " of the oldest transactions (the balance is unchanged)";
  }
  if (dropped.categories > 0) {
    text += '\r';
    text += std::to_string(dropped.categories);
    text += " categories (their transactions are now unclassified)";
  }
  text += "\r\rThe file is marked as changed; saving it keeps what was loaded.";
  TaskMsgDlg("Bank File Too Large", text, true, MsgKind::Warning, mbOK);
}

void FillCategories(TBankAccount& account, const TBankFileImage& image, Dropped& dropped) {
  TBankCategories& categories = account.Categories;
  // Only categories beyond the built-in ones are stored in the file, so these are added after
  // those the account already has.
  for (const TBankCategoryRec& category : image.StoredCategories)
    if (!categories.AppendCategory(category.Code, category.Name)) ++dropped.categories;
  // With only the built-in categories the order and flags in the file mean
  // nothing.
  if (categories.Count() <= TBankCategories::kBuiltIn) return;
  // The stored order goes in before the flags are read, since the flags may call for a sort that
  // replaces it.
  categories.SetOrder(image.CategoryOrder);
  if (categories.Sort.ReadFlagLine(image.CategoryFlags)) {
    int position = 0;
    categories.SortCategories(position);
  }
}

// Returns whether the flags ask for a sort after loading.
bool FillTransactions(TBankAccount& account, const TBankFileImage& image, Dropped& dropped) {
  TBankTransactions& transactions = account.Transactions;
  transactions.Balance = image.Balance;
  for (const TBankTransactionRec& record : image.Transactions) {
    // Appends an empty place and overwrites it with the whole record. The list may exceed its
    // capacity by one until it is trimmed, so 2,503 stored transactions lead to three trims and a
    // count of 3.
    transactions.InsertTransaction(transactions.Count() + 1);
    transactions.Rec(transactions.Count()) = record;
    if (transactions.Count() > TBankTransactions::kCapacity) {
      transactions.TrimToLimit();
      ++dropped.transactions;
    }
  }
  const int lastCategory = account.Categories.Count();
  for (int n = 1; n <= transactions.Count(); ++n) {
    int& category = transactions.Rec(n).Category;
    // Numbers without a category become 0, unclassified. This also catches transactions whose
    // category was dropped: with 50 kept, a stored 51 becomes 0.
    if (category < 0 || category > lastCategory) category = 0;
  }
  bool resort = transactions.Sort.ReadFlagLine(image.TransactionFlags);
  // The letter 'X' is not kept: it is replaced by 'D', and a sort is forced whatever the flag line
  // asked for.
  if (transactions.Sort.SortLetter == 'X') {
    transactions.Sort.SortLetter = 'D';
    resort = true;
  }
  return resort;
}

void FillAccount(TBankAccount& account, const TBankFileImage& image, Dropped& dropped) {
  account.SetCurrencyName(image.CurrencyName);
  account.SetCurrencySymbol(image.CurrencySymbol);
  // With SameBankDate set, the shared date takes precedence over the one stored in the file.
  account.Transactions.SetDeleteBeforeDate(DeletionDates.SameBankDate ? DeletionDates.BankDate
                                                                      : image.DeleteBeforeDate);
  FillCategories(account, image, dropped);
  if (FillTransactions(account, image, dropped)) {
    int position = 0;
    account.Transactions.SortTransactions(position);
  }
  // Comes last, when the date is set and the list has been trimmed and sorted.
  account.Transactions.CountBeforeDeleteDate();
}

TDataFileHeader HeaderOf(const TBankFileImage& image) {
  TDataFileHeader header;
  header.Version = image.Version;
  header.Tag = image.Tag;
  header.Revision = image.Revision;
  header.Description = image.Description;
  header.Locked = image.Locked;
  return header;
}

}  // namespace

// Needs a changeable account because pending sorts are carried out in it first; the image then
// copies the sorted state. CategoryCount and CategoryOrder cover the built-in categories while
// StoredCategories does not: two own categories give a count of kBuiltIn + 2 but only two stored
// ones. Version, tag and revision are not taken from the header.
TBankFileImage BankFileImageOf(TBankAccount& account, const TDataFileHeader& header) {
  int position = 0;
  if (account.Transactions.Sort.SortPending) account.Transactions.SortTransactions(position);
  if (account.Categories.Sort.SortPending) account.Categories.SortCategories(position);
  TBankFileImage image;
  image.Description = header.Description;
  image.Locked = header.Locked;
  image.CurrencyName = account.CurrencyName();
  image.CurrencySymbol = account.CurrencySymbol();
  const TBankTransactions& transactions = account.Transactions;
  image.DeleteBeforeDate = transactions.DeleteBeforeDate();
  image.Balance = transactions.Balance;
  for (int n = 1; n <= transactions.Count(); ++n) image.Transactions.push_back(transactions.Rec(n));
  image.TransactionFlags = transactions.Sort.FlagLine();
  const TBankCategories& categories = account.Categories;
  image.CategoryCount = categories.Count();
  for (int n = TBankCategories::kBuiltIn + 1; n <= categories.Count(); ++n)
    image.StoredCategories.push_back(categories.Rec(n));
  for (int pos = 1; pos <= categories.Count(); ++pos)
    image.CategoryOrder.push_back(categories.OrderAt(pos));
  image.CategoryFlags = categories.Sort.FlagLine();
  return image;
}

fs::path BankFilePath(std::string_view name) { return NamedFilePath(fkBank, name); }

TBankLoadResult LoadBankFile(TBankAccount& account, const fs::path& path) {
  std::string bytes;
  if (TStatus read = ReadWholeFile(path, bytes); !read.ok()) {
    // An unreadable file leaves an empty account, not the contents of the one loaded before.
    account.Reset();
    return {std::move(read)};
  }
  return LoadBank(account, std::move(bytes));
}

TBankLoadResult LoadBank(TBankAccount& account, std::string bytes) {
  account.Reset();
  TBankLoadResult result;
  TBankFileImage image;
  result.Status = ReadBankFileImage(std::move(bytes), image);
  result.Header = HeaderOf(image);
  // Returns before anything is filled in, so a file of another kind leaves the account empty.
  if (result.Status.code() == StatusCode::WrongKind) return result;
  Dropped dropped;
  FillAccount(account, image, dropped);
  // Tested only after filling, so that a damaged file still yields the part that was read. Such a
  // load gives no warning about dropped items and leaves Modified false.
  if (!result.Status.ok()) return result;
  if (dropped.any()) WarnDropped(dropped);
  result.Modified = !result.Header.IsCurrentVersion(fkBank) || dropped.any();
  return result;
}

TFileBytes BankFileBytes(TBankAccount& account, const TDataFileHeader& header) {
  // Passes an image, which selects the overload that writes the bytes, not this function again.
  return BankFileBytes(BankFileImageOf(account, header));
}

}  // namespace tw
