#pragma once
// An address typed into a box that keeps it in the settings file: a data
// source's web site or locations, or a proxy server. The settings file can
// be read by others on this computer, so an address holding a user name or
// password (as the HTTP library reads it) is refused with a message, and
// the box keeps what was typed without them.
#include <string>
#include <string_view>

namespace tw {

enum class TAddressBox { Source, Proxy };

struct TTypedAddress {
  std::string Kept;      // what the box holds now
  bool Refused = false;  // the user was told; the box waits to be left again
};

TTypedAddress TakeTypedAddress(std::string_view typed, TAddressBox box);

}  // namespace tw
