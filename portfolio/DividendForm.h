#pragma once
// The record behind the Dividend dialog and the rules of its fields: the
// kind and security chosen, the tax rate of the security's type, the UK and
// foreign-income amounts worked out from whichever was typed
// (DividendAmounts.h), a scrip dividend's cash equivalent, the Bank file
// credited, what OK refuses and what OK settles (the equalisation kept or
// cleared, a new Bank file associated with the Portfolio). Questions go
// through the UI port; nothing here uses Qt.
#include <string>

#include "controls/ItemCheck.h"
#include "data/Portfolio.h"
#include "portfolio/DividendAmounts.h"
#include "portfolio/DividendPosting.h"
#include "portfolio/TransactionForm.h"

namespace tw {

class TDividendForm {
 public:
  enum TField : int { dfKind = 1, dfSecurity = 2, dfDate = 3 };

  explicit TDividendForm(TPortfolio& portfolio) : portfolio_(portfolio) {}

  // The open Bank file's name; empty when none is open.
  std::string LoadedBank;
  // The option that shows the foreign-income amounts.
  bool ShowFid = false;

  int Mode = imAdd;
  TDividendEntry Entry;  // the working dividend
  TDividendAmounts Uk;
  TDividendAmounts Foreign;
  int RateNumber = 0;  // 1..5, 0 with no security chosen
  int PriceUnit = 100;
  bool AssociatedBanksOnly = true;
  // The equalisation check box: kept while checked, cleared by OK when not.
  bool EqualisationChecked = false;

  // Ready for the mode and a copy of the dividend: amounts, rate, the Bank
  // file to propose (the record's; for a new dividend the open Bank file,
  // else the first associated one).
  void Prepare(int mode, const TDividendEntry& entry);

  // 'O' ordinary or 'C' scrip.
  void ChooseKind(char kind);
  char Kind() const { return Entry.Rec.Kind == 'C' ? 'C' : 'O'; }
  // The security at a position of the list (the securities' display
  // order, from 1); 0 none. Its holding becomes the number held.
  void ChooseSecurity(int pos);
  // The list position of the chosen security; 0 none.
  int SecurityPos() const;
  // The number held is asked for: no security yet, or its type shows it.
  bool HoldingEnabled() const;
  // The equalisation check box shows for an ordinary dividend that has one.
  bool EqualisationShown() const;

  // "A: 20": the rate's letter and the rate.
  std::string RateText() const;
  std::string TaxHint() const;
  std::string ForeignTaxHint() const;
  std::string NetHint() const;

  void DateLeft(const std::string& text);
  void ReferenceLeft(const std::string& text);
  // The new shares of a scrip dividend: their cash equivalent becomes the
  // net, grossed up at the rate.
  void NumberReceivedTyped(double number);
  void PriceEachTyped(double price);

  TFileChoice BankChoice();
  void ChooseBank(const std::string& item);
  void ToggleBankList();

  // The first of kind, security and date left empty.
  TItemCheck Validate() const;
  // OK's changes: the amounts into the record, the Bank file ("-" for a
  // scrip dividend), the equalisation cleared when unchecked, and the
  // question whether a new Bank file is to be associated.
  void Accept();

 private:
  void TakeRate();
  void ScripChanged();
  void AskAssociateBank();

  TPortfolio& portfolio_;
};

}  // namespace tw
