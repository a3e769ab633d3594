#include "data/BankPosting.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/DateSerial.h"
#include "core/DiscNames.h"
#include "core/FileKinds.h"
#include "core/Globals.h"
#include "core/MessageBox.h"
#include "core/SafeFile.h"
#include "core/SafeSave.h"
#include "data/BankFile.h"
#include "data/BankFileImage.h"
#include "data/NamedFiles.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

void WarnFileFull(const fs::path& path) {
  TaskMsgDlg("Bank File Full",
             "There is no room to enter more transactions in the Bank file [" +
                 ShownDiscName(path.string()) +
                 "] .\r\r"
                 "Open that Bank file and then either delete a transaction"
                 " or go to Options | File Information"
                 " and set \"OK to delete transactions entered before\" to"
                 " a later date.",
             false, MsgKind::Warning, mbOK);
}

TBankTransactionRec Fitted(const TBankTransactionRec& entry) {
  TBankTransactionRec record = entry;
  record.Description.resize(std::min(record.Description.size(), record.kDescriptionChars));
  record.Reference.resize(std::min(record.Reference.size(), record.kReferenceChars));
  record.Date.resize(std::min(record.Date.size(), record.kDateChars));
  record.DateSerial = DateTextToSerial(record.Date);
  return record;
}

// Makes room for one more in a full file by dropping its first transaction
// dated before the file's own delete-before date; false when none may go.
bool MakeRoom(TBankFileImage& image) {
  auto& list = image.Transactions;
  if (static_cast<int>(list.size()) < TBankTransactions::kCapacity) return true;
  const double before = DateTextToSerial(image.DeleteBeforeDate);
  const auto old = std::find_if(list.begin(), list.end(), [before](const auto& r) {
    return r.DateSerial > 0 && r.DateSerial < before;
  });
  if (old == list.end()) return false;
  list.erase(old);
  return true;
}

TBankPostResult Apply(int kind, TBankFileImage& image, const TBankTransactionRec& newEntry,
                      const TBankTransactionRec& oldEntry) {
  auto& list = image.Transactions;
  if (kind == bpAdd) {
    if (!MakeRoom(image)) return TBankPostResult::FileFull;
    list.push_back(Fitted(newEntry));
    image.Balance += newEntry.Amount;
    return TBankPostResult::Posted;
  }
  const auto equal = std::find_if(list.begin(), list.end(),
                                  [&](const auto& r) { return RecordsEqual(r, oldEntry); });
  if (equal == list.end()) return TBankPostResult::NotFound;
  if (kind == bpReplace) {
    *equal = Fitted(newEntry);
    image.Balance += newEntry.Amount;
  } else {
    list.erase(equal);
  }
  image.Balance -= oldEntry.Amount;
  return TBankPostResult::Posted;
}

TBankPostResult ResultOfWrite(const TStatus& written) {
  if (written.ok()) return TBankPostResult::Posted;
  return written.code() == StatusCode::DiscFull ? TBankPostResult::DiscFull
                                                : TBankPostResult::Failed;
}

}  // namespace

TBankPostResult PostToBankFile(int kind, std::string_view name, const TBankTransactionRec& newEntry,
                               const TBankTransactionRec& oldEntry) {
  if (kind < bpAdd || kind > bpDelete) return TBankPostResult::Failed;
  // The open file's entries live in memory; its disc copy is not to drift.
  if (IsOpenFile(fkBank, name)) return TBankPostResult::OpenFile;
  if (!CanWriteFolder(DataPaths[fkBank])) return TBankPostResult::FolderNotWritable;
  const fs::path path = BankFilePath(name);
  std::string bytes;
  if (path.empty() || !ReadWholeFile(path, bytes).ok()) return TBankPostResult::Failed;
  TBankFileImage image;
  if (!ReadBankFileImage(std::move(bytes), image).ok()) return TBankPostResult::Failed;

  const TBankPostResult applied = Apply(kind, image, newEntry, oldEntry);
  if (applied == TBankPostResult::FileFull) WarnFileFull(path);
  if (applied != TBankPostResult::Posted) return applied;
  image.TransactionFlags =
      std::string(1, image.TransactionFlags.empty() ? 'M' : image.TransactionFlags[0]) + "S";
  image.CategoryFlags = image.CategoryFlags.substr(0, 1);

  const TFileBytes file = BankFileBytes(image);
  if (!file.Status.ok()) return TBankPostResult::Failed;
  return ResultOfWrite(WriteDocumentFile(fkBank, path, file.Bytes));
}

}  // namespace tw
