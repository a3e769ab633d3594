#pragma once
// Fitting a company's long name from a code/name file into the 24
// characters of a download-list entry: the usual words abbreviated, then
// vowels, blanks and stops dropped only as far as the name is still too
// long, and capitals and whole words given back where they fit.
#include <string>
#include <string_view>

namespace tw {

// The width of a download-list entry's name.
constexpr std::size_t kShareNameChars = 24;

// The shortened name; every step's result is cut to maximum characters.
std::string ShortenShareName(std::string_view name, std::size_t maximum);

// The name an entry of the list takes for a company's name: shortened by
// every step first, and only then cut to the entry's width. Cutting first
// would leave no step anything to shorten.
std::string ShareEntryName(std::string_view name);

}  // namespace tw
