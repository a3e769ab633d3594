/*
 * Converts path bytes to a QString and back so that bytes which are not valid UTF-8 survive.
 * PathText decodes valid sequences and turns each other byte into a lone low surrogate; PathBytes
 * finds those and writes the single bytes back, encoding the text between them as UTF-8.
 */
#include "core/ui/PathText.h"

namespace tw {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at bytes[at] (0 when there is
// none) and the code point it encodes.
int Utf8Sequence(const std::string& bytes, size_t at, char32_t& point) {
  const auto byte = [&bytes](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  int length = 0;
  char32_t minimum = 0;
  // 0xC0 and 0xC1 could only start overlong forms, so they are refused here.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, point = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, point = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, point = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  for (int i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    point = (point << 6) | (byte(at + i) & 0x3F);
  }
  const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
  // The minimum refuses longer forms than needed: E0 80 80 decodes to 0, below 0x800.
  return point < minimum || point > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

QString PathText(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (size_t at = 0; at < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    char32_t point = byte;
    const int length = byte < 0x80 ? 1 : Utf8Sequence(bytes, at, point);
    if (length == 0) {
      // Byte 0xFF becomes U+DCFF, which cannot clash with decoded text because encoded surrogates
      // are refused.
      text += QChar(char16_t(kEscapeBase + byte));
      ++at;
      continue;
    }
    text += QString::fromUcs4(&point, 1);
    at += length;
  }
  return text;
}

std::string PathBytes(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  qsizetype start = 0;
  const auto flush = [&](qsizetype end) {
    bytes += text.sliced(start, end - start).toUtf8().toStdString();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    // A low surrogate after a high one is half of a real character: U+1F480 is D83D DC80, and its
    // DC80 is no escape.
    const bool escaped = unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF &&
                         (i == 0 || !text[i - 1].isHighSurrogate());
    if (!escaped) continue;
    flush(i);
    bytes += static_cast<char>(unit - kEscapeBase);
    start = i + 1;
  }
  flush(text.size());
  return bytes;
}

}  // namespace tw
