/*
 * Turns INI text into sections and entries, answers look-ups on them and writes them out again.
 * Parse cuts the text into lines and fills sections_ in one pass, noting in cleaned_ the values it
 * had to strip. The typed readers go through Value, which tells a missing key from an empty one,
 * and the typed writers through WriteString. Lines that Parse skips, comments among them, are not
 * stored, so Serialise does not bring them back.
 */
#include "settings/IniFile.h"

#include <algorithm>
#include <charconv>

#include "base/TextCompare.h"

namespace tw {

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Splits at CR LF, LF or a lone CR.
std::vector<std::string_view> Lines(std::string_view text) {
  // The pieces are views into text, which must outlive them. A blank line gives an empty piece,
  // while a line end at the very end adds none: "a\r\n\nb" gives "a", "" and "b".
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

bool IsControl(char c) {
  // Cast first, because a signed char makes bytes from 128 up negative and so smaller than 32; a
  // cp1252 letter such as 0xE9 would count as a control.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 32 || byte == 127;
}

std::string WithoutControls(std::string_view text) {
  std::string kept;
  for (const char c : text)
    if (!IsControl(c)) kept += c;
  // Trimmed again, since dropping a control can lay a blank bare at the end: "abc \x01" becomes
  // "abc " and then "abc".
  return std::string(Trimmed(kept));
}

std::optional<int> WholeNumber(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check turns down text with a tail, such as "12 days"; a number too big for int sets
  // error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

TIniFile TIniFile::Parse(std::string_view text) {
  // Editors that save as UTF-8 may put a byte order mark first; left in,
  // it would hide the first section, whose settings would read as presets.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  TIniFile ini;
  Section* current = nullptr;
  for (std::string_view line : Lines(text)) {
    line = Trimmed(line);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const std::size_t close = line.rfind(']');
      if (close == std::string_view::npos || close < 1) continue;
      // A repeated header returns the section already there, so its keys join the earlier ones.
      // The pointer goes into sections_, whose elements may move when a section is added; it is
      // replaced in that same step.
      current = &ini.SectionForWriting(Trimmed(line.substr(1, close - 1)));
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!current || equals == std::string_view::npos) continue;
    const std::string_view key = Trimmed(line.substr(0, equals));
    if (key.empty()) continue;
    // Tested before the value is looked at, so a repeated key that is dropped does not reach
    // cleaned_ either.
    const bool known = std::any_of(current->entries.begin(), current->entries.end(),
                                   [&](const Entry& e) { return SameText(e.key, key); });
    if (known) continue;
    std::string value(Trimmed(line.substr(equals + 1)));
    if (!CanHold(value)) {
      value = WithoutControls(value);
      ini.cleaned_.push_back({current->name, std::string(key)});
    }
    current->entries.push_back({std::string(key), std::move(value)});
  }
  return ini;
}

std::string TIniFile::Serialise() const {
  std::string text;
  for (const Section& section : sections_) {
    if (!text.empty()) text += "\r\n";
    text += "[" + section.name + "]\r\n";
    for (const Entry& entry : section.entries) text += entry.key + "=" + entry.value + "\r\n";
  }
  return text;
}

bool TIniFile::SectionExists(std::string_view section) const {
  return FindSection(section) != nullptr;
}

std::optional<std::string> TIniFile::Value(std::string_view section, std::string_view key) const {
  const Section* found = FindSection(section);
  if (!found) return std::nullopt;
  for (const Entry& entry : found->entries)
    if (SameText(entry.key, key)) return entry.value;
  return std::nullopt;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view byDefault) const {
  std::optional<std::string> value = Value(section, key);
  return value ? *value : std::string(byDefault);
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int byDefault) const {
  const std::optional<std::string> value = Value(section, key);
  if (!value) return byDefault;
  return WholeNumber(*value).value_or(byDefault);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool byDefault) const {
  // The default passes through as 1 or 0, so text that is no number gives it back: "yes" reads as
  // byDefault, "2" as true.
  return ReadInteger(section, key, byDefault ? 1 : 0) != 0;
}

bool TIniFile::CanHold(std::string_view text) {
  return std::none_of(text.begin(), text.end(), IsControl);
}

bool TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // All three are checked before SectionForWriting, so a refused write leaves no empty section
  // behind.
  if (!CanHold(section) || !CanHold(key) || !CanHold(value)) return false;
  Section& target = SectionForWriting(section);
  for (Entry& entry : target.entries) {
    if (SameText(entry.key, key)) {
      entry.value = value;
      return true;
    }
  }
  target.entries.push_back({std::string(key), std::string(value)});
  return true;
}

bool TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  return WriteString(section, key, std::to_string(value));
}

bool TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  return WriteString(section, key, value ? "1" : "0");
}

// The section stays even when its last key goes; SectionExists still finds it and Serialise still
// writes its header.
void TIniFile::DeleteKey(std::string_view section, std::string_view key) {
  for (Section& s : sections_)
    if (SameText(s.name, section))
      std::erase_if(s.entries, [&](const Entry& e) { return SameText(e.key, key); });
}

void TIniFile::EraseSection(std::string_view section) {
  std::erase_if(sections_, [&](const Section& s) { return SameText(s.name, section); });
}

const TIniFile::Section* TIniFile::FindSection(std::string_view name) const {
  for (const Section& section : sections_)
    if (SameText(section.name, name)) return &section;
  return nullptr;
}

// The reference holds only until a section is next added or erased.
TIniFile::Section& TIniFile::SectionForWriting(std::string_view name) {
  for (Section& section : sections_)
    if (SameText(section.name, name)) return section;
  sections_.push_back({std::string(name), {}});
  return sections_.back();
}

}  // namespace tw
