#include "core/DiscNames.h"

#include "core/Cp1252Table.h"
#include "core/PathUtils.h"

namespace tw {

namespace {

void AppendUtf8(char32_t u, std::string& out) {
  if (u < 0x80) {
    out.push_back(static_cast<char>(u));
  } else if (u < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (u >> 6)));
    out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (u >> 12)));
    out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  }
}

// The code point starting at `at` and its length in bytes; nothing for a
// byte sequence that is not well-formed UTF-8 (overlong forms, surrogates
// and cut sequences included).
struct DecodedChar {
  char32_t codePoint = 0;
  std::size_t length = 1;
  bool valid = false;
};

DecodedChar DecodeUtf8(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t u = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, u = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, u = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, u = lead & 0x07;
  } else {
    return {};
  }
  if (at + length > text.size()) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {};
    u = u << 6 | (byte(at + i) & 0x3F);
  }
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (u < smallest[length] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return {};
  return {u, length, true};
}

// Each character through the table; one without a byte (or bytes that are
// no UTF-8) becomes `missing`, or fails the whole name when there is none.
std::optional<std::string> Cp1252Name(std::string_view discName, std::optional<char> missing) {
  std::string name;
  name.reserve(discName.size());
  for (std::size_t at = 0; at < discName.size();) {
    const DecodedChar decoded = DecodeUtf8(discName, at);
    const std::optional<unsigned char> byte =
        decoded.valid ? Cp1252ByteOf(decoded.codePoint) : std::nullopt;
    if (!byte && !missing) return std::nullopt;
    name.push_back(byte ? static_cast<char>(*byte) : *missing);
    at += decoded.length;
  }
  return name;
}

}  // namespace

std::string DiscNameOf(std::string_view fileName) {
  std::string name;
  name.reserve(fileName.size());
  for (char c : fileName) AppendUtf8(CodePointOfCp1252(static_cast<unsigned char>(c)), name);
  return name;
}

std::optional<std::string> DataFileNameOf(std::string_view discName) {
  return Cp1252Name(discName, std::nullopt);
}

std::string ShownDiscName(std::string_view discName) { return *Cp1252Name(discName, '?'); }

std::string ModelNameOfPath(std::string_view path) { return ShownDiscName(FileNameNoExt(path)); }

}  // namespace tw
