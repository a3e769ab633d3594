#pragma once
// What a Portfolio's unsaved changes posted into Bank files on disc, as it
// is kept in a small file beside the Portfolios, so that a run that stops
// before the Portfolio is saved (or its changes dropped) leaves word of
// those entries for the next start (portfolio/LeftoverPostings.h).
//
// The file is text, one item a line: a heading, the Portfolio, each file
// a save of it under another name was about to replace, each Bank file
// posted into (its bytes before the first posting and prints of what
// the last two postings left in it), each posting (the Bank file and every
// field of the entry before and after), and a last line holding a checksum
// of all before it. Every byte of a text that is not a plain printable
// character is escaped, so each field reads back exactly as it was. A file
// cut short, changed by hand, or of another kind reads as damaged as a
// whole: never as fewer or other postings.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Status.h"
#include "data/BankTransactions.h"

namespace tw {

// Enough of a file's bytes to tell whether a file holds them still.
struct TBytesPrint {
  std::uint64_t Size = 0;
  std::uint32_t Crc = 0;
  bool operator==(const TBytesPrint&) const = default;
};
TBytesPrint PrintOf(std::string_view bytes);

// One posting: in File (the Bank file's name without extension, as the
// Portfolio names it) the entry Before (none for an add) became After
// (none for a removal); in the loaded Bank document when InDocument.
struct TPostingStep {
  std::string File;
  std::optional<TBankTransactionRec> Before;
  std::optional<TBankTransactionRec> After;
  bool InDocument = false;
};

// What the postings made of one Bank file on disc: its bytes before the
// first, and prints of the bytes before and after the last. Not Exact once
// something else wrote the file in between.
struct TPostingTrail {
  std::string File;
  std::string Original;
  TBytesPrint Previous;
  TBytesPrint Last;
  bool Exact = true;
};

// A file a save of the Portfolio under another name (Save As, or an older
// format saved under today's extension) was about to replace, and a print
// of what it held then; no print when there was no file.
struct TSaveTarget {
  std::string Path;
  std::optional<TBytesPrint> Print;
};

struct TPostingRecord {
  // The Portfolio file (a path of the disc) and a print of it when the
  // first posting was made; no print when it had no file yet.
  std::string Portfolio;
  std::optional<TBytesPrint> PortfolioPrint;
  // Where the Portfolio was being saved besides its own file: whichever of
  // them changed since holds the Portfolio saved.
  std::vector<TSaveTarget> SaveTargets;
  // The postings into files on disc, in order, and their trails.
  std::vector<TPostingStep> Steps;
  std::vector<TPostingTrail> Trails;
};

// The ending of a record's name, after the Portfolio file's name.
inline constexpr std::string_view kPostingRecordEnding = ".postings";
// Where the record of the Portfolio file at portfolioPath is kept: in the
// Portfolios folder, under the Portfolio file's name and the ending.
std::filesystem::path PostingRecordPath(const std::filesystem::path& portfoliosFolder,
                                        const std::filesystem::path& portfolioPath);

// Tells the user that the record at recordPath could not be removed, and
// why, and asks them to delete it: left, it is taken up again at the next
// start.
void TellRecordNotRemoved(const std::filesystem::path& recordPath, const TStatus& why);

// What the file at path holds now: a print, or none when there is no such
// file. One that is there but cannot be read is never taken for a missing
// one: that fails, saying why.
TStatus PrintOfFile(const std::filesystem::path& path, std::optional<TBytesPrint>& print);

// The file's bytes; steps in a document are not kept.
std::string PostingRecordBytes(const TPostingRecord& record);
// Damaged (record untouched) unless bytes are a whole record.
TStatus ReadPostingRecord(std::string_view bytes, TPostingRecord& record);

}  // namespace tw
