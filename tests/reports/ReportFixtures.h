#pragma once
// The Portfolios that the report tests share, made in memory: "shared",
// four securities whose figures were worked by hand (see the golden
// cases), "kinds", one record of every other transaction kind for the
// cell rules, "consolidation", a holding consolidated between sales, and
// "rebought", a holding sold whole and bought again and one sold whole.
// Their Bank files are written into the Banks folder given.
#include <filesystem>
#include <string>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "data/BankAccount.h"
#include "data/BankFile.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileWriter.h"
#include "data/PortfolioTestSupport.h"
#include "data/ShareTotals.h"
#include "support/TestFiles.h"

namespace tw::test {

inline constexpr int kShareType = 1;
inline constexpr int kGiltType = 4;

// A Bank file with one entry of that amount.
inline void WriteBankFile(const std::filesystem::path& folder, const std::string& name,
                          const std::string& description, const std::string& symbol,
                          double balance) {
  TBankAccount account;
  account.Reset();
  account.SetCurrencySymbol(symbol);
  account.Transactions.AddTransaction(11, "Opening", balance, "01Jan13");
  TDataFileHeader header;
  header.Description = description;
  WriteBytes(folder / (name + ".ba3"), BankFileBytes(account, header).Bytes);
}

inline int AddPricedSecurity(TPortfolio& p, const std::string& name, int type, int unit,
                             double price, double pe = 0, double yield = 0) {
  const int n = AddSecurity(p, name, "", price);
  TSecurityRec& s = p.Securities.Rec(n);
  s.SecurityType = type;
  s.PriceUnit = unit;
  s.PERatio = pe;
  s.Yield = yield;
  return n;
}

// Appends the file, valued at rate, to the associated files.
inline void AddAssocLink(TAssocFiles& files, const std::string& file, double rate) {
  files.InsertFile(files.Count() + 1);
  TAssocFile& link = files.Rec(files.Count());
  link.FileName = file;
  link.Factor = rate;
}

inline void AddBankLink(TPortfolio& p, const std::string& file, double rate) {
  AddAssocLink(p.BankFiles, file, rate);
}

inline void Finish(TPortfolio& p) {
  p.RebuildDateOrder();
  TShareTotals(p).ComputeAll(kNoDateLimit, 0);
}

// A Portfolio file in its own currency whose stored total value is value.
inline void WritePortfolioFile(const std::filesystem::path& folder, const std::string& name,
                               const std::string& description, const std::string& symbol,
                               double value) {
  TPortfolio p;
  p.Clear();
  p.Currencies.Base().Symbol = symbol;
  const int n = AddPricedSecurity(p, "Holding", kShareType, 1, value);
  AddTransaction(p, {n, 'B', "01Jan13", 1, value, value});
  Finish(p);
  TDataFileHeader header;
  header.Description = description;
  WriteBytes(folder / (name + DottedExtension(fkPortfolio)), PortfolioFileBytes(p, header).Bytes);
}

inline void AddPortfolioLink(TPortfolio& p, const std::string& file, double rate) {
  AddAssocLink(p.PortfolioFiles, file, rate);
}

// The associated Portfolio files of the shared Portfolio: "pension",
// worth 10,000.00 in pounds, and "euro", worth 2,000.00 in euros at 1.15
// to the pound, written into the Portfolios folder given.
inline void AddAssociatedPortfolios(TPortfolio& p, const std::filesystem::path& portfolios) {
  AddPortfolioLink(p, "pension", 1);
  AddPortfolioLink(p, "euro", 1.15);
  WritePortfolioFile(portfolios, "pension", "Pension fund", "\xa3", 10000);
  WritePortfolioFile(portfolios, "euro", "Euro holdings", "\x80", 2000);
}

inline void MakeSharedPortfolio(TPortfolio& p, const std::filesystem::path& banks) {
  p.Clear();
  p.PriceDate = "30Sep14";
  const int alder = AddPricedSecurity(p, "Alder Mills", kShareType, 100, 250, 10, 2.0);
  const int birch = AddPricedSecurity(p, "Birch Foods", kShareType, 100, 60);
  const int cedar = AddPricedSecurity(p, "Cedar Gilt", kGiltType, 1, 102.0, 0, 4.0);
  const int elm = AddPricedSecurity(p, "Elm Power", kShareType, 100, 140, 20);
  AddTransaction(p, {alder, 'B', "10Jan13", 1000, 200, 2012.50});
  AddTransaction(p, {alder, 'B', "05Apr14", 500, 220, 1110.00});
  p.Transactions.Rec(AddTransaction(p, {alder, 'S', "06Apr14", -600, 240, -1430.00})).Reference =
      "Contract 77";
  AddTransaction(p, {birch, 'B', "01May13", 2000, 50, 1010.00});
  AddTransaction(p, {birch, 'S', "01Mar14", -2000, 75, -1490.00});
  AddTransaction(p, {cedar, 'B', "01Jun13", 10, 101.00, 1010.00});
  AddTransaction(p, {cedar, 't', "01Jul14", 0, 0, 500.00});
  p.Transactions.Rec(AddTransaction(p, {cedar, 'X', "01Aug14", 0, 0, 0})).OtherName = "Cedar Stock";
  AddTransaction(p, {elm, 'B', "01Jun13", 1000, 100, 1000.00});
  AddTransaction(p, {elm, 'S', "01Jan14", -400, 120, -480.00});
  AddTransaction(p, {elm, 'S', "01Jun14", -400, 130, -520.00});
  TDividendRec& withForeign = p.Dividends.Rec(AddDividend(p, alder, "30Sep14", 90.00, 10.00));
  withForeign.ForeignTax = 1.50;
  withForeign.ForeignNet = 8.50;
  withForeign.Reference = "DV1";
  TDividendRec& scrip = p.Dividends.Rec(AddDividend(p, elm, "01Dec14", 18.00, 2.00));
  scrip.Kind = 'C';
  scrip.NumberHeld = 200;
  AddDividend(p, alder, "05Apr15", 45.00, 5.00);
  AddDividend(p, alder, "06Apr15", 45.00, 5.00);
  for (int n : {1, 3, 4}) p.Dividends.Rec(n).NumberHeld = 900;
  p.TotalDealingCosts = 52.50;
  p.Dividends.OrdinaryTotal = 188.50;
  for (auto [file, rate] : {std::pair{"current", 1.0}, {"dollars", 1.25}, {"gone", 1.0}})
    AddBankLink(p, file, rate);
  WriteBankFile(banks, "current", "Current account", "\xa3", 1234.56);
  WriteBankFile(banks, "dollars", "Dollar account", "$", 500.00);
  Finish(p);
}

// The kinds the shared Portfolio lacks: a takeover (K, k) with shares and
// cash, a demerger (E, e), an accumulation (M), an equalisation (Q), a
// transfer out (T), a purchase received by transfer and a security whose
// price unit is 0.
inline void MakeKindsPortfolio(TPortfolio& p) {
  p.Clear();
  p.PriceDate = "01Jan15";
  const int oak = AddPricedSecurity(p, "Oak Holdings", kShareType, 100, 90);
  const int pine = AddPricedSecurity(p, "Pine Group", kShareType, 100, 300);
  const int yew = AddPricedSecurity(p, "Yew Spin", kShareType, 100, 40);
  const int odd = AddPricedSecurity(p, "Odd Units", kShareType, 0, 10);
  AddTransaction(p, {oak, 'B', "01Feb13", 1000, 100, 1010.00});
  TTransactionRec& kOld = p.Transactions.Rec(AddTransaction(p, {oak, 'K', "01Mar14", -1000, 0, 0}));
  kOld.ExchangeQuantity = {1, 1, 0, 0, 0};
  kOld.ExchangeAmount = {0.5, 0, 0, 0, 0};
  kOld.OtherSecurity = {pine, 0, 0, 0};
  TTransactionRec& kNew =
      p.Transactions.Rec(AddTransaction(p, {pine, 'k', "01Mar14", 1000, 101, 1010.00}));
  kNew.ExchangeQuantity = {1, 1, 0, 0, 0};
  kNew.ExchangeRatio = {0, 1, 0, 0, 0, 0};
  kNew.OtherSecurity = {oak, 0, 0, 0};
  TTransactionRec& eKept =
      p.Transactions.Rec(AddTransaction(p, {pine, 'E', "01Jun14", 1000, 0, -202.00}));
  eKept.ExchangeQuantity = {3, 2, 0, 0, 0};
  eKept.ExchangeRatio = {0.8, 0.2, 0, 0, 0, 0};
  eKept.OtherSecurity = {yew, 0, 0, 0};
  TTransactionRec& eGone =
      p.Transactions.Rec(AddTransaction(p, {yew, 'e', "01Jun14", 666.667, 30.3, 202.00}));
  eGone.ExchangeQuantity = {3, 2, 0, 0, 0};
  eGone.ExchangeRatio = {0.8, 0.2, 0, 0, 0, 0};
  eGone.OtherSecurity = {pine, 0, 0, 0};
  AddTransaction(p, {pine, 'M', "01Jul14", 0, 0, 25.00});
  AddTransaction(p, {pine, 'Q', "01Aug14", 0, 0, -3.50});
  AddTransaction(p, {yew, 'T', "01Sep14", -100, 0, -30.30});
  p.Transactions.Rec(AddTransaction(p, {yew, 'B', "01Oct14", 50, 42, 21.50})).TransferDate =
      "01Oct14";
  AddTransaction(p, {odd, 'B', "01Nov14", 10, 10, 100.00});
  Finish(p);
}

// Kestlewick Mining, in pence: 65,000 shares bought, 15,000 sold, the rest
// consolidated 1 for 10, 1,500 more bought and 2,000 sold in 2020/21. The
// shares sold then were bought at 130.204 each (846,326.92 for the 6,500
// held before the sale).
inline void MakeConsolidationPortfolio(TPortfolio& p) {
  p.Clear();
  p.PriceDate = "30Sep21";
  const int mine = AddPricedSecurity(p, "Kestlewick Mining", kShareType, 100, 201.50);
  AddTransaction(p, {mine, 'B', "07Oct11", 40000, 7.99, 3208.95});
  AddTransaction(p, {mine, 'B', "19Jun13", 25000, 16.99, 4259.45});
  AddTransaction(p, {mine, 'S', "04Feb15", -15000, 21.40, -3198.05});
  AddTransaction(p, {mine, 'N', "09May16", 5000, 0, 0});
  AddTransaction(p, {mine, 'B', "12Sep17", 1500, 182.50, 2749.45});
  AddTransaction(p, {mine, 'S', "03Mar21", -2000, 194.25, -3873.05});
  Finish(p);
}

// Cressley Mining, in pence: 2,000 shares bought in February 2024, all
// sold in March 2025 and 1,000 bought again a fortnight later; Dunmore
// Oil: 500 bought in 2023 and all sold in 2024/25, so none are held.
inline void MakeReboughtPortfolio(TPortfolio& p) {
  p.Clear();
  p.PriceDate = "31Mar25";
  const int cressley = AddPricedSecurity(p, "Cressley Mining", kShareType, 100, 150);
  const int dunmore = AddPricedSecurity(p, "Dunmore Oil", kShareType, 100, 80);
  AddTransaction(p, {cressley, 'B', "05Feb24", 2000, 100, 2010.00});
  AddTransaction(p, {cressley, 'S', "10Mar25", -2000, 140, -2790.00});
  AddTransaction(p, {cressley, 'B', "25Mar25", 1000, 145, 1460.00});
  AddTransaction(p, {dunmore, 'B', "01May23", 500, 60, 310.00});
  AddTransaction(p, {dunmore, 'S', "01Jul24", -500, 90, -440.00});
  Finish(p);
}

}  // namespace tw::test
