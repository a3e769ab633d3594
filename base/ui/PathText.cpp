/*
 * Builds the text one decoded character at a time. The way back converts the runs between escaped
 * units to UTF-8 as a whole and puts a single byte for each escaped unit.
 */
#include "base/ui/PathText.h"

#include "base/Utf8Char.h"

namespace tw {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

}  // namespace

QString PathText(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (size_t at = 0; at < bytes.size();) {
    const TUtf8Char decoded = DecodeUtf8At(bytes, at);
    if (decoded.Valid) {
      text += QString::fromUcs4(&decoded.CodePoint, 1);
    } else {
      text += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[at])));
    }
    at += decoded.Length;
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
    // A low surrogate right after a high one is half of a real character, not an escape: U+1F480
    // is D83D DC80, and its DC80 must stay in the run that toUtf8 converts.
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
