#pragma once
// Readers of the records of a Portfolio file, one per record kind, in the
// layout of the version being read. The transaction and dividend readers
// fill every field of their record, clearing it first where the version
// stores less; the others fill a cleared record. Each applies the rules
// that hold whenever a record is read (derived fields, defaults for what an
// older version lacks).
#include "data/AssocFiles.h"
#include "data/Currencies.h"
#include "data/Dividends.h"
#include "data/Instruments.h"
#include "data/PortfolioLineReader.h"
#include "data/PortfolioVersion.h"
#include "data/Securities.h"
#include "data/Transactions.h"

namespace tw {

void ReadSecurityRecord(TPortfolioLineReader& f, const TPortfolioVersion& v, TSecurityRec& s);
void ReadTransactionRecord(TPortfolioLineReader& f, const TPortfolioVersion& v, TTransactionRec& t);
void ReadDividendRecord(TPortfolioLineReader& f, const TPortfolioVersion& v, TDividendRec& d);
void ReadTypeRecord(TPortfolioLineReader& f, const TPortfolioVersion& v, TInstrumentRec& type);
void ReadCurrencyRecord(TPortfolioLineReader& f, const TPortfolioVersion& v, TCurrencyRec& c);
void ReadAssocFileRecord(TPortfolioLineReader& f, TAssocFile& file);

}  // namespace tw
