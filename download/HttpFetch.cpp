#include "download/HttpFetch.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace tw {

namespace {

CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }
CURL* Easy(void* p) { return static_cast<CURL*>(p); }

constexpr const char* kCancelled = "the download was cancelled";

std::string SizeText(std::uint64_t bytes) {
  constexpr std::uint64_t kMiB = 1ull << 20;
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return GroupedCount(bytes) + " bytes";
}

std::string SecondsText(std::chrono::milliseconds time) {
  const auto seconds = std::chrono::ceil<std::chrono::seconds>(time).count();
  return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::string GroupedCount(std::uint64_t n) {
  std::string digits = std::to_string(n);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

THttpFetch::THttpFetch(TFetchDriver& driver, TFetchLimits limits, std::filesystem::path caFile)
    : driver_(driver), limits_(limits), caFile_(std::move(caFile)) {
  InitialiseCurlOnce();
  multi_ = curl_multi_init();
  curl_multi_setopt(Multi(multi_), CURLMOPT_SOCKETFUNCTION, &THttpFetch::SocketCallback);
  curl_multi_setopt(Multi(multi_), CURLMOPT_SOCKETDATA, this);
  curl_multi_setopt(Multi(multi_), CURLMOPT_TIMERFUNCTION, &THttpFetch::TimerCallback);
  curl_multi_setopt(Multi(multi_), CURLMOPT_TIMERDATA, this);
}

THttpFetch::~THttpFetch() {
  OnDone = nullptr;
  if (easy_) {
    curl_multi_remove_handle(Multi(multi_), Easy(easy_));
    curl_easy_cleanup(Easy(easy_));
    curl_slist_free_all(static_cast<curl_slist*>(headers_));
  }
  curl_multi_cleanup(Multi(multi_));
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
  // Data providers' servers may rely on the request as it always was.
  curl_easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
  curl_easy_setopt(e, CURLOPT_USERAGENT, kUserAgent);
  headers_ = curl_slist_append(nullptr, (std::string("Accept: ") + kAccept).c_str());
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(headers_));
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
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
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.MaxBytes));
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &THttpFetch::WriteCallback);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &THttpFetch::HeaderCallback);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &THttpFetch::ProgressCallback);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, this);
}

void THttpFetch::Start(const TFetchRequest& request) {
  if (easy_) Cancel();
  result_ = {};
  writeError_.clear();
  cancelRequested_ = false;
  keepBody_ = !request.Destination.empty();
  if (keepBody_) {
    if (TStatus status = staging_.Open(request.Destination); !status.ok()) {
      TFetchResult failed;
      failed.Error = status.Describe();
      if (OnDone) OnDone(failed);
      return;
    }
  }
  easy_ = curl_easy_init();
  Configure(request);
  lastData_ = Clock::now();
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
  Finish(CURLE_ABORTED_BY_CALLBACK);
}

int THttpFetch::SocketCallback(void*, int fd, int what, void* self, void*) {
  auto* fetch = static_cast<THttpFetch*>(self);
  int events = 0;
  if (what == CURL_POLL_IN || what == CURL_POLL_INOUT) events |= TFetchDriver::kRead;
  if (what == CURL_POLL_OUT || what == CURL_POLL_INOUT) events |= TFetchDriver::kWrite;
  fetch->driver_.Watch(*fetch, fd, events);
  return 0;
}

int THttpFetch::TimerCallback(void*, long ms, void* self) {
  auto* fetch = static_cast<THttpFetch*>(self);
  if (ms < 0)
    fetch->curlDue_.reset();
  else
    fetch->curlDue_ = Clock::now() + std::chrono::milliseconds(ms);
  fetch->Reschedule();
  return 0;
}

std::size_t THttpFetch::WriteCallback(char* data, std::size_t size, std::size_t n, void* self) {
  auto* fetch = static_cast<THttpFetch*>(self);
  const std::size_t bytes = size * n;
  if (fetch->cancelRequested_) return 0;
  if (fetch->result_.Received + bytes > fetch->limits_.MaxBytes) {
    fetch->writeError_ = "the file is larger than " + SizeText(fetch->limits_.MaxBytes);
    return 0;
  }
  long status = 0;
  curl_easy_getinfo(Easy(fetch->easy_), CURLINFO_RESPONSE_CODE, &status);
  // Only a 200 answer's body can become the file.
  if (fetch->keepBody_ && status == 200) {
    if (TStatus written = fetch->staging_.Append({data, bytes}); !written.ok()) {
      fetch->writeError_ = written.Describe();
      return 0;
    }
  }
  fetch->result_.Received += bytes;
  fetch->lastData_ = Clock::now();
  curl_off_t length = -1;
  curl_easy_getinfo(Easy(fetch->easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (fetch->OnProgress) {
    fetch->inCallback_ = true;
    fetch->OnProgress(fetch->result_.Received, length);
    fetch->inCallback_ = false;
  }
  return fetch->cancelRequested_ ? 0 : bytes;
}

std::size_t THttpFetch::HeaderCallback(char* data, std::size_t size, std::size_t n, void* self) {
  auto* fetch = static_cast<THttpFetch*>(self);
  const std::string_view line(data, size * n);
  if (line.starts_with("HTTP/")) {
    // "HTTP/1.1 404 Not Found": the reason follows the code.
    const std::size_t code = line.find(' ');
    const std::size_t reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
    std::string_view text = reason == std::string_view::npos ? "" : line.substr(reason + 1);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    fetch->result_.Reason = text;
  }
  fetch->lastData_ = Clock::now();
  return size * n;
}

int THttpFetch::ProgressCallback(void* self, std::int64_t, std::int64_t, std::int64_t,
                                 std::int64_t) {
  return static_cast<THttpFetch*>(self)->cancelRequested_ ? 1 : 0;
}

void THttpFetch::Reschedule() {
  if (!easy_) {
    driver_.SetTimer(*this, std::chrono::milliseconds(-1));
    return;
  }
  Clock::time_point due = lastData_ + limits_.StallTimeout;
  if (curlDue_) due = std::min(due, *curlDue_);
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
  if (cancelRequested_) {
    Finish(CURLE_ABORTED_BY_CALLBACK);
    return;
  }
  const Clock::time_point now = Clock::now();
  if (now - lastData_ >= limits_.StallTimeout) {
    writeError_ = "no data came for " + SecondsText(limits_.StallTimeout);
    Finish(CURLE_OPERATION_TIMEDOUT);
    return;
  }
  if (curlDue_ && *curlDue_ <= now) {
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

std::string THttpFetch::TransportError(int code) const {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return "the server's name is not known";
    case CURLE_COULDNT_RESOLVE_PROXY:
      return "the proxy server's name is not known";
    case CURLE_COULDNT_CONNECT:
      return "the server could not be reached or refused the connection";
    case CURLE_OPERATION_TIMEDOUT:
      return "no connection was made within " + SecondsText(limits_.ConnectTimeout);
    case CURLE_TOO_MANY_REDIRECTS:
      return "the server redirected more than " + std::to_string(limits_.MaxRedirects) + " times";
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "the server redirected to an address that is not allowed";
    case CURLE_PEER_FAILED_VERIFICATION:
      return "the server's certificate could not be verified";
    case CURLE_SSL_CONNECT_ERROR:
      return "the secure connection could not be made";
    case CURLE_PARTIAL_FILE:
      return "the file ends early: " + GroupedCount(result_.Received) + " of " +
             GroupedCount(static_cast<std::uint64_t>(std::max<std::int64_t>(result_.Length, 0))) +
             " bytes";
    case CURLE_GOT_NOTHING:
      return "the server closed the connection without an answer";
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
      return "the connection was broken";
    case CURLE_FILESIZE_EXCEEDED:
      return "the file is larger than " + SizeText(limits_.MaxBytes);
  }
  return curl_easy_strerror(static_cast<CURLcode>(code));
}

void THttpFetch::Finish(int code) {
  CURL* e = Easy(easy_);
  curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &result_.Status);
  curl_off_t length = -1;
  curl_easy_getinfo(e, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  result_.Length = length;
  curl_multi_remove_handle(Multi(multi_), e);
  curl_easy_cleanup(e);
  curl_slist_free_all(static_cast<curl_slist*>(headers_));
  easy_ = nullptr;
  headers_ = nullptr;
  curlDue_.reset();

  TFetchResult& r = result_;
  const std::string answer =
      "the server answered " + std::to_string(r.Status) + (r.Reason.empty() ? "" : " " + r.Reason);
  if (cancelRequested_) {
    r.Cancelled = true;
    r.Error = kCancelled;
  } else if (!writeError_.empty()) {
    r.Error = writeError_;
  } else if (code != CURLE_OK) {
    r.Error = TransportError(code);
  } else if (!keepBody_) {
    r.Ok = r.Status > 0 && r.Status < 400;
    if (!r.Ok) r.Error = answer;
  } else if (r.Status != 200) {
    r.Error = answer;
  } else if (r.Received == 0) {
    r.Error = "the server sent an empty file";
  } else if (r.Length >= 0 && r.Received != static_cast<std::uint64_t>(r.Length)) {
    r.Error = TransportError(CURLE_PARTIAL_FILE);
  } else if (TStatus committed = staging_.Commit(); !committed.ok()) {
    r.Error = committed.Describe();
  } else {
    r.Ok = true;
  }
  staging_.Abandon();
  End(r);
}

void THttpFetch::End(TFetchResult result) {
  driver_.SetTimer(*this, std::chrono::milliseconds(-1));
  if (OnDone) OnDone(result);
}

}  // namespace tw
