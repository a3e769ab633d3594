#include "portfolio/DividendForm.h"

#include <algorithm>

#include "base/DateSerial.h"
#include "base/FileKinds.h"
#include "base/MessageBox.h"
#include "base/TextCompare.h"
#include "settings/OptTaxCosts.h"

namespace tw {

void TDividendForm::Prepare(int mode, const TDividendEntry& entry) {
  Mode = mode;
  Entry = entry;
  if (Entry.Rec.Kind != 'C') Entry.Rec.Kind = 'O';
  AssociatedBanksOnly = true;
  EqualisationChecked = Entry.Rec.Equalisation > 0;
  std::string bank = Entry.Rec.BankFile;
  if (mode == imAdd) {
    bank = !LoadedBank.empty()            ? LoadedBank
           : portfolio_.BankFiles.Count() ? portfolio_.BankFiles.Rec(1).FileName
                                          : std::string();
  }
  Entry.Rec.BankFile = bank.empty() ? "-" : bank;
  TakeRate();
  Uk.Net = Entry.Rec.NetDividend;
  Uk.Tax = Entry.Rec.TaxCredit;
  Uk.Gross = Uk.Net + Uk.Tax;
  Foreign.Net = Entry.Rec.ForeignNet;
  Foreign.Tax = Entry.Rec.ForeignTax;
  Foreign.Gross = Foreign.Net + Foreign.Tax;
}

void TDividendForm::TakeRate() {
  const int security = Entry.Rec.Security;
  RateNumber = 0;
  PriceUnit = 100;
  double rate = 0;
  if (security >= 1 && security <= portfolio_.Securities.Count()) {
    const TSecurityRec& s = portfolio_.Securities.Rec(security);
    PriceUnit = s.PriceUnit;
    RateNumber = std::clamp(portfolio_.Instruments.Rec(s.SecurityType).DividendTaxRate, 1, 5);
    rate = TaxRates.TaxRate[RateNumber - 1];
  }
  Uk.Rate = Foreign.Rate = rate;
}

void TDividendForm::ChooseKind(char kind) { Entry.Rec.Kind = kind == 'C' ? 'C' : 'O'; }

void TDividendForm::ChooseSecurity(int pos) {
  const TSecurities& securities = portfolio_.Securities;
  Entry.Rec.Security = pos >= 1 && pos <= securities.Count() ? securities.Order(1).At(pos) : 0;
  if (Entry.Rec.Security > 0) Entry.Rec.NumberHeld = securities.Rec(Entry.Rec.Security).Holding;
  TakeRate();
}

int TDividendForm::SecurityPos() const {
  const TSecurities& securities = portfolio_.Securities;
  for (int pos = 1; pos <= securities.Count(); ++pos)
    if (securities.Order(1).At(pos) == Entry.Rec.Security) return pos;
  return 0;
}

bool TDividendForm::HoldingEnabled() const {
  const int security = Entry.Rec.Security;
  if (security < 1 || security > portfolio_.Securities.Count()) return true;
  return portfolio_.Instruments.Rec(portfolio_.Securities.Rec(security).SecurityType).ShowNumber !=
         0;
}

bool TDividendForm::EqualisationShown() const {
  return Kind() == 'O' && Entry.Rec.Equalisation > 0;
}

std::string TDividendForm::RateText() const {
  return RateNumber == 0 ? DividendRateText(1, 0) : DividendRateText(RateNumber, Uk.Rate);
}

std::string TDividendForm::TaxHint() const {
  return "Tax credit [Rate " + RateText() +
         (ShowFid ? "%] for UK part of dividend" : "%] for dividend");
}

std::string TDividendForm::ForeignTaxHint() const {
  return "Notional tax [normal rate " + RateText() + "%] for foreign income part of dividend";
}

std::string TDividendForm::NetHint() const {
  if (Kind() == 'C')
    return ShowFid ? "Nominal dividend less foreign income dividend (less FID)"
                   : "Nominal net dividend";
  return ShowFid ? "Dividend less foreign income dividend (less FID)" : "Net dividend received";
}

void TDividendForm::DateLeft(const std::string& text) {
  Entry.Rec.DateText = text.substr(0, 7);
  Entry.Rec.DateSerial = DateTextToSerial(Entry.Rec.DateText);
}

void TDividendForm::ReferenceLeft(const std::string& text) {
  Entry.Rec.Reference = text.substr(0, TDividendRec::kReferenceChars);
}

void TDividendForm::ScripChanged() {
  Uk.ScripCashTaken(ScripCashEquivalent(Entry.NumberReceived, Entry.PriceEach, PriceUnit));
}

void TDividendForm::NumberReceivedTyped(double number) {
  if (number == Entry.NumberReceived) return;
  Entry.NumberReceived = number;
  ScripChanged();
}

void TDividendForm::PriceEachTyped(double price) {
  if (price == Entry.PriceEach) return;
  Entry.PriceEach = price;
  ScripChanged();
}

TFileChoice TDividendForm::BankChoice() {
  return MakeFileChoice(fkBank, portfolio_.BankFiles, Entry.Rec.BankFile, AssociatedBanksOnly);
}

void TDividendForm::ChooseBank(const std::string& item) {
  Entry.Rec.BankFile = FileOfItem(fkBank, item);
}

void TDividendForm::ToggleBankList() {
  tw::ToggleBankList(portfolio_.BankFiles, AssociatedBanksOnly);
}

TItemCheck TDividendForm::Validate() const {
  if (Mode == imDelete) return {};
  if (Entry.Rec.Security == 0) return TItemCheck::Standard(dfSecurity, kIncompleteInformation);
  if (Entry.Rec.DateText.empty()) return TItemCheck::Standard(dfDate, kIncompleteInformation);
  return {};
}

void TDividendForm::AskAssociateBank() {
  TAssocFiles& files = portfolio_.BankFiles;
  const std::string& bank = Entry.Rec.BankFile;
  if (bank == "-" || files.Count() >= TAssocFiles::kCapacity) return;
  for (int n = 1; n <= files.Count(); ++n)
    if (SameText(files.Rec(n).FileName, bank)) return;
  const int answer = TaskMsgDlg("Associate Bank File",
                                "This Bank file [" + bank + DottedExtension(fkBank) +
                                    "] is new to this Portfolio.\r\rDo you want to add this name "
                                    "to the list of associated Bank files for this Portfolio?",
                                false, MsgKind::Confirmation, mbYesNo);
  if (answer != mrYes) return;
  files.InsertFile(files.Count() + 1);
  files.Rec(files.Count()).FileName = bank;
}

void TDividendForm::Accept() {
  TDividendRec& rec = Entry.Rec;
  rec.NetDividend = Uk.Net;
  rec.TaxCredit = Uk.Tax;
  // Without the option the foreign amounts were never shown: they stay.
  if (ShowFid) {
    rec.ForeignNet = Foreign.Net;
    rec.ForeignTax = Foreign.Tax;
  }
  if (Kind() == 'C') {
    rec.BankFile = "-";
  } else {
    Entry.NumberReceived = Entry.PriceEach = 0;
  }
  if (!EqualisationChecked) {
    rec.Equalisation = 0;
    rec.PurchaseDate.clear();
    rec.PurchaseSerial = 0;
    rec.PurchaseTime = 0;
  }
  if (Mode != imDelete) AskAssociateBank();
}

}  // namespace tw
