#pragma once
// The lines of a Portfolio file as its readers take them: a value line
// that is missing (the file ended early) or a number that does not read
// marks the file damaged, while lines that are only skipped may be missing
// at the end of the file.
#include <string>

#include "core/TextReader.h"

namespace tw {

class TPortfolioLineReader {
 public:
  explicit TPortfolioLineReader(TTextReader& file) : File_(file) {}

  // A text line cut to `capacity` characters.
  std::string Text(size_t capacity);
  // A text line of any length.
  std::string Line();
  // The first character of a line; 0 for an empty line.
  char Char();
  // A whole number within the range of an int.
  int Integer();
  // A whole number of any size (counts, which their readers bound).
  long long Count();
  // A real written with `decimals` places: a value that rounds to zero
  // there is 0, and one beyond the files' limit (IsFileNumber) marks the
  // file damaged.
  double Real(int decimals);
  // True only for "TRUE".
  bool Bool();
  void Skip(int n) { SkipLines(n, File_); }

  bool Failed() const { return File_.Failed(); }
  // The first failure was a value line missing at the end of the file, or
  // the file's last line holding a number cut short.
  bool EndedEarly() const { return EndedEarly_; }
  // The file has no more lines.
  bool Eof() const { return File_.Eof(); }

 private:
  void NoteCutValue(bool failedBefore);
  // A value is due: the file must not have ended.
  void ExpectValue();

  TTextReader& File_;
  bool EndedEarly_ = false;
};

}  // namespace tw
