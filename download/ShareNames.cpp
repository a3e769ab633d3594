/*
 * Shortens a name by a fixed row of text edits, each working on what the one before left. The
 * first steps (abbreviations, inner vowels, shorter forms, blanks and stops) act only while the
 * text is over 24 characters; the later ones, for capitals, stops, brackets and longer words, look
 * at short names too. Table pairs are matched in any case, at their first occurrence and inside
 * words as well. ShareEntryName runs the whole row uncut and trims only the result.
 */
#include "download/ShareNames.h"

#include <array>
#include <utility>

#include "base/TextCompare.h"

namespace tw {

namespace {

using TPair = std::pair<std::string_view, std::string_view>;

// Order matters, as a pair also matches inside a longer word: were "Alternative" tried before
// "Alternatives", the plural would become "Alts". The blanks around " and " keep it from matching
// inside a word such as "Sandstone".
constexpr std::array<TPair, 74> kAbbreviations = {{
    {"Aberdeen", "Aber"},
    {"Alternatives", "Alt"},
    {"Alternative", "Alt"},
    {"American", "Amer"},
    {"absolute", "Abs"},
    {"advanced", "Adv"},
    {" and ", " & "},
    {"British", "Brit"},
    {"capital", "Cap"},
    {"commercial", "Comm"},
    {"companies", "Comp"},
    {"company", "Comp"},
    {"components", "Comp"},
    {"computer", "Comp"},
    {"consolidated", "Cons"},
    {"convertible", "Conv"},
    {"corporation", "Corp"},
    {"developing", "Dev"},
    {"development", "Dev"},
    {"diversified", "Div"},
    {"Downing", "Down"},
    {"ecclesiastical", "Ecc"},
    {"emerging", "Emer"},
    {"endowment", "End"},
    {"engineering", "Eng"},
    {"equity", "Eq"},
    {"estate", "Est"},
    {"european", "Eur"},
    {"foreign and colonial", "F&C"},
    {"general", "Gen"},
    {"global", "Glob"},
    {"group", "Grp"},
    {"growth", "Gth"},
    {"holdings", "Hdg"},
    {"holding", "Hdg"},
    {"income", "Inc"},
    {"international", "Intl"},
    {"Invesco Perpetual Select Trust", "Inv Per Sel Tst"},
    {"investments", "Inv"},
    {"investment", "Inv"},
    {"limited", "Ltd"},
    {"management", "Man"},
    {"markets", "Mark"},
    {"medical", "Med"},
    {"merchants", "Mer"},
    {"merchant", "Mer"},
    {"opportunities", "Opps"},
    {"opportunity", "Opp"},
    {"petroleum", "Pet"},
    {"planned", "Plan"},
    {"plantations", "Plant"},
    {"plantation", "Plant"},
    {"policy", "Pol"},
    {"portfolio", "Port"},
    {"private", "Priv"},
    {"progressive", "Prog"},
    {"property", "Prop"},
    {"resources", "Res"},
    {"return", "Ret"},
    {"shipping", "Ship"},
    {"service", "Serv"},
    {"services", "Serv"},
    {"software", "Soft"},
    {"solutions", "Sol"},
    {"southern", "S."},
    {"split", "sp"},
    {"strategies", "Str"},
    {"strategy", "Str"},
    {"subscription", "Sub"},
    {"technologies", "Tech"},
    {"technology", "Tech"},
    {"trust", "Tst"},
    {"warrants", "War"},
    {"warrant", "War"},
}};

// Looked for after the inner vowels are gone, when "Biosciences" has become "Bscncs". An earlier
// pair can feed a later one: "hldng" turns into "Hdg", which "hdg" then drops if the text is still
// too long.
constexpr std::array<TPair, 6> kShorterForms = {{
    {"Bscncs", "Bio"},
    {"Bscnc", "Bio"},
    {"hldng", "Hdg"},
    {"grp", ""},
    {"hdg", ""},
    {"hld", ""},
}};
constexpr std::array<std::string_view, 4> kLastCuts = {"forgn", "fidlty", "schwpps", "grtmre"};
constexpr std::array<std::string_view, 5> kWholeWords = {"BP", "EBTM", "EG", "TV", "UK"};
constexpr std::array<TPair, 9> kCapitals = {{
    {" ab", " AB"},
    {"uk ", "UK "},
    {"tv ", "TV "},
    {"ftse", "FTSE"},
    {"advfn", "ADVFN"},
    {"etfs", "ETFS"},
    {"etfx", "ETFX"},
    {"sss", "SSS"},
    {"vct", "VCT"},
}};
// A "Grp" written by kAbbreviations can grow back here: "Abc Grp" has 7 characters, 7 + 3 is
// within 24, and it becomes "Abc Group". "Hdg" and "Gth" match no entry and stay short.
constexpr std::array<TPair, 6> kLongerForms = {{
    {"grp", "Group"},
    {"bk", "Bank"},
    {"hldgs", "Holdings"},
    {" hld", " Holdings"},
    {" gwth", " Growth"},
    {"abdn", "Aberdeen"},
}};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsVowel(char c) { return std::string_view("AEIOUaeiou").find(c) != std::string_view::npos; }
bool IsWordEdge(char c) { return c == ' ' || c == '"' || c == '\''; }

// The sum on the left of the comparison matters: text.size() - found.size() would wrap round when
// found is the longer one.
std::size_t FindIgnoringCase(std::string_view text, std::string_view found) {
  for (std::size_t at = 0; at + found.size() <= text.size(); ++at)
    if (SameText(text.substr(at, found.size()), found)) return at;
  return std::string_view::npos;
}

// Replaces the first occurrence, in any case; false when there is none.
bool ReplaceFirst(std::string& text, std::string_view found, std::string_view written) {
  const std::size_t at = FindIgnoringCase(text, found);
  if (at == std::string_view::npos) return false;
  text.replace(at, found.size(), written);
  return true;
}

bool TooLong(const std::string& text) { return text.size() > kShareNameChars; }

// Each pair once, in order, only while the text is too long.
template <typename Pairs>
void ShortenWhileTooLong(std::string& text, const Pairs& pairs) {
  // The length is tested before each pair, so the pairs after the one that makes the text fit are
  // left out.
  for (const TPair& pair : pairs)
    if (TooLong(text)) ReplaceFirst(text, pair.first, pair.second);
}

// A vowel stays at either end of the text and beside a blank or quote mark, so words keep their
// outer letters: "Aeolian Fund" becomes "Aln Fnd". Neighbours are read from the unchanged text,
// and the pass does not stop once the name fits.
void DropInnerVowels(std::string& text) {
  std::string kept;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool inner = i > 0 && i + 1 < text.size();
    if (inner && IsVowel(text[i]) && !IsWordEdge(text[i - 1]) && !IsWordEdge(text[i + 1])) continue;
    kept += text[i];
  }
  text = std::move(kept);
}

void EraseAll(std::string& text, char c) { std::erase(text, c); }

// Each cut is made only if the one before was not enough. "of" is looked for after the blanks have
// gone, so it may be found inside a word.
void DropBlanksAndStops(std::string& text) {
  if (TooLong(text)) EraseAll(text, ' ');
  if (TooLong(text)) ReplaceFirst(text, "of", "");
  if (TooLong(text)) EraseAll(text, '.');
  for (std::string_view cut : kLastCuts)
    if (TooLong(text)) ReplaceFirst(text, cut, "");
}

// Looks at the first occurrence of each word only. It must be the whole text, or have a blank
// after it and stand at the start or after a blank: "Abc uk Fund" becomes "Abc UK Fund".
void CapitaliseWholeWords(std::string& text) {
  for (std::string_view word : kWholeWords) {
    const std::size_t at = FindIgnoringCase(text, word);
    if (at == std::string_view::npos) continue;
    const std::size_t after = at + word.size();
    const bool blankAfter = after < text.size() && text[after] == ' ';
    const bool whole = at == 0 && after == text.size();
    const bool atStart = at == 0 && blankAfter;
    const bool between = at > 0 && text[at - 1] == ' ' && blankAfter;
    if (whole || atStart || between) text.replace(at, word.size(), word);
  }
}

// Asking for two letters before the stop leaves initials alone: "Abc.Def" becomes "Abc Def", but
// "U.K." stays. A stop at the end, as in "Abc Ltd.", turns into a blank and is then removed.
void StopsAfterTwoLettersToBlanks(std::string& text) {
  for (std::size_t i = 2; i < text.size(); ++i)
    if (text[i] == '.' && IsLetter(text[i - 1]) && IsLetter(text[i - 2])) text[i] = ' ';
  if (!text.empty() && text.back() == ' ') text.pop_back();
}

// A blank before each "(" after a letter, then after each ")" before a
// letter, each kind only as far as the entry's width leaves room.
void BlanksAtBrackets(std::string& text) {
  auto insert = [&](char bracket, bool before) {
    // Signed, so that a text over the width gives a negative room and no blanks; an unsigned
    // difference would wrap to a huge one.
    int room = static_cast<int>(kShareNameChars) - static_cast<int>(text.size());
    for (std::size_t i = 0; i < text.size() && room > 0; ++i) {
      if (text[i] != bracket) continue;
      if (before && i > 0 && IsLetter(text[i - 1])) {
        text.insert(i, 1, ' ');
        ++i;
        --room;
      } else if (!before && i + 1 < text.size() && IsLetter(text[i + 1])) {
        text.insert(i + 1, 1, ' ');
        --room;
      }
    }
  };
  // The second call measures the room afresh, so opening brackets are served first: "Fund(UK)plc"
  // grows from 11 characters to 12, then to 13 as "Fund (UK) plc".
  insert('(', true);
  insert(')', false);
}

// Both sides of each pair in kCapitals are equally long, so the text keeps its length and the test
// only asks whether it is within 24.
void RestoreCapitals(std::string& text) {
  for (const TPair& pair : kCapitals)
    if (text.size() + pair.second.size() - pair.first.size() <= kShareNameChars)
      ReplaceFirst(text, pair.first, pair.second);
}

void LengthenWords(std::string& text) {
  for (const TPair& pair : kLongerForms)
    if (text.size() + pair.first.size() <= kShareNameChars)
      ReplaceFirst(text, pair.first, pair.second);
}

}  // namespace

// "Example International Trust" has 27 characters; the pair for "international" makes it "Example
// Intl Trust" with 18, so the later pairs are skipped and "Trust" stays whole.
std::string ShortenShareName(std::string_view name, std::size_t maximum) {
  std::string text(name);
  // maximum is separate from the 24 characters the steps test: npos turns each cut off, while a
  // maximum of 24 or less leaves the shortening steps nothing to do.
  const auto cut = [&] {
    if (text.size() > maximum) text.resize(maximum);
  };
  while (text.find("\"\"") != std::string::npos) text.erase(text.find("\"\""), 1);
  cut();
  ShortenWhileTooLong(text, kAbbreviations);
  cut();
  if (TooLong(text)) DropInnerVowels(text);
  cut();
  ShortenWhileTooLong(text, kShorterForms);
  cut();
  DropBlanksAndStops(text);
  cut();
  CapitaliseWholeWords(text);
  cut();
  StopsAfterTwoLettersToBlanks(text);
  cut();
  BlanksAtBrackets(text);
  cut();
  RestoreCapitals(text);
  cut();
  LengthenWords(text);
  cut();
  return text;
}

// The final resize is for names the steps could not bring within the width, such as one long run
// of consonants.
std::string ShareEntryName(std::string_view name) {
  std::string entry = ShortenShareName(name, std::string::npos);
  if (entry.size() > kShareNameChars) entry.resize(kShareNameChars);
  return entry;
}

}  // namespace tw
