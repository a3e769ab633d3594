/*
 * Runs one HTTP GET as a libcurl easy handle inside a multi handle, driven by the caller's event
 * loop. Libcurl asks for sockets and a timer through SocketCallback and TimerCallback; the driver
 * answers through OnSocket and OnTimer, which lead to Collect, where a finished transfer is found.
 * Header and body bytes come in through HeaderCallback and WriteCallback, which leave what they
 * learn in result_, stop_ and the fields about the current answer. Finish turns that state into an
 * outcome, commits or abandons the staging file, frees the handle and reports through OnDone. A
 * non-null easy_ marks a running transfer.
 */
#include "download/HttpFetch.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "download/ShownText.h"

namespace tw {

namespace {

CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }
CURL* Easy(void* p) { return static_cast<CURL*>(p); }

constexpr const char* kCancelled = "the download was cancelled";
// UTF-8's byte-order mark, which some servers put before a page.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Libcurl wants its global set-up done before other use, and each THttpFetch constructor asks for
// it here; the flag lets only the first call through, even when two threads construct at once.
void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The value of the header line when it is the named header.
std::optional<std::string_view> HeaderValue(std::string_view line, std::string_view name) {
  // The name must be given in lower case, because only the line's letters are folded. Asking for
  // the colon right after the name keeps a longer header with the same beginning from matching,
  // and the size test makes that index valid.
  if (line.size() <= name.size() || line[name.size()] != ':') return std::nullopt;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(line[i])) != name[i]) return std::nullopt;
  std::string_view value = line.substr(name.size() + 1);
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  // This also takes off the CR and LF that libcurl leaves on a header line, so "Transfer-Encoding:
  // chunked\r\n" yields "chunked".
  while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
    value.remove_suffix(1);
  return value;
}

// The value can name several codings, as in "gzip, chunked", so the word is looked for anywhere in
// it and in any case.
bool SaysChunked(std::string_view value) {
  std::string lower(value);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("chunked") != std::string::npos;
}

// "host" or "host:port" of an address, the port only when one is written.
std::string ServerOf(const std::string& url) {
  std::string server;
  CURLU* parts = curl_url();
  // The flag lets schemes parse that this libcurl cannot fetch itself, which matters because proxy
  // addresses come through here too.
  if (curl_url_set(parts, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
    char* host = nullptr;
    char* port = nullptr;
    if (curl_url_get(parts, CURLUPART_HOST, &host, 0) == CURLUE_OK) server = host;
    // Without a flag asking for the default port, this fails when the address writes none, and the
    // host then stands alone.
    if (curl_url_get(parts, CURLUPART_PORT, &port, 0) == CURLUE_OK)
      server += ":" + std::string(port);
    curl_free(host);
    curl_free(port);
  }
  curl_url_cleanup(parts);
  // An address that does not parse, or has no host, is shown whole rather than as nothing.
  return ShownAddress(server.empty() ? url : server);
}

}  // namespace

THttpFetch::THttpFetch(TFetchDriver& driver, TFetchLimits limits, std::filesystem::path caFile)
    : driver_(driver), limits_(limits), caFile_(std::move(caFile)) {
  InitialiseCurlOnce();
  multi_ = curl_multi_init();
  // Both callbacks are set before a handle is added, since adding one can already call them. They
  // hold this object's address, so the object must stay where it is.
  curl_multi_setopt(Multi(multi_), CURLMOPT_SOCKETFUNCTION, &THttpFetch::SocketCallback);
  curl_multi_setopt(Multi(multi_), CURLMOPT_SOCKETDATA, this);
  curl_multi_setopt(Multi(multi_), CURLMOPT_TIMERFUNCTION, &THttpFetch::TimerCallback);
  curl_multi_setopt(Multi(multi_), CURLMOPT_TIMERDATA, this);
}

THttpFetch::~THttpFetch() {
  // Nobody is told of a transfer that ends because its owner goes away.
  OnDone = nullptr;
  if (easy_) {
    curl_multi_remove_handle(Multi(multi_), Easy(easy_));
    curl_easy_cleanup(Easy(easy_));
    curl_slist_free_all(static_cast<curl_slist*>(headers_));
  }
  curl_multi_cleanup(Multi(multi_));
  // This comes last because taking down the handles can still call SocketCallback and
  // TimerCallback, which use the driver and would register this object again.
  driver_.Forget(*this);
}

void THttpFetch::Configure(const TFetchRequest& request) {
  CURL* e = Easy(easy_);
  curl_easy_setopt(e, CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  const bool secure = request.Url.starts_with("https:");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(limits_.MaxRedirects));
  // HTTP/1.1 makes a server announce the length or send chunks, so that a
  // body cut short shows; an HTTP/1.0 body ends only as the connection does.
  curl_easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(e, CURLOPT_USERAGENT, kUserAgent);
  // Libcurl copies the strings it is given but not this list, so headers_ must live until the easy
  // handle is cleaned up.
  headers_ = curl_slist_append(nullptr, (std::string("Accept: ") + kAccept).c_str());
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(headers_));
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 makes libcurl match the certificate's name against the host; the peer check alone
  // would accept a valid certificate of another host.
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_PROXY_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_PROXY_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  if (!caFile_.empty()) {
    curl_easy_setopt(e, CURLOPT_CAINFO, caFile_.c_str());
    curl_easy_setopt(e, CURLOPT_PROXY_CAINFO, caFile_.c_str());
  }
  // The proxy is chosen by the caller, from the settings or the
  // environment, so that the log can name it; libcurl reads no variables.
  curl_easy_setopt(e, CURLOPT_PROXY, request.Proxy.c_str());
  curl_easy_setopt(e, CURLOPT_NOPROXY, "");
  if (request.Login) {
    curl_easy_setopt(e, CURLOPT_USERNAME, request.Login->User.c_str());
    curl_easy_setopt(e, CURLOPT_PASSWORD, request.Login->Password.c_str());
  }
  curl_easy_setopt(e, CURLOPT_UNRESTRICTED_AUTH, 0L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.ConnectTimeout.count()));
  // An announced length over the limit ends the transfer before its body comes; WriteCallback
  // counts the bytes for answers that announce none.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.MaxBytes));
  // Keeps libcurl from using signals for its timeouts, which would disturb a program with several
  // threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &THttpFetch::WriteCallback);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &THttpFetch::HeaderCallback);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
  // Libcurl calls the progress function only when this "no progress" switch is off.
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &THttpFetch::ProgressCallback);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, this);
}

void THttpFetch::Start(const TFetchRequest& request) {
  if (easy_) Cancel();
  // The object is reused from one request to the next, so whatever the last transfer left must go,
  // or its stop reason or byte notes would decide this one.
  result_ = {};
  stop_.reset();
  cancelRequested_ = false;
  chunked_ = headersEnded_ = false;
  firstByte_ = lastByte_ = 0;
  bodyNoted_ = markNoted_ = 0;
  bytesSeen_ = windowBytes_ = 0;
  windowStart_.reset();
  proxy_ = request.Proxy;
  keepBody_ = !request.Destination.empty();
  checkBody_ = request.CheckBody;
  if (keepBody_) {
    // The staging file is opened before there is a handle, so a failure here leaves nothing to
    // tear down. OnDone is then called before Start returns, and Busy stays false.
    if (TStatus status = staging_.Open(request.Destination); !status.ok()) {
      TFetchResult failed;
      failed.Failure = TFetchFailure::Saving;
      failed.Error = status.Describe();
      if (OnDone) OnDone(failed);
      return;
    }
  }
  easy_ = curl_easy_init();
  Configure(request);
  // The clocks are set before the handle is added, because adding it can call TimerCallback, and
  // Reschedule reckons its deadlines from them.
  started_ = lastData_ = Clock::now();
  curl_multi_add_handle(Multi(multi_), Easy(easy_));
  Reschedule();
}

void THttpFetch::Cancel() {
  if (!easy_) return;
  cancelRequested_ = true;
  // Inside libcurl's own calls the transfer ends as the callback returns;
  // the timer makes sure control comes back.
  if (inCallback_) {
    driver_.SetTimer(*this, std::chrono::milliseconds(0));
    return;
  }
  // The code passed hardly matters: Finish looks at cancelRequested_ before it looks at the code.
  Finish(CURLE_ABORTED_BY_CALLBACK);
}

// CURL_POLL_REMOVE matches neither test, so the driver is then told to watch the descriptor for no
// events.
int THttpFetch::SocketCallback(void*, int fd, int what, void* self, void*) {
  auto* fetch = static_cast<THttpFetch*>(self);
  int events = 0;
  if (what == CURL_POLL_IN || what == CURL_POLL_INOUT) events |= TFetchDriver::kRead;
  if (what == CURL_POLL_OUT || what == CURL_POLL_INOUT) events |= TFetchDriver::kWrite;
  fetch->driver_.Watch(*fetch, fd, events);
  return 0;
}

// Libcurl gives a delay from now, and a negative one to drop its timer. It is kept as a point in
// time so that Reschedule can weigh it against this class's own limits.
int THttpFetch::TimerCallback(void*, long ms, void* self) {
  auto* fetch = static_cast<THttpFetch*>(self);
  if (ms < 0)
    fetch->curlDue_.reset();
  else
    fetch->curlDue_ = Clock::now() + std::chrono::milliseconds(ms);
  fetch->Reschedule();
  return 0;
}

// Headers count here as well as body bytes. The speed window opens with the first of them, so the
// wait for a server to begin answering falls under the stall limit and not under the speed limit.
void THttpFetch::Arrived(std::size_t bytes) {
  lastData_ = Clock::now();
  bytesSeen_ += bytes;
  if (!windowStart_) windowStart_ = lastData_;
}

std::size_t THttpFetch::WriteCallback(char* data, std::size_t size, std::size_t n, void* self) {
  auto* fetch = static_cast<THttpFetch*>(self);
  const std::size_t bytes = size * n;
  // Returning a count other than the one offered makes libcurl abort the transfer. It reports a
  // write error, but Finish puts cancelRequested_ and stop_ ahead of that code.
  if (fetch->cancelRequested_) return 0;
  // Tested before the bytes are appended, so the staging file never grows past MaxBytes.
  if (fetch->result_.Received + bytes > fetch->limits_.MaxBytes) {
    fetch->stop_ = {TFetchFailure::Transfer,
                    "the file is larger than " + SizeText(fetch->limits_.MaxBytes)};
    return 0;
  }
  long status = 0;
  curl_easy_getinfo(Easy(fetch->easy_), CURLINFO_RESPONSE_CODE, &status);
  // Only a 200 answer's body can become the file.
  if (fetch->keepBody_ && status == 200) {
    fetch->NoteFirstByte({data, bytes});
    if (TStatus written = fetch->staging_.Append({data, bytes}); !written.ok()) {
      fetch->stop_ = {TFetchFailure::Saving, written.Describe()};
      return 0;
    }
  }
  fetch->result_.Received += bytes;
  if (bytes > 0) fetch->lastByte_ = data[bytes - 1];
  fetch->Arrived(bytes);
  curl_off_t length = -1;
  curl_easy_getinfo(Easy(fetch->easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (fetch->OnProgress) {
    // While this is set, a Cancel from OnProgress only leaves a request behind; finishing at once
    // would free the easy handle while libcurl is still working in it.
    fetch->inCallback_ = true;
    fetch->OnProgress(fetch->result_.Received, length);
    fetch->inCallback_ = false;
  }
  return fetch->cancelRequested_ ? 0 : bytes;
}

// The mark may come in pieces, as any bytes may.
void THttpFetch::NoteFirstByte(std::string_view data) {
  for (const char c : data) {
    if (firstByte_ != 0) return;
    // A byte belongs to the mark only if all bytes before it did, that is, while both counts are
    // equal. If EF BB comes in one piece and BF, a blank and "<" in the next, markNoted_ goes to 2
    // and then 3, the blank is passed over and firstByte_ becomes "<".
    const bool inMark = markNoted_ == bodyNoted_ && markNoted_ < kByteOrderMark.size() &&
                        c == kByteOrderMark[markNoted_];
    ++bodyNoted_;
    if (inMark)
      ++markNoted_;
    else if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
      firstByte_ = c;
  }
}

std::size_t THttpFetch::HeaderCallback(char* data, std::size_t size, std::size_t n, void* self) {
  auto* fetch = static_cast<THttpFetch*>(self);
  // Libcurl hands over one complete header line per call, so ReadHeader need not join pieces.
  fetch->ReadHeader({data, size * n});
  fetch->Arrived(size * n);
  return size * n;
}

void THttpFetch::ReadHeader(std::string_view line) {
  if (line.starts_with("HTTP/")) {
    // A new answer (after a redirection or a proxy's tunnel): "HTTP/1.1 404
    // Not Found", the reason following the code.
    chunked_ = headersEnded_ = false;
    // In "HTTP/1.1 404 Not Found" the blanks found are at 8 and 12, so the reason starts at 13.
    // Without a second blank the reason is empty.
    const std::size_t code = line.find(' ');
    const std::size_t reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
    std::string_view text = reason == std::string_view::npos ? "" : line.substr(reason + 1);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    result_.Reason = ShownText(text);
  } else if (line == "\r\n" || line == "\n") {
    headersEnded_ = true;
  } else if (const auto value = HeaderValue(line, "transfer-encoding")) {
    chunked_ = SaysChunked(*value);
  }
}

int THttpFetch::ProgressCallback(void* self, std::int64_t, std::int64_t, std::int64_t,
                                 std::int64_t) {
  return static_cast<THttpFetch*>(self)->cancelRequested_ ? 1 : 0;
}

// Which limit the transfer has passed by now, in words.
std::optional<std::string> THttpFetch::LimitPassed(Clock::time_point now) {
  if (now - started_ >= limits_.WholeTime)
    return "the file did not arrive within " + DurationText(limits_.WholeTime);
  if (now - lastData_ >= limits_.StallTimeout)
    return "no data came for " + DurationText(limits_.StallTimeout);
  if (windowStart_ && now - *windowStart_ >= limits_.SpeedWindow) {
    const auto window = std::chrono::duration_cast<std::chrono::milliseconds>(now - *windowStart_);
    // Reckoned over the time that really went by, as the timer may come late: at 100 bytes a
    // second, 60,000 ms ask for 6,000 bytes and 61,500 ms for 6,150.
    const std::uint64_t wanted =
        limits_.LowestSpeed * static_cast<std::uint64_t>(window.count()) / 1000;
    if (bytesSeen_ - windowBytes_ < wanted)
      return "the server sent fewer than " + GroupedCount(limits_.LowestSpeed) +
             " bytes a second for " + DurationText(limits_.SpeedWindow);
    windowStart_ = now;
    windowBytes_ = bytesSeen_;
  }
  return std::nullopt;
}

// The one driver timer serves libcurl's timeout and all three limits, so it is set to the earliest
// of them. This must run again whenever one of those times changes.
void THttpFetch::Reschedule() {
  if (!easy_) {
    driver_.SetTimer(*this, std::chrono::milliseconds(-1));
    return;
  }
  Clock::time_point due = std::min(started_ + limits_.WholeTime, lastData_ + limits_.StallTimeout);
  if (windowStart_) due = std::min(due, *windowStart_ + limits_.SpeedWindow);
  if (curlDue_) due = std::min(due, *curlDue_);
  // Rounded up, since a timer that fires a fraction of a millisecond early would find nothing due.
  // A deadline already past becomes 0, because a negative delay switches the timer off.
  const auto delay = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
  driver_.SetTimer(*this, std::max(delay, std::chrono::milliseconds(0)));
}

void THttpFetch::OnSocket(int fd, int events) {
  if (!easy_) return;
  int flags = 0;
  if (events & TFetchDriver::kRead) flags |= CURL_CSELECT_IN;
  if (events & TFetchDriver::kWrite) flags |= CURL_CSELECT_OUT;
  int running = 0;
  curl_multi_socket_action(Multi(multi_), fd, flags, &running);
  Collect();
}

void THttpFetch::OnTimer() {
  if (!easy_) return;
  // A Cancel made inside OnProgress arrives here through its zero timer, unless Collect has
  // already finished the transfer.
  if (cancelRequested_) {
    Finish(CURLE_ABORTED_BY_CALLBACK);
    return;
  }
  const Clock::time_point now = Clock::now();
  if (std::optional<std::string> limit = LimitPassed(now)) {
    stop_ = {TFetchFailure::Transfer, std::move(*limit)};
    Finish(CURLE_OPERATION_TIMEDOUT);
    return;
  }
  if (curlDue_ && *curlDue_ <= now) {
    // Cleared before the call and not after it, because libcurl may set its next timeout through
    // TimerCallback during the call, and that one must survive.
    curlDue_.reset();
    int running = 0;
    curl_multi_socket_action(Multi(multi_), CURL_SOCKET_TIMEOUT, 0, &running);
  }
  Collect();
}

void THttpFetch::Collect() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
    if (message->msg == CURLMSG_DONE && message->easy_handle == easy_) {
      // Finish removes the handle, which makes the message invalid, and its OnDone may already
      // have started another transfer, so the loop must not go on.
      Finish(message->data.result);
      return;
    }
  }
  if (easy_ && cancelRequested_) {
    Finish(CURLE_ABORTED_BY_CALLBACK);
    return;
  }
  Reschedule();
}

// Reads the status and length from result_ and the rest from the live handle, so it may be called
// only after Finish has filled those two fields and before it cleans up.
TTransferFacts THttpFetch::Facts(int code) const {
  CURL* e = Easy(easy_);
  TTransferFacts facts;
  facts.Code = code;
  facts.Status = result_.Status;
  facts.Chunked = chunked_;
  facts.Received = result_.Received;
  facts.Length = result_.Length;
  curl_easy_getinfo(e, CURLINFO_OS_ERRNO, &facts.SystemError);
  curl_easy_getinfo(e, CURLINFO_SSL_VERIFYRESULT, &facts.CertificateCheck);
  facts.ConnectTimeout = limits_.ConnectTimeout;
  facts.MaxRedirects = limits_.MaxRedirects;
  facts.MaxBytes = limits_.MaxBytes;
  return facts;
}

TFailureText THttpFetch::TransportFailure(const TTransferFacts& facts) const {
  CURL* e = Easy(easy_);
  TFailureText failure = DescribeTransferFailure(facts);
  if (failure.Kind == TFetchFailure::Unreachable) {
    char* url = nullptr;
    // After redirections this is the last address tried, so the message names the server that
    // really failed. The string belongs to the handle and is not freed here.
    curl_easy_getinfo(e, CURLINFO_EFFECTIVE_URL, &url);
    const std::string server = !proxy_.empty() && AtProxy(facts.Code)
                                   ? "the proxy server " + ServerOf(proxy_)
                                   : ServerOf(url ? url : "");
    failure.Text = "cannot reach " + server + ": " + failure.Text;
  }
  return failure;
}

// Whether a 200 answer's body is known to be whole.
TFailureText THttpFetch::BodyCheck() const {
  const TFetchResult& r = result_;
  if (r.Received == 0) return {TFetchFailure::Transfer, "the server sent an empty file"};
  if (firstByte_ == '<')
    return {TFetchFailure::Transfer, "the server sent a web page in place of the file"};
  // With an announced length the count must match exactly: 990 bytes of 1,000 are cut. A chunked
  // body passes, since libcurl would have reported a missing last chunk as an error.
  const bool cut = r.Length >= 0 ? r.Received != static_cast<std::uint64_t>(r.Length)
                                 : !chunked_ && lastByte_ != '\n';
  if (cut) return {TFetchFailure::Transfer, EndsEarlyText(r.Received, r.Length, chunked_)};
  return {};
}

void THttpFetch::Finish(int code) {
  CURL* e = Easy(easy_);
  curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &result_.Status);
  curl_off_t length = -1;
  curl_easy_getinfo(e, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  result_.Length = length;

  TFetchResult& r = result_;
  TFailureText failure;
  // The order matters: a cancellation or a limit passed here also shows up as a libcurl error, and
  // the reason recorded here says more than that code.
  if (cancelRequested_)
    failure = {TFetchFailure::Cancelled, kCancelled};
  else if (stop_)
    failure = *stop_;
  else if (code != CURLE_OK) {
    const TTransferFacts facts = Facts(code);
    failure = TransportFailure(facts);
    r.Advice = TransferFailureAdvice(facts);
  } else if (!headersEnded_)
    failure = {TFetchFailure::Transfer,
               "the server closed the connection before the end of its answer's headers"};
  else if (keepBody_ ? r.Status != 200 : r.Status <= 0 || r.Status >= 400)
    failure = {TFetchFailure::Answered, "the server answered " + std::to_string(r.Status) +
                                            (r.Reason.empty() ? "" : " " + r.Reason)};
  else if (keepBody_)
    failure = BodyCheck();
  if (failure.Kind == TFetchFailure::None && keepBody_ && checkBody_) {
    if (std::string why = checkBody_(staging_.StagingPath()); !why.empty())
      failure = {TFetchFailure::Transfer, std::move(why)};
  }
  if (failure.Kind == TFetchFailure::None && keepBody_) {
    // Committing comes after every other check, as it is the step that gives the file its final
    // name.
    if (TStatus committed = staging_.Commit(); !committed.ok())
      failure = {TFetchFailure::Saving, committed.Describe()};
  }

  curl_multi_remove_handle(Multi(multi_), e);
  curl_easy_cleanup(e);
  curl_slist_free_all(static_cast<curl_slist*>(headers_));
  // Cleared before End, so that Busy is false in OnDone and a Start made there does not try to
  // cancel a handle already freed.
  easy_ = nullptr;
  headers_ = nullptr;
  curlDue_.reset();
  staging_.Abandon();
  r.Ok = failure.Kind == TFetchFailure::None;
  r.Failure = failure.Kind;
  r.Error = std::move(failure.Text);
  End(r);
}

// The result is taken by value because OnDone may call Start, which empties result_ while the
// receiver is still reading. The timer is stopped before OnDone for a like reason: stopping it
// afterwards would switch off the new request's timer.
void THttpFetch::End(TFetchResult result) {
  driver_.SetTimer(*this, std::chrono::milliseconds(-1));
  if (OnDone) OnDone(result);
}

}  // namespace tw
