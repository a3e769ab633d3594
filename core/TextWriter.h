#pragma once
// Building a text data file in memory, one CR LF line at a time, in the
// forms the readers of TextReader.h expect. The caller writes Bytes() to
// disc (through the safe save, so a failed write never leaves half a file).
#include <string>
#include <string_view>
#include <utility>

namespace tw {

class TTextWriter {
 public:
  void WriteLine(std::string_view text = {});
  void WriteInteger(long long value);
  // Fixed-point with the given decimals and "." as the point.
  void WriteReal(double value, int decimals);
  // "TRUE" or "FALSE".
  void WriteBool(bool value);

  // Room for a file of about that size, so that a large file is not copied
  // at every doubling while it is built.
  void Reserve(std::size_t size) { bytes_.reserve(size); }

  const std::string& Bytes() const { return bytes_; }
  // Hands the bytes over without a copy; the writer is empty afterwards.
  std::string TakeBytes() { return std::exchange(bytes_, {}); }

 private:
  std::string bytes_;
};

// Writes n empty lines.
void WriteBlankLines(int n, TTextWriter& f);

}  // namespace tw
