/*
 * Maps text one UTF-16 unit at a time through the code page table, so the length stays the same in
 * each direction.
 */
#include "base/ui/Cp1252.h"

#include "base/Cp1252Table.h"

namespace tw {

QString FromCp1252(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes)
    text.append(QChar(static_cast<char16_t>(CodePointOfCp1252(static_cast<unsigned char>(c)))));
  return text;
}

std::string ToCp1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u == u'\r' || u == u'\n') {
      bytes.push_back(' ');
      continue;
    }
    bytes.push_back(static_cast<char>(Cp1252ByteOf(u).value_or('?')));
  }
  return bytes;
}

QString UpperWithinCp1252(const QString& text) {
  QString upper;
  upper.reserve(text.size());
  for (const QChar c : text) {
    const QChar capital = c.toUpper();
    // The capital of U+00FF is U+0178, which has a byte and is taken.
    upper += Cp1252ByteOf(capital.unicode()) ? capital : c;
  }
  return upper;
}

}  // namespace tw
