#pragma once
// Which web addresses the program hands to the browser.
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// The scheme of an address (before the first ":", letters, digits, "+",
// "-", "."; starting with a letter), lower-cased; empty when it has none.
// "host:8080/page" has no scheme: what follows the colon is a port.
std::string AddressScheme(std::string_view address);

// The address to open: one without a scheme gets "http://" in front; an
// http or https address (the scheme in any case) is opened as given; any
// other scheme (ftp, file, javascript, ...) is refused with nothing.
std::optional<std::string> WebAddressToOpen(std::string_view address);

}  // namespace tw
