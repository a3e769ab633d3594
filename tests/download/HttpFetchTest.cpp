/*
 * Runs one fetch at a time against a local server that sends scripted raw bytes, and checks both
 * the error text and what is left on disk. Each fetch begins with old prices in the target file,
 * so a failure must leave those bytes untouched and a success must replace them whole. The poll
 * driver is turned by hand until the fetch reports its result. Limits are read when a fetch
 * starts, so a test can change them between two fetches.
 */
#include <gtest/gtest.h>

#include "download/HttpFetch.h"
#include "download/PollDriver.h"
#include "download/ThreadServer.h"
#include "download/ui/FolderText.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using namespace std::chrono_literals;
using test::TRawAnswer;

constexpr const char* kOld = "old prices\r\n";

// Each chunk is its size in hexadecimal, a line end, the data and a line end, so "BARC," becomes
// 5, then BARC, on the next line. The zero-sized chunk marks the end of the body; with ended false
// it is left out, as when the connection drops.
std::string Chunked(std::initializer_list<std::string> chunks, bool ended = true) {
  std::string body = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
  for (const std::string& chunk : chunks) {
    char size[16];
    std::snprintf(size, sizeof size, "%zx", chunk.size());
    body += std::string(size) + "\r\n" + chunk + "\r\n";
  }
  return ended ? body + "0\r\n\r\n" : body;
}

std::string WithLength(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

class HttpFetchTest : public testing::Test {
 protected:
  HttpFetchTest() {
    limits.ConnectTimeout = 2s;
    limits.StallTimeout = 5s;  // long enough for a machine under load
  }

  // Fetches path from the server into day.csv, which holds kOld before.
  // keep false: the body is not kept, as for a log-in check.
  TFetchResult Fetch(const std::string& url, const std::string& proxy = {}, bool keep = true) {
    // Written anew before each fetch, so that a case never sees the file left by the one before
    // it.
    test::WriteBytes(file, kOld);
    THttpFetch fetch(driver, limits);
    std::optional<TFetchResult> done;
    fetch.OnDone = [&](const TFetchResult& result) { done = result; };
    fetch.Start({url, std::nullopt, keep ? file : std::filesystem::path(), proxy, {}});
    // At most 600 turns of up to 100 ms bound the wait to about a minute, so a fetch that hangs
    // fails the test and does not block it. The loop also ends once the driver reports that
    // nothing is left to watch.
    for (int turn = 0; !done && turn < 600 && driver.RunOnce(100ms); ++turn) {
    }
    EXPECT_TRUE(done) << "the fetch did not end: " << url;
    // A connection kept for another request must not stay watched: its
    // closing would wake the loop for ever.
    EXPECT_FALSE(driver.RunOnce(0ms)) << "a finished fetch leaves something watched: " << url;
    // A fetch that never ended has already failed the test above; the default result lets the
    // caller go on without reading an empty optional.
    return done.value_or(TFetchResult{});
  }

  TFetchResult Served(TRawAnswer answer, bool keep = true) {
    test::ThreadServer server([&](const std::string&) { return answer; });
    TFetchResult result = Fetch(server.Origin() + "/day.csv", {}, keep);
    // Copied while the server still exists, since it is destroyed when this method returns.
    requestLines = server.RequestLines();
    return result;
  }

  std::vector<std::string> Names() { return test::FolderNames(dir.path()); }

  test::TempDir dir;
  std::filesystem::path file = dir / "day.csv";
  TPollDriver driver;
  TFetchLimits limits;
  std::vector<std::string> requestLines;
};

TEST_F(HttpFetchTest, ABodyIsTakenOnlyWhenItsEndCanBeTrusted) {
  const struct {
    const char* what;
    std::string answer;
    const char* kept;  // the file after the fetch
    const char* error;
  } cases[] = {
      {"its length", "HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\nBARC,123.5\r\n",
       "BARC,123.5\r\n", ""},
      {"its length, cut", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nBARC,1", kOld,
       "the file ends early: 6 of 50 bytes"},
      {"chunks", Chunked({"BARC,", "123.5"}), "BARC,123.5", ""},
      {"chunks, cut", Chunked({"BARC,", "123.5"}, false).substr(0, 60), kOld,
       "the file ends early: the connection closed after 5 bytes, before the server marked the "
       "end of the file"},
      {"no length, ends with a line", "HTTP/1.0 200 OK\r\n\r\nBARC,123.5\r\nVOD,71.2\r\n",
       "BARC,123.5\r\nVOD,71.2\r\n", ""},
      {"no length, cut in a line", "HTTP/1.0 200 OK\r\n\r\nBARC,123.5\r\nVOD,7", kOld,
       "the file ends early: the connection closed after 17 bytes, inside a line, and the server "
       "gave no length to check it by"},
      {"a length beyond any number",
       "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\nBARC,123.5\r\n", kOld,
       "the file is larger than 64 MiB"},
  };
  for (const auto& c : cases) {
    const TFetchResult result = Served({c.answer});
    EXPECT_EQ(result.Error, c.error) << c.what;
    EXPECT_EQ(result.Ok, std::string(c.error).empty()) << c.what;
    EXPECT_EQ(test::ReadBytes(file), c.kept) << c.what;
    // The folder must hold the target and nothing else, after failures as well as successes.
    EXPECT_EQ(Names(), std::vector<std::string>{"day.csv"}) << c.what << ": no staging file left";
    // One request even after a cut answer: the fetch does not try again by itself. The assertion
    // stops the test here because the next line reads the first element.
    ASSERT_EQ(requestLines.size(), 1u) << c.what;
    EXPECT_EQ(requestLines[0], "GET /day.csv HTTP/1.1");
  }
}

// Answered is for a complete answer whose status is an error, such as 404 or 500; Transfer is for
// an answer that cannot be used, even when its status is 200. A web page is recognised behind
// blank space or a byte-order mark, and in the second such case without any Content-Type to tell
// it.
TEST_F(HttpFetchTest, EachFailureIsToldAsWhatHappened) {
  // The escape and bell characters must come out as the visible text \x1B and \x07, so that a
  // server's words cannot act on a terminal or log that shows them.
  const std::string noise = "Bad\x1b[31m\x07 Day";
  const struct {
    const char* what;
    std::string answer;
    TFetchFailure kind;
    std::string error;
  } cases[] = {
      {"no status line", "BARC,123.5\r\n", TFetchFailure::Transfer,
       "the server's answer does not begin with an HTTP status line"},
      {"a header too long",
       "HTTP/1.1 200 OK\r\nX-Long: " + std::string(200'000, 'a') +
           "\r\nContent-Length: 2\r\n\r\nok",
       TFetchFailure::Transfer, "a header of the server's answer is too long"},
      {"a negative length", "HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nhello",
       TFetchFailure::Transfer,
       "the server's answer has a header that cannot be read, such as a negative length"},
      {"chunks that cannot be read",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nBARC\r\n",
       TFetchFailure::Transfer, "the server's file came in chunks that cannot be read"},
      {"nothing", "", TFetchFailure::Transfer,
       "the server closed the connection without an answer"},
      {"an empty file", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", TFetchFailure::Transfer,
       "the server sent an empty file"},
      {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone",
       TFetchFailure::Answered, "the server answered 404 Not Found"},
      {"a reason with control characters",
       "HTTP/1.1 500 " + noise + "\r\nContent-Length: 0\r\n\r\n", TFetchFailure::Answered,
       "the server answered 500 Bad\\x1B[31m\\x07 Day"},
      {"a web page in place of the file",
       "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 61\r\n\r\n"
       "\r\n  <!DOCTYPE html>\n<html><body>Try later, 503</body></html>\n",
       TFetchFailure::Transfer, "the server sent a web page in place of the file"},
      {"a web page after a byte-order mark",
       WithLength("\xEF\xBB\xBF\r\n<html><body>Service temporarily unavailable</body></html>\n"),
       TFetchFailure::Transfer, "the server sent a web page in place of the file"},
      {"a redirection to a file",
       "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n",
       TFetchFailure::Transfer, "the server redirected to an address that is not allowed"},
  };
  for (const auto& c : cases) {
    const TFetchResult result = Served({c.answer});
    EXPECT_FALSE(result.Ok) << c.what;
    EXPECT_EQ(result.Failure, c.kind) << c.what;
    EXPECT_EQ(result.Error, c.error) << c.what;
    // Holds for all the cases: only the 404 counts as not found, and the 500, though also
    // Answered, does not.
    EXPECT_EQ(result.NotFound(), result.Status == 404) << c.what;
    EXPECT_EQ(test::ReadBytes(file), kOld) << c.what;
  }
}

// A log-in check keeps no body, so its answer's status alone would pass it.
TEST_F(HttpFetchTest, AnAnswerCutInsideItsHeadersIsNoAnswer) {
  // The first answer stops within a header's name. The second has a whole status line but lacks
  // the blank line that closes the headers, so its 200 must not be accepted either.
  for (const char* answer : {"HTTP/1.1 200 OK\r\nContent-Le", "HTTP/1.1 200 OK\r\n"}) {
    for (const bool keep : {true, false}) {
      const TFetchResult result = Served({answer}, keep);
      EXPECT_FALSE(result.Ok) << answer << (keep ? "" : ", a log-in check");
      EXPECT_EQ(result.Error,
                "the server closed the connection before the end of its answer's headers")
          << answer;
      EXPECT_EQ(test::ReadBytes(file), kOld);
    }
  }
}

// The message names the host that the connection was really tried with. In the last case that is
// the proxy and not the server in the address. Names under .invalid are reserved never to resolve,
// so the look-up failure does not depend on the network.
TEST_F(HttpFetchTest, AServerThatCannotBeReachedIsNamed) {
  const struct {
    const char* url;
    const char* proxy;
    const char* error;
  } cases[] = {
      {"http://127.0.0.1:1/day.csv", "", "cannot reach 127.0.0.1:1: it refused the connection"},
      {"http://no-such-host.invalid/day.csv", "",
       "cannot reach no-such-host.invalid: its name could not be looked up"},
      {"http://127.0.0.1/day.csv", "http://127.0.0.1:1",
       "cannot reach the proxy server 127.0.0.1:1: it refused the connection"},
  };
  for (const auto& c : cases) {
    const TFetchResult result = Fetch(c.url, c.proxy);
    EXPECT_EQ(result.Failure, TFetchFailure::Unreachable) << c.url;
    EXPECT_EQ(result.Error, c.error);
    EXPECT_EQ(test::ReadBytes(file), kOld);
  }
}

// The server drips its answer, headers and all, a byte at a time.
TEST_F(HttpFetchTest, ASlowServerFailsOnTheLimitItPassed) {
  // The body is 3998 letters and a line end, 4000 bytes to match the length given, so nothing but
  // the slowness can make the fetch fail.
  const std::string answer =
      "HTTP/1.1 200 OK\r\nContent-Length: 4000\r\n\r\n" + std::string(3998, 'x') + "\r\n";
  // One byte each 40 ms is about 25 a second, under the 100 asked for, so the fetch fails once the
  // window of one second has passed. Bytes keep arriving, so the stall limit of 5 seconds is not
  // what ends it.
  limits.SpeedWindow = 1s;
  limits.LowestSpeed = 100;
  TFetchResult result = Served({answer, 1, 40ms});  // some 25 bytes a second
  EXPECT_EQ(result.Error, "the server sent fewer than 100 bytes a second for 1 second");
  EXPECT_EQ(result.Failure, TFetchFailure::Transfer);
  EXPECT_EQ(test::ReadBytes(file), kOld);

  // Fast enough for the lowest speed, but the file would take a minute.
  limits.LowestSpeed = 1;
  // One byte each 15 ms is about 67 a second, well over the lowest speed of 1, which leaves the
  // limit on the whole time to end the fetch.
  limits.WholeTime = 1s;
  result = Served({answer, 1, 15ms});
  EXPECT_EQ(result.Error, "the file did not arrive within 1 second");
  EXPECT_EQ(test::ReadBytes(file), kOld);
  EXPECT_EQ(Names(), std::vector<std::string>{"day.csv"});
}

// A larger unit is used only when it divides evenly: 60 seconds is a minute, but 90 stay seconds.
// Less than a second is told as 1 second, never as 0. Likewise 65,536 is no whole number of MiB
// and is given in bytes, with commas between the thousands.
TEST(FetchTexts, DurationsAndSizesReadAsAPersonWouldSayThem) {
  EXPECT_EQ(DurationText(1h), "1 hour");
  EXPECT_EQ(DurationText(60s), "1 minute");
  EXPECT_EQ(DurationText(90s), "90 seconds");
  EXPECT_EQ(DurationText(300ms), "1 second");
  EXPECT_EQ(SizeText(64ull << 20), "64 MiB");
  EXPECT_EQ(SizeText(65'536), "65,536 bytes");
}

}  // namespace
}  // namespace tw
