/*
 * Builds, trims, pads and joins single-byte text for the rest of the program. Most functions
 * return a new string and leave their input alone; MakeOneLine changes its argument in place, and
 * TrimSpaces returns a view that must not outlive the text it was given.
 */
#include "base/TextHelpers.h"

namespace tw {

// The test matters because a negative n would turn into a huge unsigned length and make the string
// constructor throw.
std::string RepeatChar(char c, int n) { return n > 0 ? std::string(n, c) : std::string(); }

std::string Spaces(int n) { return RepeatChar(' ', n); }

int CountLeadingSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  // A text of blanks alone counts in full, so TrimLeadingSpaces cuts it to nothing.
  return static_cast<int>(first == std::string_view::npos ? text.size() : first);
}

std::string TrimLeadingSpaces(std::string_view text) {
  return std::string(text.substr(CountLeadingSpaces(text)));
}

std::string TrimTrailingSpaces(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  return std::string(last == std::string_view::npos ? std::string_view()
                                                    : text.substr(0, last + 1));
}

std::string_view TrimSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // For "  ab " first is 2 and the last non-blank is at 3, so 3 - 2 + 1 = 2 characters remain.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void MakeOneLine(std::string& text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
}

std::string OneLineText(std::string_view text) {
  std::string line(text);
  MakeOneLine(line);
  return line;
}

std::string SettingText(std::string_view text, std::size_t length) {
  // Cutting comes before trimming, since the cut itself may leave a blank at the end.
  return TrimTrailingSpaces(text.substr(0, length));
}

std::string RemoveCommas(std::string_view text) {
  std::string result;
  for (char c : text) {
    if (c != ',') result += c;
  }
  return result;
}

std::string PadToWidth(std::string_view text, int width) {
  if (width <= 0) return {};
  std::string result(text.substr(0, width));
  result.resize(width, ' ');
  return result;
}

std::string DoubleAmpersands(std::string_view text) {
  std::string result;
  for (char c : text) {
    result += c;
    if (c == '&') result += '&';
  }
  return result;
}

char LowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

std::string JoinWith(const std::vector<std::string>& parts, const std::string& between) {
  std::string text;
  // The separator depends on the text so far, not on the part: "", "a", "", "b" joined with ", "
  // give "a, , b".
  for (const std::string& part : parts) text += (text.empty() ? "" : between) + part;
  return text;
}

std::string JoinNames(const std::vector<std::string>& names) { return JoinWith(names, ", "); }

}  // namespace tw
