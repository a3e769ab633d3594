/*
 * Keeps secrets as hex text under one section of an ini file. Read, Write and Remove each load the
 * file afresh, so no contents are cached between calls; a change is made on the parsed copy, which
 * is then written back whole.
 */
#include "settings/CredentialStore.h"

#include "base/SafeFile.h"
#include "settings/IniFile.h"

namespace tw {

namespace {

constexpr const char* kSection = "Credentials";

std::string ToHex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  // The unsigned type matters: a negative char shifted right would index outside kDigits. Byte
  // 0xE9 gives "e9".
  for (const unsigned char c : bytes) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 0x0F];
  }
  return hex;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Damaged text gives nothing rather than part of a secret: an odd length or a non-hex character
// fails the whole value. "4a" becomes 4 * 16 + 10 = 74.
std::optional<std::string> FromHex(const std::string& hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

TIniFile Load(const std::filesystem::path& file) {
  std::string text;
  (void)ReadWholeFile(file, text);  // a missing file holds no secrets
  return TIniFile::Parse(text);
}

bool Store(const std::filesystem::path& file, const TIniFile& ini) {
  return WriteFileSafely(file, ini.Serialise(), {}, FileMode::OwnerOnly).ok();
}

}  // namespace

std::optional<std::string> TFileCredentialStore::Read(const std::string& key) {
  const std::optional<std::string> hex = Load(file_).Value(kSection, key);
  return hex ? FromHex(*hex) : std::nullopt;
}

bool TFileCredentialStore::Write(const std::string& key, const std::string& secret) {
  TIniFile ini = Load(file_);
  ini.WriteString(kSection, key, ToHex(secret));
  return Store(file_, ini);
}

bool TFileCredentialStore::Remove(const std::string& key) {
  TIniFile ini = Load(file_);
  // An absent key counts as success without rewriting the file.
  if (!ini.Value(kSection, key)) return true;
  ini.DeleteKey(kSection, key);
  return Store(file_, ini);
}

}  // namespace tw
