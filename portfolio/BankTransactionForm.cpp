/*
 * Keeps one bank entry in Rec while the dialog edits it. Load fills the lists that the Select
 * methods index, so it comes first; the methods named after leaving a field then store its value,
 * and Validate judges the result. The amount is one signed number, negative for a debit, from
 * which both amount boxes and the transfer wording are derived. For a new transfer, changes of
 * category, file or amount rebuild the description.
 */
#include "portfolio/BankTransactionForm.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/DateSerial.h"
#include "base/DiscNames.h"
#include "base/Globals.h"
#include "base/NumberFormat.h"
#include "base/PathUtils.h"
#include "controls/OpenFileList.h"
#include "portfolio/BankTransactionsModel.h"

namespace tw {

std::vector<std::string> BankTransferFiles() {
  std::vector<std::string> files;
  for (const std::string& discName : FolderFiles(DataPaths[fkBank], "*.ba3")) {
    std::optional<std::string> name = DataFileNameOf(discName);
    // The open file is left out by its name without extension, while the list keeps the full file
    // name.
    if (name && !NamesOpenBankFile(FileNameNoExt(*name))) files.push_back(std::move(*name));
  }
  return files;
}

void TBankTransactionForm::Load(const TBankTransactionRec& entry, int mode,
                                std::vector<std::string> transferFiles) {
  Rec = entry;
  Mode = mode;
  TransferFile.clear();
  transferList_ = std::move(transferFiles);
  // Without these resets a form loaded a second time would keep the last entry's selections.
  transferIndex_ = -1;
  categoryList_.clear();
  categoryIndex_ = -1;
  for (int pos = 1; pos <= categories_.Count(); ++pos) {
    const int number = categories_.OrderAt(pos);
    categoryList_.push_back(categories_.Rec(number).Name);
    // Display positions start at 1 and list indexes at 0, so position 3 is index 2. An entry whose
    // category is not listed leaves -1.
    if (number == entry.Category) categoryIndex_ = pos - 1;
  }
  TransferPart();
}

bool TBankTransactionForm::ShowsTransfer() const {
  // The index is tested first, so the category record is read only when a listed category is
  // selected.
  return Mode == imAdd && categoryIndex_ >= 0 &&
         categories_.Rec(Rec.Category).Code == kTransferCode;
}

std::string TBankTransactionForm::TransferLabel() const {
  return Rec.Amount > 0 ? "Trans&fer from" : "Trans&fer to";
}

void TBankTransactionForm::TransferPart() {
  if (!ShowsTransfer()) return;
  // A new transfer starts out as money going out: a credit of 250 becomes 0 and the description
  // begins with "To: ". CreditLeft can still turn it into money coming in.
  if (Rec.Amount > 0) Rec.Amount = 0;
  BuildTransferDescription();
}

void TBankTransactionForm::BuildTransferDescription() {
  if (!ShowsTransfer()) return;
  // An amount of -50 and the file Savings give "To: Savings". Only the description is cut to
  // length; TransferFile stays whole.
  Rec.Description = ((Rec.Amount > 0 ? "From: " : "To: ") + TransferFile)
                        .substr(0, TBankTransactionRec::kDescriptionChars);
}

void TBankTransactionForm::SelectCategory(int index) {
  if (index < 0 || index >= static_cast<int>(categoryList_.size())) return;
  categoryIndex_ = index;
  Rec.Category = categories_.OrderAt(index + 1);
  TransferPart();
}

void TBankTransactionForm::SelectTransfer(int index) {
  if (index < 0 || index >= static_cast<int>(transferList_.size())) return;
  transferIndex_ = index;
  // The whole name: a name cut short could name another Bank file.
  TransferFile = FileNameNoExt(transferList_[index]);
  BuildTransferDescription();
}

void TBankTransactionForm::DescriptionLeft(std::string_view text) {
  Rec.Description = std::string(text.substr(0, TBankTransactionRec::kDescriptionChars));
}

void TBankTransactionForm::ReferenceLeft(std::string_view text) {
  Rec.Reference = std::string(text.substr(0, TBankTransactionRec::kReferenceChars));
}

void TBankTransactionForm::DateLeft(std::string_view date) {
  Rec.Date = std::string(date);
  // The serial is derived from the text, so the two must be set together.
  Rec.DateSerial = DateTextToSerial(Rec.Date);
}

std::string TBankTransactionForm::DebitText() const {
  return Rec.Amount <= 0 ? FormatReal(1, 2, -Rec.Amount) : std::string();
}

std::string TBankTransactionForm::CreditText() const {
  return Rec.Amount > 0 ? FormatReal(1, 2, Rec.Amount) : std::string();
}

void TBankTransactionForm::DebitLeft(double value) {
  // The sign typed does not matter: 25 and -25 both give -25.
  Rec.Amount = -std::fabs(value);
  BuildTransferDescription();
}

void TBankTransactionForm::CreditLeft(double value) {
  Rec.Amount = std::fabs(value);
  BuildTransferDescription();
}

void TBankTransactionForm::MinusInDebit() {
  // Turns a credit of 40 into -40; an amount that is 0 or already a debit stays as it is.
  if (Rec.Amount > 0) DebitLeft(Rec.Amount);
}

void TBankTransactionForm::MinusInCredit() {
  if (Rec.Amount < 0) CreditLeft(-Rec.Amount);
}

// Reports the first problem only, in the order category, transfer file, date. The category comes
// first because ShowsTransfer depends on it.
TItemCheck TBankTransactionForm::Validate() const {
  if (Mode == imDelete) return {};
  if (categoryIndex_ < 0) return TItemCheck::Standard(tfCategory, kIncompleteInformation);
  if (ShowsTransfer()) {
    if (TransferFile.empty()) return TItemCheck::Standard(tfTransfer, kIncompleteInformation);
    // Checked here as well, because the form takes its transfer list from the caller and does not
    // filter it.
    if (NamesOpenBankFile(TransferFile))
      return TItemCheck::Warning(tfTransfer, "Transfer Not Possible",
                                 TransferFile +
                                     " is the Bank file open here.\r\rA transfer goes to "
                                     "another Bank file.");
  }
  if (Rec.Date.empty()) return TItemCheck::Standard(tfDate, kIncompleteInformation);
  return {};
}

}  // namespace tw
