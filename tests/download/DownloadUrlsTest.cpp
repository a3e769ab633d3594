#include <gtest/gtest.h>

#include "download/DownloadUrls.h"

namespace tw {
namespace {

TEST(DownloadUrls, LocationsAreTakenRelativeToTheWebSiteOrStandAlone) {
  const struct {
    const char* site;
    const char* location;
    const char* url;
  } cases[] = {
      {"www.data.example", "../downdata/ochlv", "https://www.data.example/downdata/ochlv"},
      {"www.data.example", "[url]/x", "https://www.data.example/x"},
      {"http://www.data.example", "[URL]/login.asp", "http://www.data.example/login.asp"},
      {"www.data.example", "https://files.example/p", "https://files.example/p"},
      {"www.data.example", "files.example/p", "https://files.example/p"},
  };
  for (const auto& c : cases) {
    const TUrl url = LocationUrl(c.site, c.location);
    EXPECT_TRUE(url.Ok()) << c.location << ": " << url.Error;
    EXPECT_EQ(url.Url, c.url) << c.location;
  }
  EXPECT_EQ(FileUrl("https://www.data.example/downdata/ochlv", "15032013.csv"),
            "https://www.data.example/downdata/ochlv/15032013.csv");
  EXPECT_EQ(FileUrl("https://h.example/d/", "a b#?.csv"), "https://h.example/d/a%20b%23%3F.csv");
}

TEST(DownloadUrls, AddressesThatCouldLeakOrLeaveTheWebAreRefused) {
  for (const char* address :
       {"user:pw@host.example", "https://user@host.example/x", "ftp://host.example/x",
        "file:///etc/passwd", "host .example", "host\x01.example", "javascript:alert(1)", ""}) {
    EXPECT_FALSE(CheckedUrl(address).Ok()) << address;
  }
  EXPECT_FALSE(LocationUrl("www.data.example", "file:///etc/passwd").Ok());
  EXPECT_EQ(LocationUrl("www.data.example", "/login.asp").Error, "the address names no server");
  EXPECT_EQ(CheckedUrl("user:pw@host.example").Error,
            "the address may not hold a user name or password");
}

TEST(DownloadUrls, OriginsCompareSchemeHostAndPort) {
  EXPECT_EQ(OriginOf("https://WWW.Data.example/a"), "https://www.data.example:443");
  EXPECT_EQ(OriginOf("http://www.data.example:8080/a"), "http://www.data.example:8080");
  EXPECT_NE(OriginOf("http://www.data.example/a"), OriginOf("https://www.data.example/a"));
}

TEST(DownloadUrls, OnlyPlainNamesAreFileNames) {
  for (const char* name : {"15032013.csv", "AB_.csv", "names file.txt"})
    EXPECT_TRUE(IsPlainFileName(name)) << name;
  for (const char* name : {"", ".", "..", "../x", "a/b", "a\\b", "C:x", "x..y", "a\x1f"})
    EXPECT_FALSE(IsPlainFileName(name)) << name;
}

TEST(DownloadUrls, TheProxyComesFromTheSettingsOrTheEnvironment) {
  const std::map<std::string, std::string> variables = {
      {"http_proxy", "http://u:p@proxy.example:3128"},
      {"HTTPS_PROXY", "http://secure-proxy.example:8080"},
      {"no_proxy", "localhost, .inside.example"}};
  const TEnvironment environment = [&](const char* name) -> const char* {
    const auto it = variables.find(name);
    return it == variables.end() ? nullptr : it->second.c_str();
  };
  TProxyChoice choice =
      ChooseProxy(true, "proxy.example", "3128", "https://h.example/", environment);
  EXPECT_EQ(choice.Url, "http://proxy.example:3128");
  EXPECT_EQ(choice.LogLine, "Using proxy: proxy.example:3128");
  // The settings' proxy is read whole, as libcurl will read it: a login
  // in any spelling, the port box's too, is refused and never named.
  const struct {
    const char* address;
    const char* port;
    const char* url;  // nullptr: refused
  } settings[] = {
      {"u:p@proxy.example", "1", nullptr},
      {"http:/u:S3cret@proxy.example", "3128", nullptr},
      {"HTTP:///u@proxy.example", "3128", nullptr},
      {"proxy.example", "S3cret@elsewhere.example", nullptr},
      {"u:S3cret@proxy example", "3128", nullptr},
      {"http:/proxy.example", "3128", "http:/proxy.example:3128"},
      {"https://proxy.example", "", "https://proxy.example"},
  };
  for (const auto& c : settings) {
    SCOPED_TRACE(c.address);
    choice = ChooseProxy(true, c.address, c.port, "https://h.example/", environment);
    EXPECT_EQ(choice.Url, c.url ? c.url : "");
    EXPECT_EQ(choice.Error.empty(), c.url != nullptr) << choice.Error;
    EXPECT_EQ((choice.Error + choice.LogLine).find("S3cret"), std::string::npos);
  }
  choice = ChooseProxy(false, "", "", "http://h.example/", environment);
  EXPECT_EQ(choice.Url, "http://u:p@proxy.example:3128");
  EXPECT_EQ(choice.LogLine, "Using proxy from the environment: http://proxy.example:3128");
  choice = ChooseProxy(false, "", "", "https://h.example/", environment);
  EXPECT_EQ(choice.Url, "http://secure-proxy.example:8080");
  choice = ChooseProxy(false, "", "", "https://a.inside.example/", environment);
  EXPECT_EQ(choice.Url, "");
  EXPECT_EQ(choice.LogLine, "Not using proxy");
}

}  // namespace
}  // namespace tw
