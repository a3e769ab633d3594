#pragma once
// The one name comparison of the program: every sort, binary search and
// look-up of names, codes and file names goes through it, so that an order
// built in one place is the order searched in another. It works on
// single-byte (cp1252) text, folds letters to lower case by a fixed table
// (ASCII and the accented letters of cp1252) and then compares bytes as
// unsigned values. It never depends on the user's locale.
#include <string>
#include <string_view>

namespace tw {

// The lower-case form of one cp1252 byte; anything that is not an upper-case
// letter comes back unchanged.
char FoldCase(char c);

// The whole text through FoldCase; useful as a key for hashed look-ups.
std::string FoldCaseText(std::string_view text);

// Negative when a sorts before b, 0 when they are equal without regard to
// case, positive when a sorts after b. A text sorts before any longer text
// that starts with it.
int CompareText(std::string_view a, std::string_view b);

// True when the two texts differ at most in the case of their letters.
bool SameText(std::string_view a, std::string_view b);

// A code as codes match: without the blanks before and after it. A price or
// names file in fixed columns fills the rest of its code column with
// blanks, which a download list keeps as read; the Portfolio and Companies
// files, and every other layout, hold the code alone.
std::string_view CodeKey(std::string_view code);

// CompareText and SameText of two codes' keys.
int CompareCodes(std::string_view a, std::string_view b);
bool SameCode(std::string_view a, std::string_view b);

// Strict weak order for std::sort, std::map and std::lower_bound.
struct TextLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return CompareText(a, b) < 0; }
};

}  // namespace tw
