/*
 * Checks how processor speed and memory size are worded, using fixed inputs, then that reading the
 * real machine leaves neither the system, the program folder nor the memory blank.
 */
#include <gtest/gtest.h>

#include "shell/ComputerFacts.h"

namespace tw {
namespace {

TEST(ComputerFactsTest, SpeedAndMemoryAreWrittenInGigaUnits) {
  EXPECT_EQ(SpeedText(2400), "2.400 GHz");
  EXPECT_EQ(SpeedText(3193), "3.193 GHz");
  EXPECT_EQ(SpeedText(0), "0.000 GHz");
  constexpr std::uint64_t kMB = 1024 * 1024;
  EXPECT_EQ(MemoryText(16 * 1024 * kMB), "16.00 GB");
  // Whole megabytes only: the odd bytes are cut before dividing.
  EXPECT_EQ(MemoryText(15892 * kMB + kMB - 1), "15.52 GB");
  // 2048 * 1024 MB divided by 1024 is 2048, large enough to need the thousands comma.
  EXPECT_EQ(MemoryText(2048 * 1024 * kMB), "2,048.00 GB");
}

TEST(ComputerFactsTest, TheRunningSystemGivesEveryFact) {
  const TComputerFacts facts = ReadComputerFacts();
  EXPECT_FALSE(facts.System.empty());
  EXPECT_FALSE(facts.ProgramFolder.empty());
  EXPECT_NE(facts.Memory, "0.00 GB");
}

}  // namespace
}  // namespace tw
