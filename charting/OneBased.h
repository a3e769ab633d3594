#pragma once
// A fixed array numbered from 1, as the chart engine's series, item
// records and object sets are numbered wherever they are stored or shown.
// Keeping the numbers the same everywhere spares every caller an off-by-one
// translation. Debug builds check each index.
#include <array>
#include <cassert>
#include <cstddef>

namespace tw {

template <class T, std::size_t N>
struct TOneBased {
  static constexpr int kCount = static_cast<int>(N);

  std::array<T, N> Items{};

  T& operator[](int i) {
    assert(i >= 1 && i <= kCount);
    return Items[static_cast<std::size_t>(i - 1)];
  }
  const T& operator[](int i) const {
    assert(i >= 1 && i <= kCount);
    return Items[static_cast<std::size_t>(i - 1)];
  }
  static constexpr bool Holds(int i) { return i >= 1 && i <= kCount; }

  auto begin() { return Items.begin(); }
  auto end() { return Items.end(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }
  void Fill(const T& value) { Items.fill(value); }

  bool operator==(const TOneBased&) const = default;
};

}  // namespace tw
