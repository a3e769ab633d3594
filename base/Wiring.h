#pragma once
// Named hooks and ports: the long-lived places where one part of the
// program is connected to another. A part declares them; the composition
// root (app/) binds them and registers each under its name with the one
// TWiring it owns. The registry then tells which points are bound, which
// are declared to wait for a part of the program not built yet (with the
// reason), and which are neither: a fault the Wiring test catches.
//
// A hook is a std::function that knows its registry. Firing a hook that is
// registered, unbound and not declared later is a programming error: an
// assertion in debug builds, nothing in release builds. A hook that no
// registry holds (a part built alone in a test) fires nothing while
// unbound. A port is a pointer that knows its registry; an empty port is
// how a part learns that a service is not there (its commands stay
// disabled), so reading one is never an error.
//
// The registry unbinds what it holds when it goes, the last registered
// first, so the root writes each binding once and nothing is left pointing
// at a part that is going.
//
// A copy of a point takes its value, not its registration: a record of
// ports handed by value into a controller is registered where it ends up.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tw {

class TWiring;

class TWiringPoint {
 public:
  TWiringPoint() = default;
  TWiringPoint(const TWiringPoint&) {}
  TWiringPoint& operator=(const TWiringPoint&) { return *this; }
  // Leaves its registry.
  virtual ~TWiringPoint();

  virtual bool Bound() const = 0;

 protected:
  // An unbound hook was fired.
  void FiredUnbound() const;
  // Unbinds the point as its registry goes.
  virtual void Unbind() = 0;

 private:
  friend class TWiring;
  TWiring* registry_ = nullptr;
  bool later_ = false;
};

template <class Signature>
class THook;

template <class Result, class... Args>
class THook<Result(Args...)> final : public TWiringPoint {
 public:
  THook() = default;
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, THook>>>
  THook(F&& f) : fn_(std::forward<F>(f)) {}

  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, THook>>>
  THook& operator=(F&& f) {
    fn_ = std::forward<F>(f);
    return *this;
  }
  THook& operator=(std::nullptr_t) {
    fn_ = nullptr;
    return *this;
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  bool Bound() const override { return static_cast<bool>(fn_); }

  // Runs the bound function; unbound, gives a default result.
  Result operator()(Args... args) const {
    if (fn_) return fn_(std::forward<Args>(args)...);
    FiredUnbound();
    if constexpr (!std::is_void_v<Result>) return Result{};
  }

 private:
  void Unbind() override { fn_ = nullptr; }

  std::function<Result(Args...)> fn_;
};

template <class T>
class TPort final : public TWiringPoint {
 public:
  TPort() = default;
  TPort(T* target) : target_(target) {}
  TPort& operator=(T* target) {
    target_ = target;
    return *this;
  }

  T* get() const { return target_; }
  operator T*() const { return target_; }
  T* operator->() const { return target_; }
  bool Bound() const override { return target_ != nullptr; }

 private:
  void Unbind() override { target_ = nullptr; }

  T* target_ = nullptr;
};

// What the root declares to be bound by a part of the program not built
// yet: the point's name and the part that will bind it.
struct TLaterPoint {
  std::string Name;
  std::string Reason;
};

class TWiring {
 public:
  TWiring() = default;
  TWiring(const TWiring&) = delete;
  TWiring& operator=(const TWiring&) = delete;
  // Unbinds every point it holds, the last registered first, and lets it
  // go; from then on none of them asserts.
  ~TWiring();

  // Registers a point under its name; a name is registered once.
  void Add(std::string name, TWiringPoint& point);
  // Registers a point of something made again and again while the program
  // runs (a window's own hook) under its name, in place of the point of its
  // predecessor, which may still be going; that one is let go as it is.
  void Replace(std::string name, TWiringPoint& point);
  // Registers a place that is not a point (a function a part installs
  // globally), known by whether it is bound now; release, when given,
  // unbinds it.
  void Watch(std::string name, std::function<bool()> bound, std::function<void()> release = {});
  // Declares registered points as waiting for a later part of the
  // program; a name not registered counts as unbound in Unbound().
  void DeclareLater(const std::vector<TLaterPoint>& later);

  // The names of the registered points, and of those not bound now,
  // sorted.
  std::vector<std::string> Names() const;
  std::vector<std::string> Unbound() const;
  // The names of the registered points neither bound now nor declared
  // later, sorted: what the root forgot to bind.
  std::vector<std::string> Missing() const;
  // The names declared later, sorted.
  std::vector<std::string> LaterNames() const;
  // The reason a name was declared later; empty when it was not.
  std::string LaterReason(const std::string& name) const;
  bool Has(const std::string& name) const;

 private:
  friend class TWiringPoint;
  struct TEntry {
    std::string name;
    TWiringPoint* point;
    std::string later;
  };
  class TWatched;

  void Enter(std::string name, TWiringPoint& point);
  TEntry* Find(const std::string& name);
  const TEntry* Find(const std::string& name) const;
  void Forget(const TWiringPoint* point);

  std::vector<TEntry> entries_;
  std::vector<std::unique_ptr<TWiringPoint>> watched_;
  std::vector<TLaterPoint> later_;
};

// Something the program makes again and again (a window) whose own hooks
// the root binds: registers them, each under the owner's name and its own
// ("Window 102.OnChart"), every time it is made.
class TOwnPoints {
 public:
  virtual void RegisterPoints(TWiring& wiring, const std::string& owner) = 0;

 protected:
  ~TOwnPoints() = default;
};

}  // namespace tw
