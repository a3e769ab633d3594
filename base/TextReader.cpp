/*
 * Opens a data file into memory and turns its lines into text, whole numbers, reals, flags and
 * counts. The readers here take a line through ReadLineView, which moves the position on even when
 * the line proves bad. A bad number does not stop the reading: it marks the reader failed and
 * yields 0, so callers must check Failed().
 */
#include "base/TextReader.h"

#include "base/NumberFormat.h"
#include "base/Numbers.h"
#include "base/SafeFile.h"
#include "base/TextHelpers.h"

namespace tw {

std::optional<TTextReader> TTextReader::Open(const std::filesystem::path& path, TStatus* why) {
  std::string bytes;
  TStatus status = ReadWholeFile(path, bytes);
  if (why) *why = status;
  if (!status.ok()) return std::nullopt;
  return TTextReader(std::move(bytes));
}

std::string TTextReader::ReadLine() {
  std::string line(ReadLineView());
  MakeOneLine(line);
  return line;
}

template <typename Number, typename Parse>
Number TTextReader::ReadNumber(std::string_view line, Parse parse) {
  const std::string_view t = NumberText(line);
  Number value = 0;
  if (!t.empty() && !parse(t, value)) MarkFailed();
  return value;
}

long long TTextReader::ReadInteger() {
  const std::string_view line = ReadLineView();
  // Most number lines are a few plain digits, whose value needs no parser.
  if (!line.empty() && line.size() <= 9) {
    long long value = 0;
    bool digits = true;
    for (const char c : line) {
      digits &= c >= '0' && c <= '9';
      value = value * 10 + (c - '0');
    }
    if (digits) return value;
  }
  return ReadNumber<long long>(line,
                               [](std::string_view t, long long& v) { return ParseInteger(t, v); });
}

double TTextReader::ReadReal(int decimals) {
  const double value = ReadNumber<double>(ReadLineView(), ParseReal);
  if (!IsFileNumber(value)) {
    MarkFailed(NumberTooLargeReason(value));
    return 0;
  }
  return AsWrittenNearZero(value, decimals);
}

void TTextReader::MarkFailed(std::string reason) {
  failed_ = true;
  // A failure marked without a reason leaves this empty, so a later reason can still fill it.
  if (reason_.empty()) reason_ = std::move(reason);
}

std::string NumberTooLargeReason(double value) {
  return "The file holds a number too large for the program (" + ShortestText(value) +
         "); the largest it keeps is 1,000,000,000,000,000.";
}

bool ReadBoolLine(TTextReader& f) { return f.ReadLineView() == "TRUE"; }

// With a limit of 100, a stored 500 gives 100 but 501 gives 0.
int ReadCountLine(TTextReader& f, int limit) { return ClampCount(f.ReadInteger(), limit); }

}  // namespace tw
