#pragma once
// One HTTP(S) GET at a time, without blocking: Start returns at once, the
// transfer runs on the driver's loop through a libcurl multi handle, and
// progress and the end come back as calls of OnProgress and OnDone.
//
// A file is received into a staging file beside its destination (the safe
// writer's TSafeFileStream) and takes the destination's name only when the
// answer is 200, the body is not empty and is known to be whole, and
// nothing failed on the way. A body is whole when it has the length the
// server announced, or ends with the end mark of its last chunk; a server
// that gives neither (an HTTP/1.0 answer ending as the connection closes)
// is believed only for a body that ends with a line end, since price files
// are lines and a cut one most often stops inside a line. A body that
// begins, after a UTF-8 byte-order mark and blanks, with "<" is a web page
// (a server's error or log-in page sent as 200), never a price, names or
// history file; nor is one that the request's own check refuses. Anything
// else removes the staging file, leaves an older file under that name
// untouched, and says why in words.
//
// An answer whose connection closed before the blank line that ends its
// headers is no answer, whatever its status line said.
//
// A transfer ends as failed when no data comes for a while, when it runs
// slower than a lowest speed over a whole window, or when it takes longer
// than a limit for the whole file; each says which limit it passed.
//
// Only http and https are spoken, in HTTP/1.1; after an https URL a
// redirection may only lead to https. Certificates and host names are
// always verified (TLS 1.2 at least) against the system's bundle, or
// against the CA file given, which is how tests bring their own authority.
// A login is sent only as the request gives it, never to another host a
// redirection leads to.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/SafeFile.h"
#include "download/DialLine.h"
#include "download/FetchDriver.h"
#include "download/FetchFailure.h"

namespace tw {

struct TFetchLimits {
  int MaxRedirects = 5;
  std::uint64_t MaxBytes = 64ull << 20;  // counted as the body arrives
  std::chrono::milliseconds ConnectTimeout{30'000};
  std::chrono::milliseconds StallTimeout{60'000};  // without a byte of data
  // Fewer than LowestSpeed bytes a second over a whole window, counted from
  // the first byte, fail the transfer.
  std::uint64_t LowestSpeed = 100;
  std::chrono::milliseconds SpeedWindow{60'000};
  // Enough for the largest file (MaxBytes) at some 19 KB a second, a slow
  // line's speed.
  std::chrono::milliseconds WholeTime{std::chrono::hours(1)};
};

struct TFetchRequest {
  std::string Url;  // absolute, http or https, no user name or password in it
  std::optional<TDialCredentials> Login;
  std::filesystem::path Destination;  // empty: the body is not kept
  std::string Proxy;                  // "scheme://host:port"; empty: none
  // Of a body that arrived whole, before it takes the destination's name
  // (the staging file it is in): why it is not the file asked for, in
  // words; empty when it is. None: any body is.
  std::function<std::string(const std::filesystem::path& staged)> CheckBody;
};

struct TFetchResult {
  // A file arrived whole and took its name; without a destination, the
  // server answered below 400 and nothing failed on the way.
  bool Ok = false;
  TFetchFailure Failure = TFetchFailure::None;
  long Status = 0;     // of the last answer; 0 when none came
  std::string Reason;  // its reason phrase, as it may be shown
  std::string Error;   // why it failed, in words; empty when Ok
  std::string Advice;  // what the user can do about it, when there is more than waiting
  std::uint64_t Received = 0;
  std::int64_t Length = -1;  // the Content-Length announced; -1 when none

  // The server said it has no such file: a day it does not publish can be
  // passed over where any other failure stops a run.
  bool NotFound() const { return !Ok && (Status == 404 || Status == 410); }
};

class THttpFetch : public TFetchSink {
 public:
  static constexpr const char* kUserAgent = "Mozilla/4.0 (compatible; ICS)";
  static constexpr const char* kAccept = "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*";

  // caFile: the authorities to trust instead of the system's bundle.
  THttpFetch(TFetchDriver& driver, TFetchLimits limits = {}, std::filesystem::path caFile = {});
  ~THttpFetch() override;
  THttpFetch(const THttpFetch&) = delete;
  THttpFetch& operator=(const THttpFetch&) = delete;

  // Called as data arrives, with the bytes so far and the announced length.
  std::function<void(std::uint64_t received, std::int64_t length)> OnProgress;
  // Called once per Start, when it has ended; may Start the next request.
  std::function<void(const TFetchResult&)> OnDone;

  // Begins the request; one still running is cancelled first.
  void Start(const TFetchRequest& request);
  // Ends the running request as cancelled (its OnDone comes at once, or as
  // soon as libcurl hands back control when called from OnProgress).
  void Cancel();
  bool Busy() const { return easy_ != nullptr; }

  void OnSocket(int fd, int events) override;
  void OnTimer() override;

 private:
  using Clock = std::chrono::steady_clock;

  static int SocketCallback(void* easy, int fd, int what, void* self, void*);
  static int TimerCallback(void* multi, long ms, void* self);
  static std::size_t WriteCallback(char* data, std::size_t size, std::size_t n, void* self);
  static std::size_t HeaderCallback(char* data, std::size_t size, std::size_t n, void* self);
  static int ProgressCallback(void* self, std::int64_t, std::int64_t, std::int64_t, std::int64_t);

  void Configure(const TFetchRequest& request);
  void Arrived(std::size_t bytes);
  void NoteFirstByte(std::string_view data);
  void ReadHeader(std::string_view line);
  std::optional<std::string> LimitPassed(Clock::time_point now);
  void Reschedule();
  void Collect();
  void Finish(int code);
  TTransferFacts Facts(int code) const;
  TFailureText TransportFailure(const TTransferFacts& facts) const;
  TFailureText BodyCheck() const;
  void End(TFetchResult result);

  TFetchDriver& driver_;
  TFetchLimits limits_;
  std::filesystem::path caFile_;
  void* multi_ = nullptr;
  void* easy_ = nullptr;
  void* headers_ = nullptr;
  TSafeFileStream staging_;
  bool keepBody_ = false;
  std::function<std::string(const std::filesystem::path&)> checkBody_;
  std::string proxy_;
  TFetchResult result_;
  std::optional<TFailureText> stop_;  // why the transfer was ended here
  bool cancelRequested_ = false;
  bool inCallback_ = false;

  // Of the answer being read (a redirection starts another).
  bool chunked_ = false;
  bool headersEnded_ = false;  // its blank line came
  char firstByte_ = 0;         // of the 200 body, after a byte-order mark and blanks
  std::size_t bodyNoted_ = 0;  // bytes of the 200 body looked at for it
  std::size_t markNoted_ = 0;  // of them, the byte-order mark's
  char lastByte_ = 0;

  Clock::time_point started_;
  Clock::time_point lastData_;
  std::uint64_t bytesSeen_ = 0;  // headers and bodies, for the speed
  std::optional<Clock::time_point> windowStart_;
  std::uint64_t windowBytes_ = 0;
  std::optional<Clock::time_point> curlDue_;
};

}  // namespace tw
