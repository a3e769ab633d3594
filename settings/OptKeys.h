#pragma once
// The shared pattern of the settings sections: a record's fields bound to
// the keys that store them, read with the field's current (preset) value as
// the default and written in the order of the table. Also the real-number
// keys, which are written locale-independently with trailing zeros dropped.
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "settings/IniFile.h"

namespace tw {

// The key's text as a real number ("-12.5", "1e3"); the preset when the key
// is missing, empty or anything else.
double ReadIniReal(const TIniFile& ini, std::string_view section, std::string_view key,
                   double preset);

// x with the given number of decimals, then trailing zeros dropped while at
// least one decimal remains: 0.5 -> "0.5", 20 -> "20.0", 0 -> "0.0".
std::string IniRealText(int decimals, double x);
void WriteIniReal(TIniFile& ini, std::string_view section, std::string_view key, int decimals,
                  double x);

// A real field and the number of decimals it is written with.
template <class Record>
struct TRealField {
  double Record::*field;
  int decimals;
};

template <class Record>
struct TKeyBinding {
  const char* key;
  std::variant<bool Record::*, int Record::*, std::string Record::*, TRealField<Record>> field;
};

template <class Record>
using TKeyTable = std::initializer_list<TKeyBinding<Record>>;

// Reads every bound key into the record; a missing or malformed key leaves
// its field as it was.
template <class Record>
void ReadKeys(const TIniFile& ini, std::string_view section, TKeyTable<Record> table,
              Record& record) {
  for (const TKeyBinding<Record>& binding : table) {
    std::visit(
        [&](auto field) {
          using Field = decltype(field);
          if constexpr (std::is_same_v<Field, bool Record::*>)
            record.*field = ini.ReadBool(section, binding.key, record.*field);
          else if constexpr (std::is_same_v<Field, int Record::*>)
            record.*field = ini.ReadInteger(section, binding.key, record.*field);
          else if constexpr (std::is_same_v<Field, std::string Record::*>)
            record.*field = ini.ReadString(section, binding.key, record.*field);
          else
            record.*field.field = ReadIniReal(ini, section, binding.key, record.*field.field);
        },
        binding.field);
  }
}

template <class Record>
void WriteKeys(TIniFile& ini, std::string_view section, TKeyTable<Record> table,
               const Record& record) {
  for (const TKeyBinding<Record>& binding : table) {
    std::visit(
        [&](auto field) {
          using Field = decltype(field);
          if constexpr (std::is_same_v<Field, bool Record::*>)
            ini.WriteBool(section, binding.key, record.*field);
          else if constexpr (std::is_same_v<Field, int Record::*>)
            ini.WriteInteger(section, binding.key, record.*field);
          else if constexpr (std::is_same_v<Field, std::string Record::*>)
            ini.WriteString(section, binding.key, record.*field);
          else
            WriteIniReal(ini, section, binding.key, field.decimals, record.*field.field);
        },
        binding.field);
  }
}

}  // namespace tw
