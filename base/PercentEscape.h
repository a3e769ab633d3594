#pragma once
// Bytes written so that a format can hold any of them: each byte the
// format does not keep as it is becomes "%" and two upper-case hex digits.
// Which bytes stand for themselves is the format's: a web address, a path
// in a trash information file and a word of a blank-separated line keep
// different ones, and the files already written keep theirs.
#include <string>
#include <string_view>

namespace tw {

// Whether a byte stands for itself.
using TKeptByte = bool (*)(unsigned char byte);

std::string PercentEscaped(std::string_view bytes, TKeptByte kept);

// The unreserved characters of a web address: letters, digits, "-", ".",
// "_" and "~".
bool IsUnreservedByte(unsigned char byte);
// Those and "/", which separates the folders of a path.
bool IsPathByte(unsigned char byte);
// The printable characters but "%": no blank, no control character, no
// byte above 127.
bool IsPrintableWordByte(unsigned char byte);

}  // namespace tw
