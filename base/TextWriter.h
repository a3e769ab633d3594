#pragma once
// Building a text data file in memory, one CR LF line at a time, in the
// forms the readers of TextReader.h expect. The caller writes Bytes() to
// disc (through the safe save, so a failed write never leaves half a file).
//
// The writer never writes what its readers cannot read back: a text line
// holding CR or LF, a packed row holding CR, and a number that is not a
// file number (see IsFileNumber) are refused. A refused line is left out
// and Status() tells why; bytes of a writer whose status is not ok must
// not be saved.
#include <string>
#include <string_view>
#include <utility>

#include "base/Status.h"

namespace tw {

// A file's bytes as a document produced them, and whether they may be
// saved: bytes whose status is not ok are incomplete and never written.
struct TFileBytes {
  TStatus Status;
  std::string Bytes;
};

class TTextWriter {
 public:
  void WriteLine(std::string_view text = {});
  // A row of packed two-character values, in which byte 10 is a value.
  void WriteRow(std::string_view bytes);
  void WriteInteger(long long value);
  // Fixed-point with the given decimals and "." as the point.
  void WriteReal(double value, int decimals);
  // "TRUE" or "FALSE".
  void WriteBool(bool value);

  // Ok, or the first refusal.
  const TStatus& Status() const { return status_; }

  // Room for a file of about that size, so that a large file is not copied
  // at every doubling while it is built.
  void Reserve(std::size_t size) { bytes_.reserve(size); }

  const std::string& Bytes() const { return bytes_; }
  // Hands the bytes and the status over without a copy; the writer is
  // empty afterwards.
  TFileBytes Finish() { return {std::exchange(status_, {}), std::exchange(bytes_, {})}; }

 private:
  void Append(std::string_view line);
  // Ends the line the bytes end with.
  void EndLine() { bytes_ += "\r\n"; }
  void Refuse(std::string reason);

  std::string bytes_;
  TStatus status_;
};

// Writes n empty lines.
void WriteBlankLines(int n, TTextWriter& f);

}  // namespace tw
