#pragma once
// A download list as a user's looks, and a supplier's day file for it:
// shared by the benchmarks of the list's engine and of its window.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace tw::bench {

struct TEntry {
  std::string Code;
  std::string Name;
  double Close = 0;
};

// Codes of two to four capitals, names whose initials are spread as
// company names' are (many S, B, C; few X, Q) and a few starting with a
// digit, each with the day's close.
inline std::vector<TEntry> MakeEntries(int count, unsigned seed) {
  static const std::string kInitials = "#ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static const double kWeights[] = {1.5, 7,   7, 8,   4, 4,  4, 5,   4, 4, 1.5, 1.5, 4,  6,
                                    4,   2.5, 6, 0.5, 5, 10, 6, 1.5, 2, 3, 0.3, 0.5, 0.5};
  static const char* const kSuffixes[] = {"plc",       "Group plc",  "Holdings",
                                          "Trust plc", "Mining plc", "Capital plc"};
  std::mt19937 random(seed);
  std::discrete_distribution<int> initial(std::begin(kWeights), std::end(kWeights));
  const auto letters = [&random](int n, char from) {
    std::string text;
    for (int i = 0; i < n; ++i) text += static_cast<char>(from + random() % 26);
    return text;
  };
  std::set<std::string> codes, names;
  std::vector<TEntry> entries;
  while (static_cast<int>(entries.size()) < count) {
    TEntry entry;
    entry.Code = letters(2 + static_cast<int>(random() % 3), 'A');
    const char first = kInitials[initial(random)];
    entry.Name = (first == '#' ? std::to_string(random() % 10) : std::string(1, first)) +
                 letters(4 + static_cast<int>(random() % 6), 'a') + " " +
                 kSuffixes[random() % std::size(kSuffixes)];
    if (!codes.insert(entry.Code).second || !names.insert(entry.Name).second) continue;
    entry.Close = 20 + static_cast<int>(random() % 300000) / 100.0;
    entries.push_back(entry);
  }
  return entries;
}

// The day's file as a supplier sends it, in no order of the list's:
// code, open, close, high, low, volume.
inline std::string PriceFileBytes(std::vector<TEntry> entries) {
  std::shuffle(entries.begin(), entries.end(), std::mt19937(5));
  std::string text;
  char line[128];
  for (const TEntry& e : entries) {
    std::snprintf(line, sizeof line, "%s,%.2f,%.2f,%.2f,%.2f,%d\r\n", e.Code.c_str(),
                  e.Close * 0.99, e.Close, e.Close * 1.02, e.Close * 0.98,
                  static_cast<int>(e.Close * 977) % 9000000 + 1000);
    text += line;
  }
  return text;
}

}  // namespace tw::bench
