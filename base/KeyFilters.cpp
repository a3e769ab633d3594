/*
 * Filters typed characters by building the wider tests on the narrower ones; they see the text
 * held, not the caret position.
 */
#include "base/KeyFilters.h"

namespace tw {
namespace {

bool Holds(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

}  // namespace

bool IsDigitKey(char key, std::string_view) {
  // Without the cast, bytes from 128 up would pass as control characters where char is signed.
  return (key >= '0' && key <= '9') || static_cast<unsigned char>(key) < ' ';
}

bool IsDecimalKey(char key, std::string_view text) {
  return IsDigitKey(key, text) || (key == '.' && !Holds(text, '.'));
}

bool IsSignedDecimalKey(char key, std::string_view text) {
  return IsDecimalKey(key, text) || (key == '-' && !Holds(text, '-'));
}

bool IsFractionKey(char key, std::string_view text) {
  if (key != '/') return IsDecimalKey(key, text);
  const size_t point = text.find('.');
  // "12." still refuses the "/"; "12.3" takes it.
  return !Holds(text, '/') && point != std::string_view::npos && point + 1 < text.size();
}

}  // namespace tw
