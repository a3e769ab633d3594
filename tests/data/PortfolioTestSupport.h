#pragma once
// Small helpers for the tests of the Portfolio model: portfolios built in
// memory, and the program-wide options held still while a test runs.
#include <gtest/gtest.h>

#include <string>

#include "base/DateSerial.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "data/Portfolio.h"
#include "settings/OptOperation.h"
#include "settings/OptPresentation.h"
#include "settings/OptTaxCosts.h"
#include "support/ProgramState.h"

namespace tw::test {

// Options at their presets, except those that would replace what a file
// holds (a common delete-before date, common tax rates); a scripted
// message box; no current Portfolio file. Everything is put back after.
class PortfolioTestBase : public ::testing::Test {
 protected:
  PortfolioTestBase() {
    PresetDeletionDates(DeletionDates);
    DeletionDates.SameDiviDate = false;
    PresetTaxRates(TaxRates);
    TaxRates.TaxRatesSame = false;
    PresetMiscPresentation(MiscPres);
    ForgetCurrent(fkPortfolio);
  }

  ProgramStateGuard state_;
  ScriptedUiPort ui_;
};

// Appends a security priced in pence; returns its record number.
inline int AddSecurity(TPortfolio& p, const std::string& name, const std::string& code = "",
                       double price = 0.000001) {
  TSecurities& securities = p.Securities;
  securities.InsertSecurity(securities.Count() + 1);
  TSecurityRec& security = securities.Rec(securities.Count());
  security.Name = name;
  security.Code = code;
  security.Price = price;
  security.PreviousPrice = price;
  return securities.Count();
}

struct Deal {
  int security = 1;
  char code = 'B';
  std::string date;  // date text
  double number = 0;
  double price = 0;
  double total = 0;
  int time = 0;
};

// Appends a transaction at the end of the display order; returns its record.
inline int AddTransaction(TPortfolio& p, const Deal& deal) {
  TTransactions& transactions = p.Transactions;
  transactions.InsertTransaction(transactions.Count() + 1);
  TTransactionRec& t = transactions.Rec(transactions.Count());
  t.Security = deal.security;
  t.TransType = deal.code;
  t.DateText = deal.date;
  t.DateSerial = DateTextToSerial(deal.date);
  t.BankDateText = deal.date;
  t.BankDateSerial = t.DateSerial;
  t.Number = deal.number;
  t.Price = deal.price;
  t.Total = deal.total;
  t.SecondTotal = deal.total;
  t.Time = deal.time;
  t.LinkedFile = "-";
  return transactions.Count();
}

// Appends an ordinary dividend; returns its record.
inline int AddDividend(TPortfolio& p, int security, const std::string& date, double net,
                       double taxCredit = 0) {
  TDividends& dividends = p.Dividends;
  dividends.InsertDividend(dividends.Count() + 1);
  TDividendRec& d = dividends.Rec(dividends.Count());
  d.Security = security;
  d.DateText = date;
  d.DateSerial = DateTextToSerial(date);
  d.NetDividend = net;
  d.TaxCredit = taxCredit;
  d.BankFile = "-";
  return dividends.Count();
}

}  // namespace tw::test
