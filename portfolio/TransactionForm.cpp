/*
 * Holds the working state of one transaction entry and turns each choice made in the dialog into
 * changes of the record and its amounts. Prepare loads the record and its security. After that,
 * the choosing and leaving methods update Rec and Security, copy what the sums need into Amounts
 * and recalculate. Shown, Enterable and NextOnEnter derive from that state which fields appear and
 * where Enter goes. Until Accept runs, the entry methods work on copies, so a new security or a
 * changed price reaches the Portfolio only there. Validate is the check meant to come before it.
 */
#include "portfolio/TransactionForm.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "base/DateSerial.h"
#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "base/TextCompare.h"
#include "base/TextHelpers.h"
#include "data/Companies.h"
#include "portfolio/TransactionAccept.h"
#include "portfolio/TransactionPrepare.h"
#include "services/CurrentFiles.h"
#include "services/GenSwitch.h"
#include "settings/OptOperation.h"

namespace tw {
namespace fs = std::filesystem;

namespace {

bool OfferedType(char letter) {
  return letter != 0 && kTypeCodes.find(letter) != std::string_view::npos;
}

// A text shorter than the limit comes back whole, since substr from 0 never throws.
std::string Cut(std::string_view text, std::size_t chars) {
  return std::string(text.substr(0, chars));
}

// The files of a kind in the folder, as named on the disc, without regard
// to case in their order. A name a data file cannot spell is left out: kept
// with "?" for its missing letters, it would name no file.
std::vector<std::string> FilesIn(const fs::path& folder, int kind) {
  std::vector<std::string> names;
  std::error_code error;
  const std::string extension = DottedExtension(kind);
  // A folder that cannot be opened gives the end iterator at once and so an empty list. An entry
  // whose kind cannot be read is only skipped, because the increment that follows sets the error
  // afresh; a failed increment ends the loop and keeps the names found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::optional<std::string> spelt = DataFileNameOf(it->path().filename().string());
    if (!spelt) continue;
    const std::string& name = *spelt;
    // The name must be longer than the extension, so a file called by the extension alone is not
    // listed, as it would leave an empty name once the extension is cut off.
    if (name.size() > extension.size() &&
        SameText(std::string_view(name).substr(name.size() - extension.size()), extension))
      names.push_back(name);
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  return names;
}

}  // namespace

// Fills the captions in the order of the struct: price, number, net, total, bank, then their five
// hints in the same order. A letter without a case, including the 0 that Type() gives while no
// type is chosen, leaves all ten empty. BankShown relies on the bank caption being empty to hide
// that group, so giving a type such a caption also makes its Bank file enterable.
TTransactionLabels TransactionLabelsOf(char letter, bool showNumber) {
  TTransactionLabels l;
  switch (letter) {
    case 'B':
      l = {"&Price each",
           "Nu&mber bought",
           "Net c&ost",
           "Tot&al cost",
           "Debi&t",
           "Price for each share",
           "Number of shares bought",
           "Net cost [ price each x number bought ]",
           "Overall cost of transaction",
           "Debit bank account with total cost"};
      break;
    case 'S':
      l = {"&Price each",
           "Nu&mber sold",
           "Net pr&oceeds",
           "Tot&al proceeds",
           "Credi&t",
           "Price for each share",
           "Number of shares sold",
           "Net proceeds [ price each x number sold ]",
           "Overall proceeds of transaction",
           "Credit bank account with total proceeds"};
      break;
    case 'C':
    case 'F':
      l = {"", "Nu&mber received", "", "", "", "", "Number of shares received", "", "", ""};
      break;
    case 'R':
      l = {"Rights &price",
           "Nu&mber received",
           "",
           "Tot&al cost",
           "Debi&t",
           "Rights price for each share",
           "Number of shares received",
           "",
           "Overall cost of transaction",
           "Debit bank account with total cost"};
      break;
    case 'L':
      l = {"&Price each",
           "Nu&mber sold",
           "",
           "Tot&al proceeds",
           "Credi&t",
           "Price for each right sold",
           "Number of rights sold",
           "",
           "Overall proceeds of transaction",
           "Credit bank account with total proceeds"};
      break;
    case 'P':
      l = {"&Part payment",
           "Nu&mber held",
           "",
           "Tot&al cost",
           "Debi&t",
           "Part payment for each share",
           "Number of shares held",
           "",
           "Overall cost of transaction",
           "Debit bank account with total cost"};
      break;
    // This type has a cost but no bank caption, so BankShown is false for it and no Bank file is
    // asked for.
    case 'D':
      l = {"Nominal &price",
           "Nu&mber received",
           "",
           "Nomin&al cost",
           "",
           "Nominal price for each share",
           "Number of shares received",
           "",
           "Nominal cost of transaction",
           ""};
      break;
    // The price place carries the old holding here, which is why Enterable refuses efPrice for 'N'
    // even when the field is shown.
    case 'N':
      l = {"Old number held",           "New nu&mber held",          "", "", "",
           "Old number of shares held", "New number of shares held", "", "", ""};
      break;
    default:
      break;
  }
  // Only a caption that is already there is replaced; filling an empty one would give a number
  // field to a type that has none.
  if (!showNumber && !l.Number.empty()) {
    l.Number = "(Nominal amount)";
    l.NumberHint = "Nominal amount held";
  }
  return l;
}

// ChooseCompaniesFile gets no default and stays empty until the owner sets it, so it has to be
// tested before it is called.
TTransactionForm::TTransactionForm(TPortfolio& portfolio) : portfolio_(portfolio) {
  UseMatchingFiles = [] { return TCurrentFiles::UseMatchingFiles(); };
  OpenMatchingFile = [] { return GenSwitch().Files.OpenMatchingFile(fkPortfolio); };
}

// The steps depend on each other: Security must be loaded before ShowNumber() is asked, since that
// looks up the security's type, and the fields of Amounts must be set before Amounts.Prepare takes
// the record. Prepared is copied before a Bank file is proposed, so it keeps the date and time
// that Accept later searches by.
void TTransactionForm::Prepare(int mode, const TTransactionRec& record) {
  Mode = mode;
  Rec = record;
  Prepared = record;
  Typed = false;
  NewSecurity = false;
  PickedCode.clear();
  ClearSecurityRecord(Security);
  const bool known = Rec.Security >= 1 && Rec.Security <= portfolio_.Securities.Count();
  if (known) Security = portfolio_.Securities.Rec(Rec.Security);
  SecurityText = known ? Security.Name : std::string();
  TypeChosen = OfferedType(Rec.TransType);
  Amounts = TTransactionAmounts();
  // A record without a type is reckoned as 'B', but TypeChosen stays false, so Type() still gives
  // 0 and the amount fields stay closed to entry.
  Amounts.TransType = Rec.TransType ? Rec.TransType : 'B';
  Amounts.PriceUnit = Security.PriceUnit;
  Amounts.Rates = portfolio_.Currencies.Base();
  Amounts.Holding = Security.Holding;
  Amounts.HoldingCost = Security.BookCost;
  Amounts.ShowNumber = ShowNumber();
  Basis = 0;
  AssociatedBanksOnly = true;
  AssociatedPortfoliosOnly = true;
  if (Rec.TransType != 'T')
    Rec.LinkedFile = ProposedBankFile(mode, Rec.LinkedFile, LoadedBank, portfolio_.BankFiles);
  Amounts.Prepare(Rec);
}

// A type number outside the list of instruments, as a cleared security may have, counts as
// including costs.
bool TTransactionForm::IncludeCosts() const {
  const int type = Security.SecurityType;
  if (type < 1 || type > portfolio_.Instruments.Count()) return true;
  return portfolio_.Instruments.Rec(type).IncludeCosts != 0;
}

// Falls back to true in the same way, so the number is shown until a security with a known
// instrument says otherwise.
bool TTransactionForm::ShowNumber() const {
  const int type = Security.SecurityType;
  if (type < 1 || type > portfolio_.Instruments.Count()) return true;
  return portfolio_.Instruments.Rec(type).ShowNumber != 0;
}

// Amounts decides about the amount fields, but the bank flag is replaced by the form's own rule,
// which also depends on where the record came from.
TTransactionFields TTransactionForm::Shown() const {
  TTransactionFields shown = Amounts.Fields(IncludeCosts());
  shown.Bank = BankShown();
  return shown;
}

bool TTransactionForm::BankShown() const {
  if (TransferredIn(Rec)) return false;
  return !Labels().Bank.empty();
}

// Fields not named here, such as the date and the reference, can always be entered. NextOnEnter
// relies on efOk being among them.
bool TTransactionForm::Enterable(TEnterField field) const {
  const TTransactionFields shown = Shown();
  switch (field) {
    case efBasis:
      return TypeChosen && shown.DealingCosts && Mode != imDelete;
    case efPrice:
      return TypeChosen && shown.Price && Type() != 'N';
    case efNumber:
      return TypeChosen && shown.Number;
    case efNet:
      return TypeChosen && shown.Net;
    case efTotal:
      return TypeChosen && shown.Total;
    case efEditSecurity:
      return NewSecurity;
    case efBank:
      return shown.Bank;
    case efPortfolio:
      return TransferShown();
    default:
      return true;
  }
}

// Works on the numeric order of TEnterField, so reordering that enum changes the path. From
// efNumber (7) with a number typed, the start is efTotal (9), passing over efNet (8). From efTotal
// with type 'D' and no transfer date, efBank (10) and efPortfolio (11) are both refused and efOk
// (12) is reached. From efOk itself next becomes 13, and the final min brings it back to 12.
TTransactionForm::TEnterField TTransactionForm::NextOnEnter(TEnterField from,
                                                            bool numberIsZero) const {
  int next = from + 1;
  if (from == efPrice && !ShowNumber()) next = efNet;
  if (from == efNumber && !numberIsZero) next = efTotal;
  while (next < efOk && !Enterable(static_cast<TEnterField>(next))) ++next;
  return static_cast<TEnterField>(std::min(next, static_cast<int>(efOk)));
}

// Copies into Amounts what depends on the security, without recalculating. It has to run whenever
// Security is replaced, and the caller follows it with CalcAmounts.
void TTransactionForm::LayOutAmounts() {
  Amounts.PriceUnit = Security.PriceUnit;
  Amounts.ShowNumber = ShowNumber();
  Amounts.Holding = Security.Holding;
  Amounts.HoldingCost = Security.BookCost;
}

// A sale or a part payment of a chosen security is proposed its holding;
// any other choice proposes nothing, so that a holding proposed for one
// security never stays behind for another.
bool TTransactionForm::ProposeNumber() {
  // With a holding of 500, choosing 'S' proposes 500 and going on to 'B' proposes 0. A negative
  // holding is proposed as 0, and so is a security not yet in the Portfolio, whose record number
  // is 0.
  const char type = Type();
  const bool holding = (type == 'S' || type == 'P') && Rec.Security > 0;
  return Amounts.Propose(holding ? std::max(Security.Holding, 0.0) : 0);
}

// A letter that is not offered only clears TypeChosen; Rec and Amounts keep the type they had.
void TTransactionForm::ChooseType(char letter) {
  TypeChosen = OfferedType(letter);
  if (!TypeChosen) return;
  Rec.TransType = letter;
  Amounts.TransType = letter;
  LayOutAmounts();
  ProposeNumber();
  Amounts.CalcAmounts();
}

// Runs for each change of the text and leaves NewSecurity alone: a half-typed name is unknown too,
// so only SecurityLeft decides that a name is new.
void TTransactionForm::SecurityTextChanged(const std::string& text) {
  SecurityText = text;
  const TSecurities& securities = portfolio_.Securities;
  // Securities of one name differ in their type: the one chosen from the
  // list stays while the text names it.
  const bool stillNamed = Rec.Security >= 1 && Rec.Security <= securities.Count() &&
                          SameText(securities.Rec(Rec.Security).Name, text);
  TakeSecurity(stillNamed ? Rec.Security : securities.FindByName(text, std::string_view()));
}

void TTransactionForm::ChooseSecurity(int pos) {
  const TSecurities& securities = portfolio_.Securities;
  if (pos < 1 || pos > securities.Count()) return;
  // The list position is turned into a record number through order table 1; the two differ as soon
  // as the display order is not the order of entry.
  const int record = securities.Order(1).At(pos);
  SecurityText = securities.Rec(record).Name;
  NewSecurity = false;
  TakeSecurity(record);
}

// The reverse of the lookup in ChooseSecurity, by a scan of the same order table. Record 0 matches
// no entry and gives 0.
int TTransactionForm::SecurityPos() const {
  const TSecurities& securities = portfolio_.Securities;
  for (int pos = 1; pos <= securities.Count(); ++pos)
    if (securities.Order(1).At(pos) == Rec.Security) return pos;
  return 0;
}

// With record 0 the old Security is kept on purpose: it may be the description given in the
// Security dialog, which SecurityLeft compares with the name before clearing anything.
void TTransactionForm::TakeSecurity(int record) {
  Rec.Security = record;
  if (record == 0) {
    // A name no security has yet changes nothing but a proposed holding.
    if (ProposeNumber()) Amounts.CalcAmounts();
    return;
  }
  Security = portfolio_.Securities.Rec(record);
  LayOutAmounts();
  ProposeNumber();
  Amounts.CalcAmounts();
}

void TTransactionForm::SecurityLeft(const std::string& text) {
  const std::string trimmed = TrimLeadingSpaces(text);
  // Dropping the spaces changes the text, which may now name a security.
  if (trimmed != text) SecurityTextChanged(trimmed);
  SecurityText = trimmed;
  // Looked up afresh, so the flag also falls back to false when a name once new is changed to a
  // known one or emptied.
  NewSecurity = !SecurityText.empty() &&
                portfolio_.Securities.FindByName(SecurityText, std::string_view()) == 0;
  if (!NewSecurity) return;
  const std::string name = Cut(SecurityText, TSecurityRec::kNameChars);
  const std::string code = Cut(PickedCode, TSecurityRec::kCodeChars);
  // True when Security already describes this new name, so leaving the box again does not wipe
  // what was entered for it. The name is compared after cutting, because the record holds the cut
  // form. An empty picked code matches any code.
  const bool described =
      Rec.Security == 0 && Security.Name == name && (code.empty() || Security.Code == code);
  // A name no security has can only be bought, so the type is set to 'B' each time the box is left
  // with such a name.
  ChooseType('B');
  Rec.Security = 0;
  if (!described) {
    ClearSecurityRecord(Security);
    Security.Name = name;
    Security.Code = code;
  }
  // ChooseType has laid out the amounts from the Security of that moment, which may since have
  // been cleared, so they are laid out and reckoned again.
  LayOutAmounts();
  Amounts.CalcAmounts();
}

void TTransactionForm::NameTyped() {
  Typed = true;
  PickedCode.clear();
}

// PickedCode must be set before SecurityLeft, which writes it into a new security's record. With
// Typed false, AddNameToCompanies later returns at once.
void TTransactionForm::NamePicked(const std::string& name, const std::string& code) {
  Typed = false;
  SecurityTextChanged(name);
  PickedCode = code;
  SecurityLeft(name);
}

void TTransactionForm::SecurityEdited(const TSecurityRec& security) {
  Security = security;
  SecurityText = security.Name;
  // Taking over the code makes the next SecurityLeft find both name and code equal, so the edited
  // description is kept.
  PickedCode = security.Code;
  LayOutAmounts();
  Amounts.CalcAmounts();
}

void TTransactionForm::DateLeft(const std::string& text) {
  Rec.DateText = text;
  Rec.DateSerial = DateTextToSerial(text);
  // Every Bank file is entered without delay here.
  Rec.BankDateText = Rec.DateText;
  Rec.BankDateSerial = Rec.DateSerial;
}

// A number outside the list, such as 4 with three brokers, becomes 0. The costs then go back to an
// empty record, so that no rates of the earlier broker remain.
void TTransactionForm::ChooseBasis(int basis) {
  Basis = basis >= 1 && basis <= DealCosts.Count() ? basis : 0;
  Amounts.CostBasisChosen = Basis > 0;
  Amounts.CostBasis = Basis > 0 ? DealCosts.Broker(Basis) : TDealCostRec();
  Amounts.CalcAmounts();
}

// Builds the list once for the switch as it stands and, if that cannot show the record's file,
// once more from the folder. The caller's switch is changed along with it, so the next call starts
// from the list last shown.
TFileChoice MakeFileChoice(int kind, const TAssocFiles& associated, const std::string& file,
                           bool& associatedOnly) {
  TFileChoice choice;
  const fs::path folder = DataPaths[kind];
  std::error_code error;
  const bool folderThere = !folder.empty() && fs::is_directory(folder, error);
  choice.Folder = (folderThere ? "" : "(?) ") + ShownDiscName(folder.string());
  const std::string extension = DottedExtension(kind);
  auto fill = [&] {
    choice.Items = {TTransactionForm::kNone};
    if (associatedOnly) {
      for (int n = 1; n <= associated.Count(); ++n)
        choice.Items.push_back(associated.Rec(n).FileName + extension);
    } else if (folderThere) {
      for (std::string& name : FilesIn(folder, kind)) choice.Items.push_back(std::move(name));
    }
    // No match leaves the selection on the first item, "- None -"; the record's file name itself
    // is not changed by that.
    choice.Selected = 0;
    for (int i = 1; i < static_cast<int>(choice.Items.size()); ++i)
      if (SameText(choice.Items[i], file + extension)) choice.Selected = i;
  };
  fill();
  // A file of "-" is no reason to leave the associated list, since "- None -" stands for it there.
  // Any other file missing from that list is.
  if (associatedOnly && (associated.Count() == 0 || (choice.Selected == 0 && file != "-"))) {
    associatedOnly = false;
    fill();
  }
  choice.AssociatedOnly = associatedOnly;
  return choice;
}

// An item without the extension is taken as it is. The extension is removed before the name is cut
// to length, so it uses up none of the characters allowed.
std::string FileOfItem(int kind, const std::string& item) {
  if (item.empty() || item == TTransactionForm::kNone) return "-";
  const std::string extension = DottedExtension(kind);
  std::string name = item;
  if (name.size() > extension.size() &&
      SameText(std::string_view(name).substr(name.size() - extension.size()), extension))
    name.resize(name.size() - extension.size());
  return Cut(name, TTransactionRec::kFileChars);
}

void ToggleBankList(const TAssocFiles& associated, bool& associatedOnly) {
  if (associated.Count() == 0)
    TaskMsgDlg("Show only Associated Bank Files",
               "No Bank files are currently associated with this Portfolio.\r\r"
               "Go to   " +
                   MenuPath(TMenuPlace::AssociatedBankFiles) +
                   "\rto associate a Bank file with this Portfolio.",
               false, MsgKind::Warning, mbOK);
  // The switch turns even after the warning. If that makes it true with no associated files,
  // MakeFileChoice sets it back to false when the list is next built.
  associatedOnly = !associatedOnly;
}

TFileChoice TTransactionForm::BankChoice() {
  return MakeFileChoice(fkBank, portfolio_.BankFiles, Rec.LinkedFile, AssociatedBanksOnly);
}

void TTransactionForm::ChooseBank(const std::string& item) {
  Rec.LinkedFile = FileOfItem(fkBank, item);
}

TFileChoice TTransactionForm::PortfolioChoice() {
  return MakeFileChoice(fkPortfolio, portfolio_.PortfolioFiles, Rec.LinkedFile,
                        AssociatedPortfoliosOnly);
}

void TTransactionForm::ChoosePortfolio(const std::string& item) {
  // The same field holds the Bank file or the source Portfolio; which of the two it means follows
  // from the group that is shown.
  Rec.LinkedFile = FileOfItem(fkPortfolio, item);
}

void TTransactionForm::ToggleBankList() {
  // The qualifier is needed: inside the class the plain name finds this member, not the free
  // function.
  tw::ToggleBankList(portfolio_.BankFiles, AssociatedBanksOnly);
}

// Checks in the order type, security, date and reports the first one missing. A security name of
// spaces alone counts as empty. Deleting needs no entries, so that mode passes at once.
TItemCheck TTransactionForm::Validate() const {
  if (Mode == imDelete) return {};
  if (!TypeChosen) return TItemCheck::Standard(tfType, kIncompleteInformation);
  if (TrimLeadingSpaces(SecurityText).empty())
    return TItemCheck::Standard(tfSecurity, kIncompleteInformation);
  if (Rec.DateText.empty()) return TItemCheck::Standard(tfDate, kIncompleteInformation);
  return {};
}

// With matching files in use the name goes in without a question, provided the file opens;
// otherwise the user is asked and then picks a file. A hook that is not set counts as a refusal,
// and nothing is added.
void TTransactionForm::AddNameToCompanies() {
  if (!Typed) return;
  if (UseMatchingFiles && UseMatchingFiles()) {
    if (!OpenMatchingFile || !OpenMatchingFile()) return;
  } else {
    const int answer = TaskMsgDlg("New Security Name",
                                  "Name: " + Security.Name +
                                      "\r\rThis is a new security name.\r\r"
                                      "Do you want to add this name to a Companies file?",
                                  false, MsgKind::Confirmation, mbYesNo);
    if (answer != mrYes || !ChooseCompaniesFile || !ChooseCompaniesFile()) return;
  }
  // The file marks itself modified only when it takes the name.
  Companies().AddName(SecurityText, PickedCode, Rec.Price);
}

void TTransactionForm::AskAssociateLinkedFile() {
  // The shown group tells what kind of file LinkedFile names; with neither group shown there is
  // nothing to offer.
  const int kind = BankShown() ? fkBank : TransferShown() ? fkPortfolio : 0;
  if (kind == 0) return;
  TAssocFiles& files = kind == fkBank ? portfolio_.BankFiles : portfolio_.PortfolioFiles;
  // A full list ends this before the question, so the user is never asked for something that could
  // not be stored.
  if (Rec.LinkedFile == "-" || files.Count() >= TAssocFiles::kCapacity) return;
  for (int n = 1; n <= files.Count(); ++n)
    if (SameText(files.Rec(n).FileName, Rec.LinkedFile)) return;
  const std::string word(FolderKindName(kind));
  const int answer =
      TaskMsgDlg("Associated " + word + " Files",
                 "This " + word + " file [" + Rec.LinkedFile + DottedExtension(kind) +
                     "] is not on the list of associated files for this Portfolio.\r\r"
                     "Do you want to add this name to the list?",
                 false, MsgKind::Confirmation, mbYesNo);
  if (answer != mrYes) return;
  // The entry is added at the end first, so that Count() is then its number and the name can be
  // written there.
  files.InsertFile(files.Count() + 1);
  files.Rec(files.Count()).FileName = Rec.LinkedFile;
}

// The order matters: AcceptTransaction settles Rec first, a new security gets its record number
// next, and only then is Security written back under that number. Deleting stops after the first
// step, leaving securities, prices and associated files alone.
void TTransactionForm::Accept() {
  const TTransactionFields shown = Shown();
  const bool transferShown = TransferShown() || Rec.TransType == 'T';
  AcceptTransaction(Rec, Amounts, shown, shown.Bank || transferShown, MiscOper.ShowBankDate);
  if (Mode == imDelete) return;
  TSecurities& securities = portfolio_.Securities;
  const bool added = NewSecurity && securities.Count() < TSecurities::kCapacity;
  if (added) {
    securities.InsertSecurity(securities.Count() + 1);
    Rec.Security = securities.Count();
  }
  if (Mode == imEdit && Rec.TransType == 'B') {
    TTransactions& transactions = portfolio_.Transactions;
    // Matching uses Prepared, since Rec already carries the new date and time and the 'Q' records
    // still hold the old ones. If a purchase moves from serial 100 to 105, those with 100 and the
    // same time are found and set to 105.
    for (int n = 1; n <= transactions.Count(); ++n) {
      TTransactionRec& q = transactions.Rec(n);
      if (q.TransType != 'Q' || q.Security != Rec.Security ||
          q.PurchaseSerial != Prepared.DateSerial || q.PurchaseTime != Prepared.Time)
        continue;
      q.PurchaseDate = Rec.DateText;
      q.PurchaseSerial = Rec.DateSerial;
      q.PurchaseTime = Rec.Time;
    }
  }
  // Done before the record is written back below, so that a security without a usable price is
  // stored with this transaction's price as both current and previous.
  if (Security.Price < kLowestPrice) Security.Price = Security.PreviousPrice = Rec.Price;
  if (portfolio_.PriceDate.empty()) portfolio_.PriceDate = Rec.DateText;
  if (Rec.Security >= 1 && Rec.Security <= securities.Count())
    securities.Rec(Rec.Security) = Security;
  // A new matching Companies file starts with the Portfolio's names, so the
  // new security is written, name and all, before the file is made.
  if (added) AddNameToCompanies();
  // AskAssociateLinkedFile knows only "-" as no file, so an empty name has to be turned into it
  // first.
  if (Rec.LinkedFile.empty()) Rec.LinkedFile = "-";
  AskAssociateLinkedFile();
  // The order tables are sorted only after the record has its final contents; ChooseSecurity and
  // SecurityPos find securities through the first of them.
  if (NewSecurity) {
    int pos = 1;
    for (int t = 1; t <= TSecurities::kTables; ++t) securities.SortOrder(t, pos);
  }
}

}  // namespace tw
