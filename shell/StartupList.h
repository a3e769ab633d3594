#pragma once
// The program-wide objects brought up in a fixed order and taken down in
// the reverse order: a stack of owners. Each entry starts when it is added
// and keeps what it owns until the release, which stops the entries last
// added first.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tw {

class TStartupList {
 public:
  using TStep = std::function<void()>;

  TStartupList() = default;
  TStartupList(const TStartupList&) = delete;
  TStartupList& operator=(const TStartupList&) = delete;
  // Releases whatever is still up.
  ~TStartupList();

  // Runs start now; stop runs at the release. Either may be empty.
  void Add(std::string name, const TStep& start, TStep stop = {});
  // Keeps the object until the release; stop runs first, while it still
  // exists. Returns the object.
  template <class T>
  T& Own(std::string name, std::unique_ptr<T> object, TStep stop = {}) {
    T& kept = *object;
    Push(std::move(name), std::shared_ptr<void>(std::move(object)), std::move(stop));
    return kept;
  }

  // Stops every entry, the last added first; nothing when already released.
  void Release();

  // "+name" for each start and "-name" for each release, in the order they
  // happened.
  const std::vector<std::string>& Log() const { return log_; }

 private:
  struct TEntry {
    std::string name;
    std::shared_ptr<void> owned;
    TStep stop;
  };
  void Push(std::string name, std::shared_ptr<void> owned, TStep stop);

  std::vector<TEntry> entries_;
  std::vector<std::string> log_;
};

}  // namespace tw
