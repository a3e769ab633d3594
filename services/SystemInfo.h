#pragma once
// The few questions the program asks about the machine, for the About Your
// Computer box: the operating system, the processor, memory, and the
// computer's and user's names. Everything is read from the kernel's own
// files (/proc, /etc/os-release) and uname; nothing here fails, a value the
// system does not give is left empty or 0.
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

struct TOsInfo {
  std::string Name;         // "Debian GNU/Linux 12 (bookworm)"
  std::string VersionText;  // the kernel's release, "6.1.0-18-amd64"
  std::string Machine;      // "x86_64"
};

struct TCpuInfo {
  std::string VendorName;  // "Intel", "AMD", "Cyrix", else the vendor's own id
  std::string ModelName;   // up to kCpuModelNameLength characters
  int Family = 0;
  int Model = 0;
  bool HasMmx = false;
  int Processors = 0;     // logical processors
  int MeasuredMHz = 0;    // the clock the kernel reports for the first one
  int NormalisedMHz = 0;  // the same rounded to a usual clock step
};

struct TMemoryInfo {
  std::uint64_t TotalBytes = 0;
  std::uint64_t AvailableBytes = 0;
};

constexpr std::size_t kCpuModelNameLength = 48;

class TSystemInformation {
 public:
  static TOsInfo GetOsInfo();
  static TCpuInfo GetCPUInfo();
  static TMemoryInfo GetMemoryInfo();
  static std::string ComputerName();
  static std::string UserName();

  // mhz rounded to the nearest usual clock step within its hundred (0, 20,
  // 33, 50, 60, 66, 80, 90, 100); a tie goes up: 498 gives 500, 132 gives
  // 133, 2010 gives 2020.
  static int RoundMHz(int mhz);

  // The readers of the kernel's texts, apart so that any text can be fed in.
  static TCpuInfo ParseCpuInfo(std::string_view procCpuInfo);
  static TMemoryInfo ParseMemInfo(std::string_view procMemInfo);
  static std::string ParseOsName(std::string_view osRelease);
};

}  // namespace tw
