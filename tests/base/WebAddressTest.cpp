#include <gmock/gmock.h>

#include "base/WebAddress.h"

namespace tw {
namespace {

TEST(WebAddress, OnlyHttpAndHttpsOpenAndABareAddressGetsHttp) {
  const struct {
    const char* given;
    std::optional<std::string> opened;
  } cases[] = {
      {"www.x.org", "http://www.x.org"},
      {"www.x.org/page?a=b", "http://www.x.org/page?a=b"},
      {"x.org:8080/prices", "http://x.org:8080/prices"},
      {"localhost:8080", "http://localhost:8080"},
      {"http://x.org", "http://x.org"},
      {"HTTP://x.org", "HTTP://x.org"},
      {"https://x.org", "https://x.org"},
      {"HttpS://x.org", "HttpS://x.org"},
      {"ftp://x.org", std::nullopt},
      {"javascript:x", std::nullopt},
      {"JavaScript:alert(1)", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"mailto:a@x.org", std::nullopt},
      {"data:text/html,x", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(WebAddressToOpen(c.given), c.opened) << c.given;
}

TEST(WebAddress, SchemesFollowTheirOwnSpelling) {
  const struct {
    const char* address;
    const char* scheme;
  } cases[] = {
      {"HTTP://x", "http"}, {"svn+ssh://x", "svn+ssh"},
      {"1http://x", ""},    {":x", ""},
      {"a b:x", ""},        {"host:80", ""},
      {"host:80x", "host"}, {"www.x.org", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AddressScheme(c.address), c.scheme) << c.address;
}

}  // namespace
}  // namespace tw
