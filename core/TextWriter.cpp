/*
 * Builds the text in one growing buffer; numbers and booleans pass through WriteLine, which alone
 * adds the line end.
 */
#include "core/TextWriter.h"

#include "core/NumberFormat.h"

namespace tw {

void TTextWriter::WriteLine(std::string_view text) {
  bytes_ += text;
  bytes_ += "\r\n";
}

void TTextWriter::WriteInteger(long long value) { WriteLine(std::to_string(value)); }

void TTextWriter::WriteReal(double value, int decimals) {
  WriteLine(FormatReal(1, decimals, value));
}

void TTextWriter::WriteBool(bool value) { WriteLine(value ? "TRUE" : "FALSE"); }

// Zero or a negative n writes nothing.
void WriteBlankLines(int n, TTextWriter& f) {
  for (int i = 0; i < n; ++i) f.WriteLine();
}

}  // namespace tw
