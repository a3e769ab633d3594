#pragma once
// File paths are bytes in the model and QStrings in the widgets. The bytes
// are read as UTF-8; a byte that is not part of valid UTF-8 (a name written
// in Latin-1, say) becomes the lone surrogate U+DC00 + byte and turns back
// into that byte, so every name on the disc survives the round trip and a
// name chosen in a list opens the file it shows.
#include <QString>
#include <string>

namespace tw {

QString PathText(const std::string& bytes);
std::string PathBytes(const QString& text);

}  // namespace tw
