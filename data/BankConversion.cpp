/*
 * Moves the bank accounts embedded in a portfolio into separate Bank files, one account after
 * another. For each account the user confirms a name and description, the entries are converted
 * into a working TBankAccount, the file is written, and then the portfolio lists the file and
 * matching deals and dividends point to it. That order matters: links follow only a successful
 * write, and the next free name is found by looking at the disk, so the previous file must already
 * be there. The embedded data is cleared after a full run; a stop leaves it in place.
 */
#include "data/BankConversion.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string_view>

#include "base/DateSerial.h"
#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/MessageBox.h"
#include "base/SafeFile.h"
#include "base/TextHelpers.h"
#include "data/BankAccount.h"
#include "data/BankConversionAsk.h"
#include "data/BankFile.h"
#include "data/Portfolio.h"

namespace tw {

namespace {

constexpr int kLastSequentialNumber = 999;
// The colon must stand at index 0 to 4, which just fits the four-letter codes: in "Sell:" it is at
// 4.
constexpr std::size_t kCodeSearchChars = 5;
// The old files kept 16 characters of text and 6 more in the date field.
constexpr std::size_t kOldTextChars = 22;
// The order carries meaning: index plus 1 is the category number, so "Buy" gives 1 and "Trnf"
// gives 10. Moving an element would reclassify converted entries and put the constants below out
// of step.
constexpr std::array<std::string_view, 10> kOldCodes = {"Buy", "Sell", "Rgts", "PPay", "Divi",
                                                        "Cap", "Wdwl", "Dep",  "Int",  "Trnf"};
constexpr int kCashWithdrawal = 7;
constexpr int kCapitalRepayment = 6;
constexpr int kDividendCategory = 5;
// Indexed by category minus 1, so an entry of category 3 looks for transactions of type 'R'.
constexpr std::string_view kDealLetters = "BSRP";  // categories 1 to 4

// Compares rounded hundredths, because equal sums held as doubles can differ in their last bits:
// 0.1 + 0.2 and 0.3 both give 30.
bool SameMoney(double a, double b) { return std::llround(a * 100) == std::llround(b * 100); }

bool NoFile(const std::string& name) { return name.empty() || name == "-"; }

// Created and Dropped let the run go on to the next account; Stop ends it and makes Run() return
// false.
enum class Outcome { Created, Dropped, Stop };

// Runs the conversion account by account with one Bank account of its own,
// so that the open Bank file is not touched.
class AccountConverter {
 public:
  explicit AccountConverter(TPortfolio& p) : p_(p) {}

  bool Run() {
    const auto& accounts = p_.EmbeddedBank.Accounts;
    for (std::size_t a = 0; a < accounts.size(); ++a) {
      // Entries refer to their account by a number counted from 1, hence the index plus 1.
      const Outcome outcome = ConvertAccount(static_cast<int>(a) + 1, accounts[a]);
      if (outcome == Outcome::Stop) return false;
      dropped_ = dropped_ || outcome == Outcome::Dropped;
    }
    return true;
  }

  bool Dropped() const { return dropped_; }

 private:
  Outcome ConvertAccount(int number, const TEmbeddedBankAccount& account) {
    // The name is looked up afresh for each account: once Bank0001 has been saved, the next
    // account is offered Bank0002 if that is free.
    TBankFileProposal proposal{FreeSequentialBankFileName(), account.Name};
    if (proposal.Name.empty()) {
      TaskMsgDlg("No Free Bank File Name",
                 "Every Bank file name from Bank0001 to Bank0999 is in use, so the bank "
                 "accounts of this Portfolio file cannot be converted.",
                 true, MsgKind::Warning, mbOK);
      return Outcome::Stop;
    }
    proposal.Description.resize(
        std::min(proposal.Description.size(), TBankFileProposal::kDescriptionChars));
    TBankFileProposal chosen;
    // Cancelling the name question leads to a second one. Yes gives up this account only, No
    // offers the same proposal again, and any other answer stops the whole run.
    while (!BankConversionAsker().AskNewBankFile(proposal, chosen)) {
      const int answer = TaskMsgDlg(
          "Lose Data", "Do you want to lose all data for '" + proposal.Description + "' ? ", true,
          MsgKind::Confirmation, mbYesNoCancel);
      if (answer == mrYes) return Outcome::Dropped;
      if (answer != mrNo) return Outcome::Stop;
    }
    FillAccount(number, account);
    if (!Save(chosen)) return Outcome::Stop;
    AddAssocFile(chosen);
    LinkPortfolioRecords(number, chosen.Name);
    return Outcome::Created;
  }

  void FillAccount(int number, const TEmbeddedBankAccount& account) {
    // The same object serves one account after another, so the entries of the previous one must go
    // first.
    bank_->Reset();
    TBankTransactions& transactions = bank_->Transactions;
    transactions.Sort.SortLetter = 'e';
    for (const TEmbeddedBankEntry& entry : p_.EmbeddedBank.Entries) {
      if (entry.Account != number) continue;
      const TBankTransactionRec record = ConvertEmbeddedEntry(entry);
      transactions.AddTransaction(record.Category, record.Description, record.Amount, record.Date);
    }
    // Set after the entries are added, so that the opening balance stands whatever the additions
    // did to this field.
    transactions.Balance = account.OpeningBalance;
  }

  // Only a saved Bank file is named in the portfolio.
  void LinkPortfolioRecords(int number, const std::string& fileName) {
    // Converts the embedded entries again instead of reading bank_, so any sorting done while
    // saving has no effect on the links.
    for (const TEmbeddedBankEntry& entry : p_.EmbeddedBank.Entries) {
      if (entry.Account == number) LinkPortfolioRecord(ConvertEmbeddedEntry(entry), fileName);
    }
  }

  // The transaction or dividend that the entry was paid for now names the
  // new Bank file.
  void LinkPortfolioRecord(const TBankTransactionRec& entry, const std::string& fileName) {
    const std::string security = TrimTrailingSpaces(entry.Description);
    // Security numbers count from 1; a number outside the list matches nothing and is never used
    // as an index.
    const auto named = [&](int n) {
      return n >= 1 && n <= p_.Securities.Count() && p_.Securities.Rec(n).Name == security;
    };
    if (entry.Category >= 1 && entry.Category <= static_cast<int>(kDealLetters.size())) {
      const char letter = kDealLetters[entry.Category - 1];
      for (int n = 1; n <= p_.Transactions.Count(); ++n) {
        TTransactionRec& t = p_.Transactions.Rec(n);
        // Records that already name a file are passed over, so two identical entries link to two
        // identical transactions, one each. The signs are opposite here: an entry of -250.00 fits
        // a Total of 250.00.
        if (NoFile(t.LinkedFile) && t.TransType == letter && named(t.Security) &&
            t.DateSerial == entry.DateSerial && SameMoney(t.Total, -entry.Amount)) {
          t.LinkedFile = fileName;
          return;
        }
      }
    }
    if (entry.Category != kDividendCategory) return;
    for (int n = 1; n <= p_.Dividends.Count(); ++n) {
      TDividendRec& d = p_.Dividends.Rec(n);
      // Unlike the deals above, a dividend has the same sign on both sides: an entry of 40.00 fits
      // a NetDividend of 40.00.
      if (d.Kind == 'O' && NoFile(d.BankFile) && named(d.Security) &&
          d.DateSerial == entry.DateSerial && SameMoney(d.NetDividend, entry.Amount)) {
        d.BankFile = fileName;
        return;
      }
    }
  }

  bool Save(const TBankFileProposal& chosen) {
    TDataFileHeader header;
    header.Description = chosen.Description;
    const std::filesystem::path path = BankFilePath(chosen.Name);
    const TFileBytes file = BankFileBytes(*bank_, header);
    // If the bytes could not be built, nothing is written, and that status is reported through the
    // same message as a failed write.
    const TStatus written = file.Status.ok() ? WriteFileSafely(path, file.Bytes) : file.Status;
    if (written.ok()) return true;
    TaskMsgDlg("Cannot Save Bank File",
               "The Bank file " + ShownDiscName(path.string()) + " could not be written.\r\r" +
                   written.Sentence() +
                   "\r\rThe bank accounts from this one on have not been converted.",
               true, MsgKind::Error, mbOK);
    return false;
  }

  void AddAssocFile(const TBankFileProposal& chosen) {
    TAssocFiles& files = p_.BankFiles;
    files.SetCount(files.Count() + 1);
    TAssocFile& file = files.Rec(files.Count());
    file.FileName = chosen.Name;
    file.Description = chosen.Description;
  }

  TPortfolio& p_;
  std::unique_ptr<TBankAccount> bank_ = std::make_unique<TBankAccount>();
  bool dropped_ = false;
};

// A single dropped account is enough to leave out the sentence saying that the transactions have
// been saved.
void TellToSave(std::string_view portfolioName, bool dropped) {
  std::string text;
  if (!dropped) text = "Your bank transactions have been saved in new separate Bank files.\r\r";
  text += "Your Portfolio file [" + std::string(portfolioName) +
          ".ac5] has been reorganised but not saved.\r\rPlease save the Portfolio file now.";
  TaskMsgDlg("Save Portfolio File", text, true, MsgKind::Information, mbOK);
}

}  // namespace

// Cuts the prefix so that prefix and digits fill eight characters: for 12 it keeps "Bank00" and
// gives "Bank0012". The inner limit of 8 keeps the unsigned subtraction from wrapping round on
// longer numbers.
std::string SequentialBankFileName(int r) {
  const std::string digits = std::to_string(r);
  return std::string("Bank000").substr(0, 8 - std::min<std::size_t>(digits.size(), 8)) + digits;
}

std::string FreeSequentialBankFileName() {
  for (int r = 1; r <= kLastSequentialNumber; ++r) {
    std::string name = SequentialBankFileName(r);
    if (IsFreeBankFileName(name)) return name;
  }
  return {};
}

TBankTransactionRec ConvertEmbeddedEntry(const TEmbeddedBankEntry& entry) {
  TBankTransactionRec record;
  record.Amount = entry.Amount;
  record.DateSerial = DateTextToSerial(entry.Date);
  // The text is rebuilt from the serial number, so the record's two date fields agree.
  record.Date = SerialToDateText(record.DateSerial);
  const std::string text = entry.Text.substr(0, std::min(entry.Text.size(), kOldTextChars));
  record.Description = text;
  // The default for a text without a code; an amount of exactly 0 counts as 6.
  record.Category = entry.Amount > 0 ? kCashWithdrawal : kCapitalRepayment;
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos || colon >= kCodeSearchChars) return record;
  const std::string code = TrimTrailingSpaces(text.substr(0, colon));
  for (std::size_t c = 0; c < kOldCodes.size(); ++c) {
    if (code != kOldCodes[c]) continue;
    record.Category = static_cast<int>(c) + 1;
    // The old program wrote "Code: text"; a text written without the blank
    // keeps its first letter.
    const std::size_t start =
        colon + 1 < text.size() && text[colon + 1] == ' ' ? colon + 2 : colon + 1;
    record.Description = text.substr(std::min(start, text.size()));
    return record;
  }
  // A short prefix that is not in the table, as in "Tax: May", ends here. The comparison is exact,
  // so "buy: X" does too.
  record.Category = 0;
  return record;
}

bool TPortfolio::ConvertBankAccounts(std::string_view portfolioName) {
  AccountConverter converter(*this);
  if (!converter.Run()) return false;
  // Must wait until the run is complete: the converter reads these accounts and entries
  // throughout, and after a stop they are still needed.
  EmbeddedBank = {};
  TellToSave(portfolioName, converter.Dropped());
  return true;
}

}  // namespace tw
