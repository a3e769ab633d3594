#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/DateSerial.h"
#include "core/TextReader.h"
#include "core/TextWriter.h"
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
template <typename Rec>
void ExpectReadAsWritten(const Rec& written, const Rec& stale,
                         void (*write)(TTextWriter&, const Rec&),
                         void (*read)(TPortfolioLineReader&, const TPortfolioVersion&, Rec&)) {
  TTextWriter writer;
  write(writer, written);
  for (const std::string& after : {std::string("next\r\n") + std::string(40, '9'), std::string()}) {
    TTextReader file(writer.Bytes() + after);
    TPortfolioLineReader lines(file);
    Rec record = stale;
    read(lines, kCurrent, record);
    EXPECT_FALSE(lines.Failed());
    EXPECT_TRUE(record == written) << writer.Bytes();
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
  stale.Gain = stale.RemainingNumber = stale.RemainingTotal = 1;  // working fields
  for (const auto& shape : shapes)
    ExpectReadAsWritten(withShape(shape), stale, WriteTransactionRecord, ReadTransactionRecord);
}

}  // namespace
}  // namespace tw
