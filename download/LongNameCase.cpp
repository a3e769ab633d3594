/*
 * Turns a name of any case into one with capitalised words, then applies a table of exceptions.
 * All letter tests are plain ASCII, so the result does not depend on the locale.
 */
#include "download/LongNameCase.h"

#include <array>

#include "base/TextCompare.h"

namespace tw {

namespace {

bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char AsciiUpper(char c) { return IsLowerLetter(c) ? static_cast<char>(c - 'a' + 'A') : c; }

// Which neighbours a correction needs. "Not a letter" is any character but
// a..z, as the capitalised name stands.
enum class Before { Any, NotLetter, LowerLetter };

struct TCorrection {
  std::string_view found;
  std::string_view written;
  Before before;
};

// Each replacement is as long as the text it replaces, so a correction changes case only and never
// shifts the rest of the name.
constexpr std::array<TCorrection, 9> kCorrections = {{
    {"1ST", "1st", Before::Any},
    {"2ND", "2nd", Before::Any},
    {"3RD", "3rd", Before::Any},
    {"UK", "UK", Before::NotLetter},
    {"TV", "TV", Before::NotLetter},
    {"'S", "'s", Before::LowerLetter},
    {"PLC", "plc", Before::NotLetter},
    {"RBS", "RBS", Before::NotLetter},
    {" IT.", " IT.", Before::NotLetter},
}};

std::size_t FindIgnoringCase(std::string_view text, std::string_view found) {
  if (found.size() > text.size()) return std::string_view::npos;
  for (std::size_t at = 0; at + found.size() <= text.size(); ++at)
    if (SameText(text.substr(at, found.size()), found)) return at;
  return std::string_view::npos;
}

bool Fits(const std::string& name, std::size_t at, const TCorrection& c) {
  if (at == 0) return false;  // a correction never touches the name's start
  const std::size_t after = at + c.found.size();
  // A lower-case letter straight after means the match is only part of a word: the "Uk" in "The
  // Ukraine" is left alone.
  if (after < name.size() && IsLowerLetter(name[after])) return false;
  switch (c.before) {
    case Before::Any:
      return true;
    case Before::NotLetter:
      return !IsLowerLetter(name[at - 1]);
    case Before::LowerLetter:
      return IsLowerLetter(name[at - 1]);
  }
  return false;
}

}  // namespace

std::string CapitaliseLongName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = AsciiLower(c);
  std::string result = lower;
  // The test reads lower, not result: a capital just written would count as no letter, and "plc"
  // would come out as "PLC".
  for (std::size_t i = 0; i < result.size(); ++i)
    if (i == 0 || !IsLowerLetter(lower[i - 1])) result[i] = AsciiUpper(result[i]);
  // "O'NEILL'S" arrives here as "O'Neill'S"; its "'S" follows a lower-case l, so it becomes "'s".
  for (const TCorrection& c : kCorrections) {
    const std::size_t at = FindIgnoringCase(result, c.found);
    if (at != std::string_view::npos && Fits(result, at, c))
      result.replace(at, c.found.size(), c.written);
  }
  return result;
}

}  // namespace tw
