#pragma once
// Writers of the records of a Portfolio file, one per record kind, always
// in the current version's layout.
#include "base/TextWriter.h"
#include "data/AssocFiles.h"
#include "data/Currencies.h"
#include "data/Dividends.h"
#include "data/Instruments.h"
#include "data/Securities.h"
#include "data/Transactions.h"

namespace tw {

void WriteSecurityRecord(TTextWriter& f, const TSecurityRec& s);
void WriteTransactionRecord(TTextWriter& f, const TTransactionRec& t);
void WriteDividendRecord(TTextWriter& f, const TDividendRec& d);
void WriteTypeRecord(TTextWriter& f, const TInstrumentRec& type);
void WriteCurrencyRecord(TTextWriter& f, const TCurrencyRec& c);
void WriteAssocFileRecord(TTextWriter& f, const TAssocFile& file);

// A security's price as its record keeps it: written with the record's
// places and read back as the file's reader reads it.
double PriceAsKept(double price);

}  // namespace tw
