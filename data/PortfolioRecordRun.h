#pragma once
// Reading the records of one section of a Portfolio file. A long section
// is read in parts on the shared work pool (core/WorkPool.h): all records
// of a section take as many lines as the first (their layout depends on
// the file's version only), so where each part starts is found by
// counting lines, and each part is read from there exactly as a reader
// taking the records in turn would read it. The parts write only their own
// records; the first part that fails, in file order, gives the failure,
// so the records, the count read whole and the reason are those of
// reading in turn.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/LineEnds.h"
#include "core/TextReader.h"
#include "core/WorkPool.h"
#include "data/PortfolioLineReader.h"

namespace tw::record_run {

// Below this many records a part costs more to hand over than to read.
inline constexpr int kRecordsPerPart = 128;

// Reads records first..last with f: those up to kept into slot(n), the
// others into a scratch record that is dropped. Gives the last record up
// to kept read whole, `whole` when none was: a record that the file ends
// in may have been cut inside its last line.
template <typename Rec, typename Slot, typename ReadOne>
int ReadInTurn(TPortfolioLineReader& f, int first, int last, int kept, int whole, Slot& slot,
               ReadOne& readOne) {
  Rec surplus;
  for (int n = first; n <= last && !f.Failed(); ++n) {
    readOne(f, n <= kept ? slot(n) : surplus);
    if (!f.Failed() && !f.Eof() && n <= kept) whole = n;
  }
  return whole;
}

// Reads `stored` records with f, as ReadInTurn(f, 1, stored, kept, 0, ...)
// does, and gives the same. slot(n) and readOne(reader, record) are called
// from several threads at once, for different records.
template <typename Rec, typename Slot, typename ReadOne>
int ReadRun(TPortfolioLineReader& f, int stored, int kept, Slot slot, ReadOne readOne) {
  TWorkPool& pool = TWorkPool::Shared();
  const int parts = std::min(stored / kRecordsPerPart, 4 * (pool.Helpers() + 1));
  if (parts < 2) return ReadInTurn<Rec>(f, 1, stored, kept, 0, slot, readOne);

  const char* const start = f.Rest().data();
  const int whole = ReadInTurn<Rec>(f, 1, 1, kept, 0, slot, readOne);
  if (f.Failed()) return whole;
  const std::string_view rest = f.Rest();
  const std::size_t lines = TLineEnds::WidestCountCrs()(start, rest.data() - start);
  // Part j reads records first[j] to first[j + 1] - 1, from at[j] on. A
  // part may not start at the end of the bytes: the record before it would
  // then not count as whole.
  std::vector<int> first(parts + 1);
  std::vector<std::size_t> at(parts);
  for (int j = 0; j <= parts; ++j) first[j] = 2 + static_cast<int>(1LL * j * (stored - 1) / parts);
  for (int j = 1; j < parts; ++j) {
    at[j] = TLineEnds::StartAfterLines(rest, at[j - 1], (first[j] - first[j - 1]) * lines);
    if (at[j] >= rest.size()) return ReadInTurn<Rec>(f, 2, stored, kept, whole, slot, readOne);
  }

  std::vector<TTextReader> failures(parts, TTextReader(std::string()));
  std::vector<TPortfolioLineReader> readers;
  readers.reserve(parts);
  for (int j = 0; j < parts; ++j) readers.push_back(f.Ahead(rest.data() + at[j], failures[j]));
  std::vector<int> wholes(parts);
  pool.Run(parts, [&](int j) {
    wholes[j] = ReadInTurn<Rec>(readers[j], first[j], first[j + 1] - 1, kept,
                                std::min(first[j] - 1, kept), slot, readOne);
  });
  int j = 0;
  while (j < parts - 1 && !readers[j].Failed()) ++j;
  f.TakeOver(readers[j]);
  return wholes[j];
}

}  // namespace tw::record_run
