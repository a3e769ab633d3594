#pragma once
// Text that came from outside the program (a server's reason phrase, a
// file name from a list, an address typed into the settings) as it may be
// shown on the screen and written into a run's log: no control character
// that could forge a line or drive a terminal, no length without end, and
// never a password that an address carried.
#include <cstddef>
#include <string>
#include <string_view>

namespace tw {

constexpr std::size_t kShownTextLimit = 200;

// Text that is well-formed UTF-8 passes as it is; every control character
// (C0, DEL, and C1 whether a raw byte or written in UTF-8) and every byte
// that begins no UTF-8 character is written as "\xHH", byte by byte. Cut
// to limit characters with "..." after it when longer.
std::string ShownText(std::string_view text, std::size_t limit = kShownTextLimit);

// The address without the "user:password@" its host part may begin with,
// as ShownText shows it.
std::string ShownAddress(std::string_view address);

}  // namespace tw
