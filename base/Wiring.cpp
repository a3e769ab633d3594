/*
 * Keeps a list of named points and, in each point, a pointer back to the registry holding it, so
 * whichever goes first can release the other. Points enter through Add, Replace or Watch and leave
 * through their own destructor, a replacement or the registry's end. Declarations may come before
 * or after registration, as both paths set the point's later flag. Unbound and Missing ask each
 * point for its state at the moment of the call.
 */
#include "base/Wiring.h"

#include <algorithm>
#include <cassert>

namespace tw {

TWiringPoint::~TWiringPoint() {
  // The registry holds a bare pointer, so a point that dies first must take its entry out.
  if (registry_) registry_->Forget(this);
}

void TWiringPoint::FiredUnbound() const {
  // A registered hook the root neither bound nor declared later: the
  // program would drop what the caller asked for without a word.
  assert(!registry_ || later_);
}

// A watched place: bound as its probe says, unbound by its release.
class TWiring::TWatched final : public TWiringPoint {
 public:
  TWatched(std::function<bool()> bound, std::function<void()> release)
      : bound_(std::move(bound)), release_(std::move(release)) {}
  bool Bound() const override { return bound_(); }

 private:
  void Unbind() override {
    if (release_) release_();
  }

  std::function<bool()> bound_;
  std::function<void()> release_;
};

// One point at a time leaves the registry before it is unbound, so an
// unbinding that ends the owner of another point finds that point still
// registered and lets it leave by itself.
TWiring::~TWiring() {
  while (!entries_.empty()) {
    TWiringPoint* point = entries_.back().point;
    entries_.pop_back();
    // With the back pointer cleared, a point destroyed later will not call into a registry that is
    // gone.
    point->registry_ = nullptr;
    point->Unbind();
  }
}

void TWiring::Add(std::string name, TWiringPoint& point) {
  assert(!Find(name));
  Enter(std::move(name), point);
}

void TWiring::Replace(std::string name, TWiringPoint& point) {
  if (TEntry* before = Find(name)) {
    // Forget takes out only the list entry, so the predecessor's back pointer is cleared by hand;
    // what it is bound to stays.
    before->point->registry_ = nullptr;
    Forget(before->point);
  }
  Enter(std::move(name), point);
}

void TWiring::Enter(std::string name, TWiringPoint& point) {
  assert(!point.registry_);
  point.registry_ = this;
  // Copied into the point because FiredUnbound has no name to look up; this catches declarations
  // made before registration.
  point.later_ = !LaterReason(name).empty();
  entries_.push_back({std::move(name), &point, {}});
}

void TWiring::Watch(std::string name, std::function<bool()> bound, std::function<void()> release) {
  // The registry owns the watched point; held by unique_ptr, it keeps its address when the vector
  // grows, so the entry's pointer stays good.
  watched_.push_back(std::make_unique<TWatched>(std::move(bound), std::move(release)));
  Add(std::move(name), *watched_.back());
}

void TWiring::DeclareLater(const std::vector<TLaterPoint>& later) {
  for (const TLaterPoint& each : later) {
    later_.push_back(each);
    // A name not registered yet is only remembered; Enter finds it when the point arrives.
    if (TEntry* entry = Find(each.Name)) {
      entry->later = each.Reason;
      entry->point->later_ = true;
    }
  }
}

std::vector<std::string> TWiring::Names() const {
  std::vector<std::string> names;
  for (const TEntry& entry : entries_) names.push_back(entry.name);
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> TWiring::Unbound() const {
  std::vector<std::string> names;
  for (const TEntry& entry : entries_)
    if (!entry.point->Bound()) names.push_back(entry.name);
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> TWiring::Missing() const {
  std::vector<std::string> names;
  for (const TEntry& entry : entries_)
    if (!entry.point->Bound() && !entry.point->later_) names.push_back(entry.name);
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> TWiring::LaterNames() const {
  std::vector<std::string> names;
  for (const TLaterPoint& each : later_) names.push_back(each.Name);
  std::sort(names.begin(), names.end());
  return names;
}

std::string TWiring::LaterReason(const std::string& name) const {
  for (const TLaterPoint& each : later_)
    if (each.Name == name) return each.Reason;
  return {};
}

bool TWiring::Has(const std::string& name) const { return Find(name) != nullptr; }

TWiring::TEntry* TWiring::Find(const std::string& name) {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const TEntry& entry) { return entry.name == name; });
  return found == entries_.end() ? nullptr : &*found;
}

const TWiring::TEntry* TWiring::Find(const std::string& name) const {
  // The cast lets both overloads share one search; nothing is changed through it.
  return const_cast<TWiring*>(this)->Find(name);
}

void TWiring::Forget(const TWiringPoint* point) {
  std::erase_if(entries_, [point](const TEntry& entry) { return entry.point == point; });
}

}  // namespace tw
