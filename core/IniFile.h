#pragma once
// A settings file in memory: sections of "key=value" lines, kept in the
// order they were read or first written so that a file written back diffs
// cleanly against the one read. Section and key names are found without
// regard to case; keys may hold any character but "=" and line ends
// (the settings use keys such as "Name/Price: File name" and
// "Code/Name : Order"). Text is kept as single-byte (cp1252) bytes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class TIniFile {
 public:
  // Reads INI text with CR LF, LF or CR line ends. Lines before the first
  // section, comment lines (";") and lines without "=" are ignored; key and
  // value lose the spaces and tabs around them. When a key appears twice in
  // a section the first one counts.
  static TIniFile Parse(std::string_view text);

  // The whole file: each section as "[name]" and its "key=value" lines, a
  // blank line between sections, CR LF line ends.
  std::string Serialise() const;

  bool SectionExists(std::string_view section) const;
  // The stored text of a key, or nothing when the section or key is missing.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

  // The readers return the default when the key is missing; integers and
  // Booleans also when the text is not a whole decimal number that fits.
  // A Boolean is true for any non-zero number.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view byDefault) const;
  int ReadInteger(std::string_view section, std::string_view key, int byDefault) const;
  bool ReadBool(std::string_view section, std::string_view key, bool byDefault) const;

  // The writers create the section and key as needed and replace the value
  // of an existing key in place. Booleans are written 1 and 0.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

  void DeleteKey(std::string_view section, std::string_view key);
  void EraseSection(std::string_view section);

 private:
  struct Entry {
    std::string key;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };

  const Section* FindSection(std::string_view name) const;
  Section& SectionForWriting(std::string_view name);

  std::vector<Section> sections_;
};

}  // namespace tw
