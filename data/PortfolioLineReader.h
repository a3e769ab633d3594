#pragma once
// The lines of a Portfolio file as its readers take them: a value line
// that is missing (the file ended early) or a number that does not read
// marks the file damaged, while lines that are only skipped may be missing
// at the end of the file. Numbers are read from the file's bytes where they
// lie; only text becomes a string.
#include <string>
#include <string_view>

#include "core/Status.h"
#include "core/TextReader.h"

namespace tw {

class TPortfolioLineReader {
 public:
  explicit TPortfolioLineReader(TTextReader& file) : File_(file) {}

  // A text line cut to `capacity` characters, into a field.
  void Text(std::string& into, size_t capacity);
  std::string Text(size_t capacity) {
    std::string text;
    Text(text, capacity);
    return text;
  }
  // A text line of any length.
  std::string Line();
  // The first character of a line; 0 for an empty line.
  char Char();
  // A whole number within the range of an int.
  int Integer();
  // A whole number of any size (counts, which their readers bound).
  long long Count() {
    const std::string_view line = ValueLine();
    if (line.size() == 1 && line[0] >= '0' && line[0] <= '9') return line[0] - '0';
    return CountOf(line);
  }
  // A real written with `decimals` places: a value that rounds to zero
  // there is 0, and one beyond the files' limit (IsFileNumber) marks the
  // file damaged.
  double Real(int decimals) {
    const std::string_view line = ValueLine();
    return IsPlainZero(line) ? 0 : RealOf(line, decimals);
  }
  // True only for "TRUE".
  bool Bool() { return ValueLine() == "TRUE"; }
  void Skip(int n) { SkipLines(n, File_); }

  bool Failed() const { return File_.Failed(); }
  // The first failure was a value line missing at the end of the file, or
  // the file's last line holding a number cut short.
  bool EndedEarly() const { return EndedEarly_; }
  // Why the reads failed: the file ended early, the file's own reason, or
  // a value that does not read.
  TStatus FailureStatus() const;
  // The file has no more lines.
  bool Eof() const { return File_.Eof(); }

 private:
  // The next line, where a value is due: the file must not have ended.
  std::string_view ValueLine() {
    if (File_.Eof()) MarkValueMissing();
    return File_.ReadLineView();
  }
  void MarkValueMissing();
  // A number line that does not read: damage, or the file cut inside its
  // last line.
  void MarkNumberUnread();
  // Nothing, "0", "0.00", "0.00000000": most amounts of a file are such
  // zeros, and they need no conversion.
  static bool IsPlainZero(std::string_view line) {
    if (line.size() < 2) return line.empty() || line[0] == '0';
    if (line[0] != '0' || line[1] != '.') return false;
    for (size_t i = 2; i < line.size(); ++i)
      if (line[i] != '0') return false;
    return true;
  }
  long long CountOf(std::string_view line);
  double RealOf(std::string_view line, int decimals);

  TTextReader& File_;
  bool EndedEarly_ = false;
};

}  // namespace tw
