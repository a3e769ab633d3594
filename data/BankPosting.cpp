#include "data/BankPosting.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "base/DateSerial.h"
#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "base/SafeFile.h"
#include "base/SafeSave.h"
#include "data/BankFile.h"
#include "data/BankFileImage.h"
#include "data/NamedFiles.h"
#include "settings/OptOperation.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

void WarnFileFull(const fs::path& path) {
  TaskMsgDlg("Bank File Full",
             "There is no room to enter more transactions in the Bank file [" +
                 ShownDiscName(path.string()) +
                 "] .\r\r"
                 "Open that Bank file and then either delete a transaction"
                 " or go to " +
                 MenuPath(TMenuPlace::DeletionDates) +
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

TBankPostOutcome Failure(TStatus why) { return {TBankPostResult::Failed, std::move(why)}; }

// The bytes of the named Bank file on disc and the stamp of the file
// read, unless it is the open one (and openFile refuses it) or cannot be
// posted into; then the outcome that says why.
std::optional<TBankPostOutcome> ReadPostable(std::string_view name, TOpenBankFile openFile,
                                             fs::path& path, std::string& bytes, TDiscStamp& read) {
  // The open file's entries live in memory; its disc copy is not to drift.
  if (openFile == TOpenBankFile::Refused && IsOpenFile(fkBank, name))
    return TBankPostOutcome{TBankPostResult::OpenFile, {}};
  if (const int error = FolderWriteError(DataPaths[fkBank]))
    return Failure(TStatus::FromErrno(error, "writing in the Banks folder"));
  path = BankFilePath(name);
  if (path.empty())
    return Failure(TStatus::Of(StatusCode::Refused, "the name is no plain Bank file name"));
  FileInfo opened;
  if (TStatus status = ReadWholeFile(path, bytes, &opened); !status.ok())
    return Failure(std::move(status.AtStep("reading the Bank file")));
  read = TDiscStamp::Of(opened);
  return std::nullopt;
}

// Writes bytes over the Bank file at path, read as the file `read`, and
// only while it is still that file.
TBankPostOutcome Rewrite(const fs::path& path, const TDiscStamp& read, std::string_view bytes) {
  TBankPostOutcome outcome;
  outcome.Read = read;
  if (TStatus written =
          WriteDocumentFile(fkBank, path, bytes, MiscOper.Backup, read, &outcome.Written);
      !written.ok())
    return Failure(std::move(written));
  return outcome;
}

}  // namespace

TBankPostOutcome PostToBankFile(int kind, std::string_view name,
                                const TBankTransactionRec& newEntry,
                                const TBankTransactionRec& oldEntry,
                                const TBeforeBankWrite& beforeWrite, TOpenBankFile openFile) {
  if (kind < bpAdd || kind > bpDelete)
    return Failure(TStatus::Of(StatusCode::Refused, "no such change of a Bank file"));
  fs::path path;
  std::string bytes;
  TDiscStamp disc;
  if (std::optional<TBankPostOutcome> refused = ReadPostable(name, openFile, path, bytes, disc))
    return *refused;
  TBankFileImage image;
  if (TStatus read = ReadBankFileImage(bytes, image); !read.ok())
    return Failure(std::move(read.AtStep("reading the Bank file")));

  const TBankPostResult applied = Apply(kind, image, newEntry, oldEntry);
  if (applied == TBankPostResult::FileFull) WarnFileFull(path);
  if (applied != TBankPostResult::Posted) return {applied, {}};
  image.TransactionFlags =
      std::string(1, image.TransactionFlags.empty() ? 'M' : image.TransactionFlags[0]) + "S";
  image.CategoryFlags = image.CategoryFlags.substr(0, 1);

  TFileBytes file = BankFileBytes(image);
  if (!file.Status.ok()) return Failure(std::move(file.Status));
  if (beforeWrite) {
    if (TStatus noted = beforeWrite(bytes, file.Bytes); !noted.ok())
      return Failure(std::move(noted));
  }
  return Rewrite(path, disc, file.Bytes);
}

TBankPostOutcome RestoreBankFile(std::string_view name,
                                 const std::function<bool(std::string_view)>& expected,
                                 std::string_view original, TOpenBankFile openFile) {
  fs::path path;
  std::string bytes;
  TDiscStamp disc;
  if (std::optional<TBankPostOutcome> refused = ReadPostable(name, openFile, path, bytes, disc))
    return *refused;
  if (bytes == original) {
    TBankPostOutcome unchanged;
    unchanged.Read = unchanged.Written = disc;
    return unchanged;
  }
  if (!expected(bytes)) return {TBankPostResult::NotFound, {}};
  return Rewrite(path, disc, original);
}

}  // namespace tw
