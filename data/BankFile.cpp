#include "data/BankFile.h"

#include <algorithm>
#include <string>

#include "core/DiscNames.h"
#include "core/FileKinds.h"
#include "core/Globals.h"
#include "core/MessageBox.h"
#include "core/OptOperation.h"
#include "core/PathUtils.h"
#include "core/SafeFile.h"
#include "data/BankAccount.h"
#include "data/BankFileImage.h"
#include "data/DataFileHeader.h"
#include "data/PortfolioFileNames.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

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
  for (const TBankCategoryRec& category : image.StoredCategories)
    if (!categories.AppendCategory(category.Code, category.Name)) ++dropped.categories;
  // With only the built-in categories the order and flags in the file mean
  // nothing.
  if (categories.Count() <= TBankCategories::kBuiltIn) return;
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
    if (category < 0 || category > lastCategory) category = 0;
  }
  bool resort = transactions.Sort.ReadFlagLine(image.TransactionFlags);
  if (transactions.Sort.SortLetter == 'X') {
    transactions.Sort.SortLetter = 'D';
    resort = true;
  }
  return resort;
}

void FillAccount(TBankAccount& account, const TBankFileImage& image, Dropped& dropped) {
  CurrentDescription[fkBank] = image.Description;
  CurrentLocked[fkBank] = image.Locked;
  account.SetCurrencyName(image.CurrencyName);
  account.SetCurrencySymbol(image.CurrencySymbol);
  account.Transactions.SetDeleteBeforeDate(DeletionDates.SameBankDate ? DeletionDates.BankDate
                                                                      : image.DeleteBeforeDate);
  FillCategories(account, image, dropped);
  if (FillTransactions(account, image, dropped)) {
    int position = 0;
    account.Transactions.SortTransactions(position);
  }
  account.Transactions.CountBeforeDeleteDate();
}

TBankFileImage ImageOf(const TBankAccount& account) {
  TBankFileImage image;
  image.Description = CurrentDescription[fkBank];
  image.Locked = CurrentLocked[fkBank];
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

}  // namespace

fs::path BankFilePath(std::string_view name) {
  return NamedFileInFolder(DataPaths[fkBank], name, FileExtension(fkBank));
}

bool LoadBankFile(TBankAccount& account, const fs::path& path) {
  account.Reset();
  CurrentName[fkBank].assign(1, '-');
  CurrentPath[fkBank].clear();
  CurrentLoaded[fkBank] = false;
  std::string bytes;
  if (path.empty() || !ReadWholeFile(path, bytes).ok()) return false;
  TBankFileImage image;
  const TBankFileStatus status = ReadBankFileImage(std::move(bytes), image);
  if (status == TBankFileStatus::NotBankFile) ShowStandardWarning(5);
  if (status != TBankFileStatus::Read) {
    account.Reset();
    return false;
  }
  Dropped dropped;
  FillAccount(account, image, dropped);
  if (dropped.any()) WarnDropped(dropped);
  CurrentName[fkBank] = ModelNameOfPath(path.string());
  CurrentPath[fkBank] = path.string();
  CurrentLoaded[fkBank] = true;
  CurrentSaved[fkBank] = FileTagIsCurrent(fkBank) && !dropped.any();
  return true;
}

bool LoadBankFile(const fs::path& path) { return LoadBankFile(BankAccount(), path); }

int SaveBankFile(TBankAccount& account, const fs::path& path) {
  if (path.empty()) return wrCannotWrite;
  int position = 0;
  if (account.Transactions.Sort.SortPending) account.Transactions.SortTransactions(position);
  if (account.Categories.Sort.SortPending) account.Categories.SortCategories(position);
  const TFileBytes file = BankFileBytes(ImageOf(account));
  if (!file.Status.ok()) return file.Status.WriteResult();
  const int result = WriteFileSafely(path, file.Bytes).WriteResult();
  if (result == wrDone) CurrentSaved[fkBank] = true;
  return result;
}

int SaveBankFile(const fs::path& path) { return SaveBankFile(BankAccount(), path); }

}  // namespace tw
