/*
 * Keeps the wizard's answers in public fields and turns them into two linked files at the end. The
 * page number decides which answer must be present before Next moves on. Names go through NameFree
 * when an edit is left and again in Finish, which then makes both files current, sets the balance,
 * saves the Bank file, links it and saves the Portfolio, in that order.
 */
#include "portfolio/WizVirtualModel.h"

#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/NewFileRules.h"
#include "base/NumberFormat.h"
#include "base/PathUtils.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "services/GenSwitch.h"

namespace tw {

namespace {

constexpr int kPortfolioPage = 1;
constexpr int kBankPage = 2;
constexpr int kBalancePage = 3;
constexpr int kMaxPracticeNumber = 100;

// Whether the kind's normal folder holds the named file, whatever the case
// of its letters.
bool FileOfNameExists(int kind, const std::string& name) {
  return FindFileInFolder(DataPaths[kind], DiscNameOf(name) + DottedExtension(kind)).has_value();
}

std::string FileWithExtension(int kind, const std::string& name) {
  return name + DottedExtension(kind);
}

void Tell(const std::string& heading, const std::string& text) {
  TaskMsgDlg(heading, text, false, MsgKind::Warning, mbOK);
}

}  // namespace

// BankFileName copies PortFileName, so PortFileName must stay declared first. The proposed name
// was looked up among Portfolio files only; a Bank file of that name is caught by BankNameLeft.
TWizVirtualModel::TWizVirtualModel()
    : PortFileName(FirstFreeName(fkPortfolio)), BankFileName(PortFileName) {}

std::string TWizVirtualModel::FirstFreeName(int kind) {
  const std::string stem = "virt01";
  for (int n = 1; n <= kMaxPracticeNumber; ++n) {
    const std::string number = std::to_string(n);
    // The number overwrites the end of the six-character stem: 1 keeps "virt0" and gives "virt01",
    // 10 keeps "virt" and gives "virt10", 100 keeps "vir" and gives "vir100".
    const std::string candidate = stem.substr(0, 6 - number.size()) + number;
    if (!FileOfNameExists(kind, candidate)) return candidate;
  }
  return {};
}

bool TWizVirtualModel::NextEnabled() const {
  switch (page_) {
    case kPortfolioPage:
      return !PortFileName.empty();
    case kBankPage:
      return !BankFileName.empty();
    case kBalancePage:
      return Balance.has_value();
    default:
      return true;
  }
}

std::string TWizVirtualModel::NextCaption() const {
  return page_ == kLastPage ? "&Finish" : "&Next  >";
}

void TWizVirtualModel::Back() {
  if (BackEnabled()) --page_;
}

bool TWizVirtualModel::Next() {
  if (page_ >= kLastPage || !NextEnabled()) return false;
  ++page_;
  return true;
}

std::array<std::string, 3> TWizVirtualModel::SummaryLines() const {
  return {"      Create a Portfolio file [" + FileWithExtension(fkPortfolio, PortFileName) +
              "] to record your shares.",
          "      Create a Bank file [" + FileWithExtension(fkBank, BankFileName) +
              "] to record your cash.",
          "      Enter an opening balance of \xA3" + FormatReal(0, 2, Balance.value_or(0)) +
              " in your bank account."};
}

bool TWizVirtualModel::NameFree(int kind, std::string& name, const char* what) {
  // The shortened name is written back to the caller's field, so the check, the warning and the
  // file made later use the same spelling. An empty name passes here without a warning; callers
  // that need one must test for it.
  name = ShortFileName(name, false);
  if (name.empty() || !FileOfNameExists(kind, name)) return true;
  Tell("File Already Exists",
       std::string("There is already a virtual ") + what + " called " + name);
  name.clear();
  return false;
}

bool TWizVirtualModel::PortNameLeft() { return NameFree(fkPortfolio, PortFileName, "Portfolio"); }

bool TWizVirtualModel::BankNameLeft() { return NameFree(fkBank, BankFileName, "Bank"); }

bool TWizVirtualModel::Finish(TGenSwitch& gen) {
  // The first refused name ends the test, so one warning shows at a time. The empty tests follow
  // because NameFree accepts an empty name.
  if (!PortNameLeft() || !BankNameLeft() || PortFileName.empty() || BankFileName.empty() ||
      !Balance)
    return false;
  // Both questions come before anything is made, so a Cancel at either
  // leaves both open files as they were.
  if (!gen.Saver.AskSaveModified(fkPortfolio) || !gen.Saver.AskSaveModified(fkBank)) return false;
  gen.Files.SetCurrentFile(fkPortfolio, PortFileName, PortFileDesc);
  gen.Files.SetCurrentFile(fkBank, BankFileName, BankFileDesc);
  // Set only after SetCurrentFile, so that the balance goes to the new Bank file.
  BankAccount().Transactions.Balance = *Balance;
  const std::string bankFile = FileWithExtension(fkBank, BankFileName);
  const std::string portfolioFile = FileWithExtension(fkPortfolio, PortFileName);
  // The Bank file is saved first, so the Portfolio is never linked to one that failed to save.
  if (!gen.Saver.SaveCurrentFile(fkBank)) {
    Tell("Practice Portfolio Not Saved",
         "The Bank file " + bankFile + " could not be saved, so the Portfolio file " +
             portfolioFile + " was neither linked to it nor saved.");
    return false;
  }
  TAssocFiles& banks = Portfolio().BankFiles;
  banks.InsertFile(1);
  banks.Rec(1).FileName = BankFileName;
  banks.Rec(1).Description = BankFileDesc.substr(0, TAssocFile::kDescriptionChars);
  // A failure here is reported, yet the wizard still closes and the transactions window opens,
  // because the Bank file exists by now.
  if (!gen.Saver.SaveCurrentFile(fkPortfolio))
    Tell("Practice Portfolio Not Saved", "The Bank file " + bankFile +
                                             " has been saved, but the Portfolio file " +
                                             portfolioFile + " linked to it could not be saved.");
  if (OpenTransactions) OpenTransactions();
  return true;
}

}  // namespace tw
