/*
 * Checks the readers of processor, memory and system descriptions on fixed texts in the style of
 * Linux's own files, so the results do not depend on the machine. A last test asks the real
 * machine and can demand only that answers are there.
 */
#include <gtest/gtest.h>

#include "services/SystemInfo.h"

namespace tw {
namespace {

TEST(SystemInfo, RoundMHzGoesToTheNearestUsualStepWithTiesUp) {
  // 2041 and 2042 fall on either side of 2041.5, the middle between the steps 2033 and 2050. 2010
  // is halfway between 2000 and 2020 and goes up.
  const std::pair<int, int> cases[] = {
      {2005, 2000}, {2010, 2020}, {2015, 2020}, {2041, 2033}, {2042, 2050}, {498, 500}, {132, 133},
      {865, 866},   {2000, 2000}, {2099, 2100}, {2094, 2090}, {2095, 2100}, {0, 0},
  };
  for (const auto& [mhz, rounded] : cases)
    EXPECT_EQ(TSystemInformation::RoundMHz(mhz), rounded) << mhz;
}

TEST(SystemInfo, ReadsTheFirstProcessorOfCpuInfo) {
  const char* text =
      "processor\t: 0\n"
      "vendor_id\t: GenuineIntel\n"
      "cpu family\t: 6\n"
      "model\t\t: 158\n"
      "model name\t: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz with a name longer than forty-eight\n"
      "cpu MHz\t\t: 3199.998\n"
      "flags\t\t: fpu vme mmxext mmx sse\n"
      "\n"
      "processor\t: 1\n"
      "vendor_id\t: AuthenticAMD\n"
      "model name\t: Other\n"
      "cpu MHz\t\t: 800.000\n";
  // The second processor adds only to the count; its vendor, name and speed are ignored. The name
  // is cut to 48 characters, and 3199.998 is rounded, not cut, to 3200.
  TCpuInfo cpu = TSystemInformation::ParseCpuInfo(text);
  EXPECT_EQ(cpu.VendorName, "Intel");
  EXPECT_EQ(cpu.ModelName, "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz with a n");
  EXPECT_EQ(cpu.ModelName.size(), kCpuModelNameLength);
  EXPECT_EQ(cpu.Family, 6);
  EXPECT_EQ(cpu.Model, 158);
  EXPECT_TRUE(cpu.HasMmx);
  EXPECT_EQ(cpu.Processors, 2);
  EXPECT_EQ(cpu.MeasuredMHz, 3200);
  EXPECT_EQ(cpu.NormalisedMHz, 3200);
}

TEST(SystemInfo, CpuInfoWithoutTheUsualFields) {
  TCpuInfo arm = TSystemInformation::ParseCpuInfo(
      "processor\t: 0\nFeatures\t: fp asimd\nCPU implementer\t: 0x41\n\n"
      "Hardware\t: BCM2835\n");
  EXPECT_EQ(arm.ModelName, "BCM2835");
  EXPECT_EQ(arm.VendorName, "");
  EXPECT_FALSE(arm.HasMmx);  // "mmxext" alone is not MMX
  EXPECT_EQ(arm.MeasuredMHz, 0);
  // An unfamiliar vendor is kept as it stands. The half in 1234.5 rounds up to 1235, whose nearest
  // usual step is 1233.
  TCpuInfo other = TSystemInformation::ParseCpuInfo(
      "vendor_id : HygonGenuine\nflags : mmxext\ncpu MHz : 1234.5\n");
  EXPECT_EQ(other.VendorName, "HygonGenuine");
  EXPECT_FALSE(other.HasMmx);
  EXPECT_EQ(other.MeasuredMHz, 1235);
  EXPECT_EQ(other.NormalisedMHz, 1233);
  EXPECT_EQ(TSystemInformation::ParseCpuInfo("").Processors, 0);
}

TEST(SystemInfo, MemoryAndOperatingSystemTexts) {
  TMemoryInfo memory = TSystemInformation::ParseMemInfo(
      "MemTotal:       16318480 kB\nMemFree:         1000 kB\nMemAvailable:   8000000 kB\n");
  // The text counts in units of 1024 bytes, and the available figure comes from MemAvailable, not
  // from MemFree.
  EXPECT_EQ(memory.TotalBytes, 16318480ull * 1024);
  EXPECT_EQ(memory.AvailableBytes, 8000000ull * 1024);

  // PRETTY_NAME wins even when NAME comes first; without it NAME and VERSION are joined, and
  // either kind of quote is dropped.
  const std::pair<const char*, const char*> names[] = {
      {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
       "Debian GNU/Linux 12 (bookworm)"},
      {"NAME=Fedora\nVERSION='39 (Workstation)'\n", "Fedora 39 (Workstation)"},
      {"NAME=Alpine\n", "Alpine"},
      {"", ""},
  };
  for (const auto& [text, name] : names) EXPECT_EQ(TSystemInformation::ParseOsName(text), name);
}

TEST(SystemInfo, ThisMachineAnswers) {
  EXPECT_FALSE(TSystemInformation::GetOsInfo().VersionText.empty());
  EXPECT_FALSE(TSystemInformation::GetOsInfo().Name.empty());
  EXPECT_GT(TSystemInformation::GetMemoryInfo().TotalBytes, 0u);
  EXPECT_GT(TSystemInformation::GetCPUInfo().Processors, 0);
  EXPECT_FALSE(TSystemInformation::ComputerName().empty());
  EXPECT_FALSE(TSystemInformation::UserName().empty());
}

}  // namespace
}  // namespace tw
