#pragma once
// Which web addresses the program hands to the browser, and the user
// information ("user:password@") an address may carry before its host.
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

// Whether the address's host part begins with a user name or password
// ("https://user:password@host/...", "user@host").
bool HasUserInfo(std::string_view address);

// The address without that user information; the address itself when it
// has none. A password may hold "@" too: the last "@" before the path ends
// the user information.
std::string AddressWithoutUserInfo(std::string_view address);

}  // namespace tw
