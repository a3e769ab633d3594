// The operations of the Bank account that read other Bank files on disc.
#include <algorithm>
#include <string>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/OpenFailure.h"
#include "base/SafeFile.h"
#include "data/BankAccount.h"
#include "data/BankFile.h"
#include "data/BankFileImage.h"
#include "data/NamedFiles.h"

namespace tw {

namespace {

constexpr std::string_view kFileNotFound = "  [File not found]";
constexpr std::string_view kUnknownSymbol = "?";

TStatus ReadImage(const std::filesystem::path& path, TBankFileImage& image, bool summaryOnly) {
  std::string bytes;
  if (TStatus status = ReadWholeFile(path, bytes); !status.ok()) return status;
  return summaryOnly ? ReadBankFileSummary(std::move(bytes), image)
                     : ReadBankFileImage(std::move(bytes), image);
}

// The categories of a file in record order: the built-in ones, then the
// file's own.
std::vector<TBankCategoryRec> CategoriesOf(const TBankFileImage& image) {
  const TBankCategories builtIn;
  std::vector<TBankCategoryRec> categories;
  for (int n = 1; n <= TBankCategories::kBuiltIn; ++n) categories.push_back(builtIn.Rec(n));
  categories.insert(categories.end(), image.StoredCategories.begin(), image.StoredCategories.end());
  return categories;
}

std::string Listed(const TBankCategoryRec& category) {
  return category.Code + ": " + category.Name;
}

}  // namespace

void TBankAccount::ReadSummaryOfFile(std::string_view fileName, TBankFileSummary& summary) const {
  if (IsOpenFile(fkBank, fileName)) {
    summary.Description = Current(fkBank).Description;
    summary.Balance = Transactions.Balance;
    summary.CurrencyName = currencyName_;
    summary.CurrencySymbol = currencySymbol_;
    return;
  }
  summary.Description = std::string(kFileNotFound);
  summary.CurrencySymbol = std::string(kUnknownSymbol);
  summary.Balance = 0;
  TBankFileImage image;
  if (!ReadImage(BankFilePath(fileName), image, true).ok()) return;
  summary.Description = image.Description;
  summary.Locked = image.Locked;
  summary.CurrencyName = image.CurrencyName;
  summary.CurrencySymbol =
      image.CurrencySymbol.empty() ? std::string(kUnknownSymbol) : image.CurrencySymbol;
  summary.Balance = image.Balance;
}

int TBankAccount::FindTransactionInFile(std::string_view fileName,
                                        const TBankTransactionRec& record) const {
  // Looked up only to be posted to, which needs a writable folder.
  if (!CanWriteFolder(DataPaths[fkBank])) return 0;
  TBankFileImage image;
  if (!ReadImage(BankFilePath(fileName), image, false).ok()) return 0;
  const auto found = std::find_if(image.Transactions.begin(), image.Transactions.end(),
                                  [&](const auto& r) { return RecordsEqual(r, record); });
  return found == image.Transactions.end()
             ? 0
             : static_cast<int>(found - image.Transactions.begin()) + 1;
}

void TBankAccount::ListFromBankFile(const std::string& path, int type) {
  ReadFromBankFile(path, type, false, {});
}

bool TBankAccount::CopyFromBankFile(const std::string& path, int type, std::string_view name) {
  return ReadFromBankFile(path, type, true, name);
}

bool TBankAccount::ReadFromBankFile(const std::string& path, int type, bool copy,
                                    std::string_view name) {
  NameList.clear();
  TBankFileImage image;
  const TStatus status = ReadImage(path, image, false);
  if (!status.ok()) {
    if (!copy) return true;
    if (status.code() == StatusCode::WrongKind)
      ShowStandardWarning(5);
    else
      TellOpenFailure(path, status);
    return false;
  }
  return type == 0 ? CopyTransactions(image, copy) : CopyCategories(image, copy, name);
}

bool TBankAccount::CopyTransactions(const TBankFileImage& image, bool copy) {
  if (!copy) return true;
  TBankTransactions& t = Transactions;
  const int toCopy = static_cast<int>(image.Transactions.size());
  const int room = TBankTransactions::kCapacity - t.Count() + t.DeletableCount();
  if (toCopy > room) {
    TaskMsgDlg("Bank File Full",
               "The Bank file is too full. There are " + std::to_string(toCopy) +
                   " transactions to copy and room for " + std::to_string(room) +
                   " new transactions.",
               false, MsgKind::Warning, mbOK);
    return false;
  }
  for (TBankTransactionRec record : image.Transactions) {
    const bool full = t.Count() >= TBankTransactions::kCapacity;
    // A full account takes only what is newer than the date before which
    // its own old transactions may go.
    if (full &&
        (t.Count() > TBankTransactions::kCapacity || record.DateSerial <= t.DeleteBeforeSerial()))
      continue;
    // Another file's own categories mean nothing here.
    if (record.Category < 0 || record.Category > Categories.Count()) record.Category = 0;
    t.InsertTransaction(t.Count() + 1);
    t.Rec(t.Count()) = record;
    t.Balance += record.Amount;
    t.TrimToLimit();
  }
  return true;
}

bool TBankAccount::CopyCategories(const TBankFileImage& image, bool copy, std::string_view name) {
  const bool all = name == kAllEntries;
  const int countAtStart = Categories.Count();
  for (const TBankCategoryRec& category : CategoriesOf(image)) {
    const std::string listed = Listed(category);
    NameList.push_back(listed);
    if (!copy || (!all && listed != name)) continue;
    if (Categories.CodeUsedElsewhere(category.Code, "")) {
      if (!all) {
        ShowStandardWarning(1);
        return false;
      }
      continue;
    }
    if (!Categories.AppendCategory(category.Code, category.Name)) {
      TaskMsgDlg("Bank File Full",
                 "The Bank file is now full. " +
                     std::to_string(TBankCategories::kCapacity - countAtStart) +
                     " new categories added.\rNo room for any more categories.",
                 false, MsgKind::Warning, mbOK);
      return true;
    }
    if (!all) return true;
  }
  return true;
}

}  // namespace tw
