#pragma once
// Paths shown in a limited width: the folders after the first separator
// give way to "..." one by one, so "/home/me/Documents/Smith.ac7" becomes
// "/.../me/Documents/Smith.ac7", then "/.../Documents/Smith.ac7", then
// "/.../Smith.ac7", stopping as soon as the text fits or no folder is left.
#include <functional>
#include <string>
#include <string_view>

namespace tw {

// textWidth measures a text in the units of maxWidth (pixels of a font).
std::string ShortenPathToWidth(const std::string& path,
                               const std::function<int(std::string_view)>& textWidth, int maxWidth);

}  // namespace tw
