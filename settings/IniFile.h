#pragma once
// A settings file in memory: sections of "key=value" lines, kept in the
// order they were read or first written so that a file written back diffs
// cleanly against the one read. Section and key names are found without
// regard to case; keys may hold any character but "=" and control
// characters (the settings use keys such as "Name/Price: File name" and
// "Code/Name : Order"). Text is kept as single-byte (cp1252) bytes.
//
// No section name, key or value is ever written with a control character
// (a byte below 32, or 127): a line end in a value would start a line of
// its own that the next read takes for a section or key. The format has
// no escapes, so every file reads as it always did.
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
  // a section the first one counts. A value holding control characters (a
  // damaged or hand-edited file) is read without them, so that it can be
  // written back, and listed in CleanedValues.
  static TIniFile Parse(std::string_view text);

  // A value Parse read without the control characters it held.
  struct TCleanedValue {
    std::string section;
    std::string key;
  };
  const std::vector<TCleanedValue>& CleanedValues() const { return cleaned_; }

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

  // Whether text holds no control character, so it can be written.
  static bool CanHold(std::string_view text);

  // The writers create the section and key as needed and replace the value
  // of an existing key in place. Booleans are written 1 and 0. A section,
  // key or value that CanHold refuses is not written (an existing key
  // keeps its value): false then.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteInteger(std::string_view section, std::string_view key, int value);
  bool WriteBool(std::string_view section, std::string_view key, bool value);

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
  std::vector<TCleanedValue> cleaned_;
};

}  // namespace tw
