#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "base/DateSerial.h"
#include "base/TextReader.h"
#include "base/TextWriter.h"
#include "data/PortfolioLineReader.h"
#include "data/PortfolioRecordReader.h"
#include "data/PortfolioRecordWriter.h"

namespace tw {
namespace {

const TPortfolioVersion kCurrent{7, "D"};

// A record written as a save writes it, then read back twice: with lines
// after it, so that the reader can take runs of lines at once, and at the
// very end of the file, where it cannot. Each time the record read must be
// the one written, whatever the slot held before (`stale`), and the reader
// must stand at the line after it.
template <typename Rec, typename Same = std::equal_to<Rec>>
void ExpectReadAsWritten(const Rec& written, const Rec& stale,
                         void (*write)(TTextWriter&, const Rec&),
                         void (*read)(TPortfolioLineReader&, const TPortfolioVersion&, Rec&),
                         Same same = {}) {
  TTextWriter writer;
  write(writer, written);
  for (const std::string& after : {std::string("next\r\n") + std::string(40, '9'), std::string()}) {
    TTextReader file(writer.Bytes() + after);
    TPortfolioLineReader lines(file);
    Rec record = stale;
    read(lines, kCurrent, record);
    EXPECT_FALSE(lines.Failed());
    EXPECT_TRUE(same(record, written)) << writer.Bytes();
    if (after.empty()) {
      EXPECT_TRUE(lines.Eof());
    } else {
      EXPECT_EQ(lines.Line(), "next");
    }
  }
}

TEST(PortfolioRecordReader, DividendsOfEveryShapeReadAsWritten) {
  // The common dividend, then each field that it leaves empty or zero set
  // in turn.
  const std::function<void(TDividendRec&)> shapes[] = {
      [](TDividendRec&) {},
      [](TDividendRec& d) { d.Reference = "R17"; },
      [](TDividendRec& d) { d.ForeignNet = 12.5; },
      [](TDividendRec& d) { d.ForeignTax = 0.25; },
      [](TDividendRec& d) { d.Equalisation = 3.1; },
      [](TDividendRec& d) { d.PurchaseDate = "02Jan05"; },
      [](TDividendRec& d) { d.PurchaseTime = 930; },
      [](TDividendRec& d) { d.NumberHeld = 1500; },
      [](TDividendRec& d) { d.Kind = 'C'; },
      [](TDividendRec& d) { d.BankFile = "Current"; },
      [](TDividendRec& d) { d.DateText = "5Jan05"; },
      [](TDividendRec& d) { d.DateText.clear(); },
      [](TDividendRec& d) { d.NetDividend = d.TaxCredit = 0; },
  };
  const auto withShape = [](const auto& shape) {
    TDividendRec d;
    d.Security = 205;
    d.DateText = "05Jan05";
    d.NetDividend = 243.5;
    d.TaxCredit = 27.06;
    d.BankFile = "-";
    shape(d);
    d.DateSerial = DateTextToSerial(d.DateText);
    d.PurchaseSerial = DateTextToSerial(d.PurchaseDate);
    return d;
  };
  // A slot that held a dividend with every field set.
  const TDividendRec stale = withShape([&shapes](TDividendRec& d) {
    for (const auto& shape : shapes) shape(d);
  });
  for (const auto& shape : shapes)
    ExpectReadAsWritten(withShape(shape), stale, WriteDividendRecord, ReadDividendRecord);
}

TEST(PortfolioRecordReader, TransactionsOfEveryShapeReadAsWritten) {
  const std::function<void(TTransactionRec&)> shapes[] = {
      [](TTransactionRec&) {},
      [](TTransactionRec& t) { t.BankDateText = "04Jan05"; },
      [](TTransactionRec& t) { t.Time = 1415; },
      [](TTransactionRec& t) { t.Reference = "C-2231"; },
      [](TTransactionRec& t) { t.OtherName = "Old name plc"; },
      [](TTransactionRec& t) { t.OtherCode = "OLD"; },
      [](TTransactionRec& t) { t.LinkedFile = "Current"; },
      [](TTransactionRec& t) { t.PurchaseDate = "02Jan05"; },
      [](TTransactionRec& t) { t.ExchangeRatio[5] = 0.5; },
      [](TTransactionRec& t) { t.TreatAsSale = 1; },
      [](TTransactionRec& t) { t.DateText = t.BankDateText = "3Jan05"; },
      [](TTransactionRec& t) { t.Number = -250; },
  };
  const auto withShape = [](const auto& shape) {
    TTransactionRec t;
    t.Security = 2;
    t.TransType = 'B';
    t.DateText = t.BankDateText = "03Jan05";
    t.Number = 3127;
    t.Price = 344.44;
    t.Total = t.SecondTotal = 10783.14;
    t.LinkedFile = "-";
    shape(t);
    t.DateSerial = DateTextToSerial(t.DateText);
    t.BankDateSerial = DateTextToSerial(t.BankDateText);
    t.PurchaseSerial = DateTextToSerial(t.PurchaseDate);
    return t;
  };
  TTransactionRec stale = withShape([&shapes](TTransactionRec& t) {
    for (const auto& shape : shapes) shape(t);
  });
  stale.Gain = stale.RemainingNumber = stale.RemainingTotal = stale.ScaledNumber =
      1;  // working fields
  for (const auto& shape : shapes)
    ExpectReadAsWritten(withShape(shape), stale, WriteTransactionRecord, ReadTransactionRecord);
}

// The fields of a security that its file lines give it (the sectors and
// the upper price level are written but not kept; the rest are worked out
// later).
auto FileFields(const TSecurityRec& s) {
  return std::tie(s.Code, s.Name, s.Price, s.PreviousPrice, s.PriceUnit, s.BookCost, s.Holding,
                  s.PERatio, s.Yield, s.StopKind, s.StopPrice, s.StopPercent, s.MaximumPrice,
                  s.HighestPrice, s.LowerPriceLevel, s.SecurityType, s.Currency, s.PriceUpdated);
}

TEST(PortfolioRecordReader, SecuritiesOfEveryShapeReadAsWritten) {
  const std::function<void(TSecurityRec&)> shapes[] = {
      [](TSecurityRec&) {},
      [](TSecurityRec& s) { s.Code.clear(); },
      [](TSecurityRec& s) { s.PERatio = 14.2; },
      [](TSecurityRec& s) { s.Yield = 3.75; },
      [](TSecurityRec& s) { s.StopKind = 1, s.StopPrice = 95.5, s.MaximumPrice = 130; },
      [](TSecurityRec& s) { s.StopKind = 2, s.StopPercent = 10, s.MaximumPrice = 130; },
      [](TSecurityRec& s) { s.HighestPrice = 151.25; },
      [](TSecurityRec& s) { s.LowerPriceLevel = 90; },
      [](TSecurityRec& s) { s.SecurityType = 3; },
      [](TSecurityRec& s) { s.Currency = 1; },
      [](TSecurityRec& s) { s.PriceUpdated = true; },
      [](TSecurityRec& s) { s.Holding = s.BookCost = 0; },
  };
  const auto withShape = [](const auto& shape) {
    TSecurityRec s;
    s.Code = "ABC";
    s.Name = "Abc plc";
    s.Price = 123.456;
    s.PreviousPrice = 120.5;
    s.BookCost = 5000.25;
    s.Holding = 1000;
    shape(s);
    return s;
  };
  // A slot that held a security with every field set.
  const TSecurityRec stale = withShape([&shapes](TSecurityRec& s) {
    for (const auto& shape : shapes) shape(s);
  });
  const auto sameFields = [](const TSecurityRec& a, const TSecurityRec& b) {
    return FileFields(a) == FileFields(b);
  };
  for (const auto& shape : shapes)
    ExpectReadAsWritten(withShape(shape), stale, WriteSecurityRecord, ReadSecurityRecord,
                        sameFields);
}

}  // namespace
}  // namespace tw
