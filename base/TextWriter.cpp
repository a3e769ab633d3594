/*
 * Collects a file's lines in memory and checks a value before adding it. What passes goes to
 * bytes_ with a line end; what fails goes to Refuse, which adds nothing to the bytes and records
 * the reason in the status. Writing may go on after a refusal, so the status has to be checked at
 * the end.
 */
#include "base/TextWriter.h"

#include "base/NumberFormat.h"
#include "base/Numbers.h"
#include "base/TextHelpers.h"

namespace tw {

namespace {

// As much of a refused text as tells the user which entry it was.
std::string Excerpt(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string shown = OneLineText(text.substr(0, kShown));
  if (text.size() > kShown) shown += "...";
  return shown;
}

}  // namespace

void TTextWriter::Append(std::string_view line) {
  bytes_ += line;
  EndLine();
}

void TTextWriter::Refuse(std::string reason) {
  // Only the first refusal is kept; later ones leave its reason in place.
  if (status_.ok()) status_ = TStatus::Of(StatusCode::Refused, std::move(reason));
}

void TTextWriter::WriteLine(std::string_view text) {
  if (text.find('\r') != std::string_view::npos || text.find('\n') != std::string_view::npos) {
    Refuse("The text \"" + Excerpt(text) + "\" holds a line break, which the file cannot keep.");
    return;
  }
  Append(text);
}

void TTextWriter::WriteRow(std::string_view bytes) {
  // Only CR is looked for, because a bare LF is a legal value in a packed row.
  if (bytes.find('\r') != std::string_view::npos) {
    Refuse("A row of prices holds a byte that would end its line, so the file could not be read.");
    return;
  }
  Append(bytes);
}

void TTextWriter::WriteInteger(long long value) { Append(std::to_string(value)); }

void TTextWriter::WriteReal(double value, int decimals) {
  // The check comes before AppendReal, so a refused number leaves no half-written line.
  if (!IsFileNumber(value)) {
    Refuse("The number " + ShortestText(value) +
           " is beyond what the file can hold (at most 1,000,000,000,000,000 either way).");
    return;
  }
  AppendReal(decimals, value, bytes_);
  EndLine();
}

void TTextWriter::WriteBool(bool value) { Append(value ? "TRUE" : "FALSE"); }

void WriteBlankLines(int n, TTextWriter& f) {
  for (int i = 0; i < n; ++i) f.WriteLine();
}

}  // namespace tw
