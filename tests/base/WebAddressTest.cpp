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
      {"my.app:open", std::nullopt},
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
      {"a.b-c:x", "a.b-c"},
  };
  for (const auto& c : cases) EXPECT_EQ(AddressScheme(c.address), c.scheme) << c.address;
}

// The HTTP library takes one to three slashes after the scheme, any case
// of it, and a scheme-less address, as holding a login before the server;
// an "@" after the server is part of the path, query or fragment. An
// address it cannot read loses whatever stands before an "@" of its server
// part all the same.
TEST(WebAddress, UserInformationIsReadAsTheHttpLibraryReadsIt) {
  const struct {
    const char* address;
    const char* without;  // nullptr: the address holds none
  } cases[] = {
      {"http://jo:pw@host", "http://host"},
      {"http:/jo:pw@host/prices", "http:/host/prices"},
      {"https:///jo:pw@host", "https:///host"},
      {"HTTPS://jo:pw@host:8080/x", "HTTPS://host:8080/x"},
      {"https://jo@host", "https://host"},
      {"https://:pw@host", "https://host"},
      {"jo:pw@host/close", "host/close"},
      {"http://host:80@evil.example/", "http://evil.example/"},
      {"https://jo:p@ss@host/x", "https://host/x"},
      {"https://jo:pw@host/day file.csv", "https://host/day file.csv"},
      {"https:////jo:pw@host", "https:////host"},
      {"http://jo:pw@host:99999/x", "http://host:99999/x"},
      {"jo:pw@ho st/close", "ho st/close"},
      {"https://host/files/a@b.csv", nullptr},
      {"https://host/close?who=jo@x", nullptr},
      {"https://host#jo@x", nullptr},
      {"http://ho st#jo@x", nullptr},
      {"host.example:8080/a@b", nullptr},
      {"[URL]/downdata@close", nullptr},
      {"../downdata/close", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HasUserInfo(c.address), c.without != nullptr) << c.address;
    EXPECT_EQ(AddressWithoutUserInfo(c.address), c.without ? c.without : c.address) << c.address;
  }
}

}  // namespace
}  // namespace tw
