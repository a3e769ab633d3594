#pragma once
// Which web addresses the program hands to the browser, and the user
// information ("user:password@") an address may carry before its server.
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

// Whether the address holds a user name or password before its server, as
// libcurl, the download's HTTP library, reads it when handed the address:
// "http://jo:pw@host", "http:/jo:pw@host", "https:///jo@host" and
// "jo:pw@host" do; an "@" in the path, query or fragment does not. An
// address libcurl cannot read at all (a space, a password holding "@", a
// port it refuses) is never sent; it counts as holding them when an "@"
// stands in its server part, so that no password is kept for want of a
// reading.
bool HasUserInfo(std::string_view address);

// The address as written without that user information (and its "@");
// the address itself when it has none.
std::string AddressWithoutUserInfo(std::string_view address);

}  // namespace tw
