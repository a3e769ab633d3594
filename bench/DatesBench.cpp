// Date text <-> serial and packed value encode/decode over every value they
// take: the inner loops of loading and saving Companies files and charts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/DateParse.h"
#include "base/DateSerial.h"
#include "base/PackedValue.h"

namespace {

// Times each conversion by sweeping its whole input set once per benchmark iteration and reporting
// items processed, so results read as a rate per conversion. The decoding benchmarks first build
// their input with the matching encoder, outside the timed loop. DoNotOptimize keeps the compiler
// from discarding the unused results.
constexpr double kFirstSerial = 18263;  // 01Jan50
constexpr double kLastSerial = 54787;   // 31Dec49

std::vector<std::string> AllDateTexts() {
  std::vector<std::string> texts;
  for (double s = kFirstSerial; s <= kLastSerial; ++s) texts.push_back(tw::SerialToDateText(s));
  return texts;
}

void SerialToDateText(benchmark::State& state) {
  for (auto _ : state) {
    // Whole numbers of this size are exact in a double, so the loop does reach kLastSerial.
    for (double s = kFirstSerial; s <= kLastSerial; ++s) {
      // The tw:: is needed: unqualified, the name would mean this benchmark function.
      benchmark::DoNotOptimize(tw::SerialToDateText(s));
    }
  }
  // Both ends count: 54787 - 18263 + 1 = 36525 dates per iteration.
  state.SetItemsProcessed(state.iterations() *
                          static_cast<int64_t>(kLastSerial - kFirstSerial + 1));
}
BENCHMARK(SerialToDateText);

void DateTextToSerial(benchmark::State& state) {
  const std::vector<std::string> texts = AllDateTexts();
  for (auto _ : state) {
    for (const std::string& t : texts) benchmark::DoNotOptimize(tw::DateTextToSerial(t));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(DateTextToSerial);

void ParseTypedDate(benchmark::State& state) {
  // 2013 has no 29 February, so one of the eight texts is an impossible date.
  const std::vector<std::string> typed = {"5/4/13",  "05.04.2013", "5 apr 13",   "5-APR-2013",
                                          "05APR13", "29/2/13",    "05 Sept 13", "31/12/2049"};
  for (auto _ : state) {
    for (const std::string& t : typed) benchmark::DoNotOptimize(tw::ParseDateText(t));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(typed.size()));
}
BENCHMARK(ParseTypedDate);

void EncodeTwoCharValue(benchmark::State& state) {
  for (auto _ : state) {
    for (int v = 0; v <= 64008; ++v) benchmark::DoNotOptimize(tw::EncodeTwoCharValue(v));
  }
  // 0 to 64008 inclusive is 64009 values; change this together with the loop bound.
  state.SetItemsProcessed(state.iterations() * 64009);
}
BENCHMARK(EncodeTwoCharValue);

void DecodeTwoCharValue(benchmark::State& state) {
  std::vector<std::string> packed;
  // Packed beforehand, so encoding adds nothing to the decoding time.
  for (int v = 0; v <= 64008; ++v) packed.push_back(tw::EncodeTwoCharValue(v));
  for (auto _ : state) {
    for (const std::string& p : packed) benchmark::DoNotOptimize(tw::DecodeTwoCharValue(p));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(packed.size()));
}
BENCHMARK(DecodeTwoCharValue);

}  // namespace
