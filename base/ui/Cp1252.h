#pragma once
// The one conversion between the model's single-byte (Windows-1252) text
// and QString. File text never passes through UTF-8 on its way.
#include <QString>
#include <string>

namespace tw {

QString FromCp1252(const std::string& bytes);
// Characters with no Windows-1252 byte become '?'. What a user types or
// pastes becomes one field of a line-based file, so CR and LF become
// spaces.
std::string ToCp1252(const QString& text);

// The text with each letter in capitals where the code page has the
// capital: the micro sign's is Greek and stays small, as typed.
QString UpperWithinCp1252(const QString& text);

}  // namespace tw
