#pragma once
// A plain HTTP server on 127.0.0.1 in a thread of its own, for tests and
// benchmarks whose loop is the poll driver's: each connection gets one
// answer, the same body for every path, or 404 for paths it was told to
// miss; or the bytes a test gives for the request, as they stand, all at
// once or a few at a time like a slow line. It records the paths asked for
// and the request lines.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace tw::test {

// An answer as sent: the status line, headers and body, whatever they hold.
struct TRawAnswer {
  std::string bytes;
  std::size_t piece = 0;               // bytes per write; 0: all at once
  std::chrono::milliseconds pause{0};  // between pieces
};

class ThreadServer {
 public:
  explicit ThreadServer(std::string body, std::set<std::string> missing = {})
      : ThreadServer([body = std::move(body), missing = std::move(missing)](
                         const std::string& path) { return Standard(body, missing, path); }) {}

  // answer: the bytes for the path asked.
  explicit ThreadServer(std::function<TRawAnswer(const std::string& path)> answer)
      : answer_(std::move(answer)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 64);
    socklen_t size = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~ThreadServer() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }

  std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> Paths() {
    std::lock_guard lock(mutex_);
    return paths_;
  }
  // "GET /path HTTP/1.1"
  std::vector<std::string> RequestLines() {
    std::lock_guard lock(mutex_);
    return requestLines_;
  }

 private:
  void Serve() {
    while (!stopping_) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      Answer(client);
      ::close(client);
    }
  }

  void Answer(int client) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::read(client, buffer, sizeof buffer);
      if (n <= 0) return;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    {
      std::lock_guard lock(mutex_);
      paths_.push_back(path);
      requestLines_.push_back(request.substr(0, request.find("\r\n")));
    }
    const TRawAnswer answer = answer_(path);
    const std::size_t piece = answer.piece == 0 ? answer.bytes.size() : answer.piece;
    for (std::size_t sent = 0; sent < answer.bytes.size() && !stopping_;) {
      if (sent > 0) std::this_thread::sleep_for(answer.pause);
      // A client that gave up closes first: no SIGPIPE for the test.
      const ssize_t n = ::send(client, answer.bytes.data() + sent,
                               std::min(piece, answer.bytes.size() - sent), MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
  }

  static TRawAnswer Standard(const std::string& body, const std::set<std::string>& missing,
                             const std::string& path) {
    const bool miss = missing.contains(path);
    const std::string& sent = miss ? kMissing : body;
    return {std::string(miss ? "HTTP/1.0 404 Not Found" : "HTTP/1.0 200 OK") +
            "\r\nContent-Length: " + std::to_string(sent.size()) + "\r\n\r\n" + sent};
  }

  static inline const std::string kMissing = "missing";
  std::function<TRawAnswer(const std::string& path)> answer_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::vector<std::string> paths_;
  std::vector<std::string> requestLines_;
  std::thread thread_;
};

}  // namespace tw::test
