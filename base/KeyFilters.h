#pragma once
// Which typed characters a numeric edit box accepts, given the text it holds
// already. Control characters (below space: Backspace, Enter, Tab) always
// pass so that editing keys keep working.
#include <string_view>

namespace tw {

// Digits.
bool IsDigitKey(char key, std::string_view text);
// Digits and one ".".
bool IsDecimalKey(char key, std::string_view text);
// Digits, one "." and one "-".
bool IsSignedDecimalKey(char key, std::string_view text);
// Digits, one "." and one "/", the "/" only after a "." that is not the
// last character (whole.numerator/denominator, as "12.3/4").
bool IsFractionKey(char key, std::string_view text);

}  // namespace tw
