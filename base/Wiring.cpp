#include "base/Wiring.h"

#include <algorithm>
#include <cassert>

namespace tw {

TWiringPoint::~TWiringPoint() {
  if (registry_) registry_->Forget(this);
}

void TWiringPoint::FiredUnbound() const {
  // A registered hook the root neither bound nor declared later: the
  // program would drop what the caller asked for without a word.
  assert(!registry_ || later_);
}

// A watched place: bound as its probe says.
class TWiring::TWatched final : public TWiringPoint {
 public:
  explicit TWatched(std::function<bool()> bound) : bound_(std::move(bound)) {}
  bool Bound() const override { return bound_(); }

 private:
  std::function<bool()> bound_;
};

TWiring::~TWiring() {
  for (TEntry& entry : entries_) entry.point->registry_ = nullptr;
}

void TWiring::Add(std::string name, TWiringPoint& point) {
  assert(!Find(name) && !point.registry_);
  point.registry_ = this;
  entries_.push_back({std::move(name), &point, {}});
}

void TWiring::Watch(std::string name, std::function<bool()> bound) {
  watched_.push_back(std::make_unique<TWatched>(std::move(bound)));
  Add(std::move(name), *watched_.back());
}

void TWiring::DeclareLater(const std::vector<TLaterPoint>& later) {
  for (const TLaterPoint& each : later) {
    later_.push_back(each);
    if (TEntry* entry = Find(each.Name)) {
      entry->later = each.Reason;
      entry->point->later_ = true;
    }
  }
}

std::vector<std::string> TWiring::Unbound() const {
  std::vector<std::string> names;
  for (const TEntry& entry : entries_)
    if (!entry.point->Bound()) names.push_back(entry.name);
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
  return const_cast<TWiring*>(this)->Find(name);
}

void TWiring::Forget(const TWiringPoint* point) {
  std::erase_if(entries_, [point](const TEntry& entry) { return entry.point == point; });
}

}  // namespace tw
