#pragma once
// The record behind the Transaction dialog and the rules of its fields:
// what choosing a type, a security, a broker or a Bank file does to the
// record and its amounts (TransactionAmounts.h), what OK refuses, and what
// OK changes in the Portfolio besides the record (a new security, its name
// in a Companies file, a name change undone, equalisations that follow
// their purchase, the first price, the associated Bank files). Questions go
// through the UI port; nothing here uses Qt.
#include <functional>
#include <string>
#include <vector>

#include "controls/ItemCheck.h"
#include "data/Portfolio.h"
#include "portfolio/TransactionAmounts.h"

namespace tw {

// The captions and hints of the amount fields for one type; an empty
// caption hides its field.
struct TTransactionLabels {
  std::string Price, Number, Net, Total, Bank;
  std::string PriceHint, NumberHint, NetHint, TotalHint, BankHint;
};
TTransactionLabels TransactionLabelsOf(char letter, bool showNumber);

// A list of Bank or Portfolio files: "- None -" first, then files with
// their extension.
struct TFileChoice {
  std::vector<std::string> Items;
  int Selected = 0;
  std::string Folder;          // the kind's folder, "(?) " before it when it is missing
  bool AssociatedOnly = true;  // the items are the associated files
};

// The list of files of a kind (fkBank, fkPortfolio) for a record's file
// ("-" none): the associated files while associatedOnly holds, which turns
// false when there are none or the file is not among them; else every file
// of the kind's folder.
TFileChoice MakeFileChoice(int kind, const TAssocFiles& associated, const std::string& file,
                           bool& associatedOnly);
// The file an item of such a list names, without the kind's extension, at
// most 16 characters; "-" for "- None -".
std::string FileOfItem(int kind, const std::string& item);
// The Bank list's switch between associated and all files; warns first
// when no Bank file is associated.
void ToggleBankList(const TAssocFiles& associated, bool& associatedOnly);

class TTransactionForm {
 public:
  enum TField : int { tfType = 1, tfSecurity = 2, tfDate = 3 };
  // The fields that Enter moves through, in their order; efEditSecurity
  // is the "&Edit..." button, which Enter presses to describe a new
  // security, and efOk the OK button.
  enum TEnterField : int {
    efType,
    efSecurity,
    efEditSecurity,
    efDate,
    efReference,
    efBasis,
    efPrice,
    efNumber,
    efNet,
    efTotal,
    efBank,
    efPortfolio,
    efOk
  };
  static constexpr const char* kNone = "- None -";

  explicit TTransactionForm(TPortfolio& portfolio);

  // What OK asks of the program; the program's own unless a test sets
  // them. ChooseCompaniesFile runs "Add security name to Companies file"
  // and is true when a Companies file was loaded for the name.
  std::function<bool()> UseMatchingFiles;
  std::function<bool()> OpenMatchingFile;
  std::function<bool()> ChooseCompaniesFile;
  // The open Bank file's name; empty when none is open.
  std::string LoadedBank;

  int Mode = imAdd;
  TTransactionRec Rec;       // the working record
  TTransactionRec Prepared;  // as it came in
  TSecurityRec Security;     // the security's record as OK writes it
  TTransactionAmounts Amounts;
  bool TypeChosen = false;
  bool NewSecurity = false;
  bool Typed = false;  // the name was typed, not picked
  std::string PickedCode;
  std::string SecurityText;
  int Basis = 0;  // the broker; 0 "- None -"
  bool AssociatedBanksOnly = true;
  bool AssociatedPortfoliosOnly = true;

  // Ready for the mode and a copy of the record.
  void Prepare(int mode, const TTransactionRec& record);

  // The type of one of the nine letters; 0 or any other letter leaves no
  // type chosen.
  void ChooseType(char letter);
  char Type() const { return TypeChosen ? Amounts.TransType : 0; }
  bool IncludeCosts() const;
  bool ShowNumber() const;
  TTransactionFields Shown() const;
  TTransactionLabels Labels() const { return TransactionLabelsOf(Type(), ShowNumber()); }
  // The Bank account group is shown (a type that posts, not transferred).
  bool BankShown() const;
  // The "Transfer from" group is shown in its place: the record came from
  // another Portfolio, which LinkedFile names.
  bool TransferShown() const { return !Rec.TransferDate.empty(); }
  // The field is shown and takes entries (the price of a consolidation,
  // which shows the old holding, takes none).
  bool Enterable(TEnterField field) const;
  // Where Enter in a field moves: the next enterable field, passing over
  // the number when whole numbers are not shown, and from the number to
  // the net amount only while numberIsZero (else the total). From the
  // security box (once left) a new security's name goes to "&Edit..."
  // first.
  TEnterField NextOnEnter(TEnterField from, bool numberIsZero) const;

  // The security box: while typing, the security of that name (without
  // regard to case) is chosen; leaving it, a name no security has makes a
  // new security (what the Security dialog said of it stays while its name
  // does); a picked name keeps its code and is never added to a Companies
  // file.
  void SecurityTextChanged(const std::string& text);
  void SecurityLeft(const std::string& text);
  // An entry of the box's list (the securities' display order, from 1):
  // that security, even when another has the same name; 0 none. A text
  // that still reads its name keeps it.
  void ChooseSecurity(int pos);
  // The list position of the chosen security; 0 none.
  int SecurityPos() const;
  void NamePicked(const std::string& name, const std::string& code);
  // A character typed into the box: the name counts as typed and the
  // picked code is forgotten.
  void NameTyped();
  // The Security dialog closed with OK.
  void SecurityEdited(const TSecurityRec& security);

  void DateLeft(const std::string& text);
  // 0 "- None -", else a broker of the program's cost bases.
  void ChooseBasis(int basis);

  // The Bank list for the current switch; may turn the switch to all files
  // (no associated files, or the record's file is not among them).
  TFileChoice BankChoice();
  // An item of the list ("- None -" or a file with its extension).
  void ChooseBank(const std::string& item);
  // The "Bank" tool-bar item; warns when no Bank file is associated.
  void ToggleBankList();
  // The Portfolio list of the "Transfer from" group, its items and its
  // switch between associated and all Portfolio files.
  TFileChoice PortfolioChoice();
  void ChoosePortfolio(const std::string& item);
  void TogglePortfolioList() { AssociatedPortfoliosOnly = !AssociatedPortfoliosOnly; }

  // The first required field left empty, with "Incomplete Information".
  TItemCheck Validate() const;
  // OK's changes, in order; Rec is final afterwards. In delete mode only
  // the record's own fields are settled: undoing a name change belongs to
  // the delete itself (TransPosting.h).
  void Accept();

 private:
  void LayOutAmounts();
  // Whether the number changed.
  bool ProposeNumber();
  void TakeSecurity(int record);
  void AddNameToCompanies();
  // Offers to associate the linked file of the shown group.
  void AskAssociateLinkedFile();

  TPortfolio& portfolio_;
};

}  // namespace tw
