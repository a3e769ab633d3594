/*
 * Gathers the facts of the machine through TSystemInformation and turns the measured clock and the
 * total memory into display texts with SpeedText and MemoryText.
 */
#include "shell/ComputerFacts.h"

#include "base/Folders.h"
#include "base/NumberFormat.h"
#include "services/SystemInfo.h"

namespace tw {

namespace {

// "1234567.89" -> "1,234,567.89".
std::string WithThousands(const std::string& number) {
  const std::size_t point = number.find('.');
  std::string whole = number.substr(0, point);
  // Goes from right to left, so a comma put in never shifts the places still to come: "1234567"
  // takes one at 4, then one at 1. Stopping at 0 keeps "123" free of a leading comma.
  for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");
  return point == std::string::npos ? whole : whole + number.substr(point);
}

}  // namespace

TComputerFacts ReadComputerFacts() {
  const TCpuInfo cpu = TSystemInformation::GetCPUInfo();
  TComputerFacts facts;
  facts.ComputerName = TSystemInformation::ComputerName();
  facts.UserName = TSystemInformation::UserName();
  facts.Processor = cpu.ModelName;
  facts.Speed = SpeedText(cpu.MeasuredMHz);
  facts.System = TSystemInformation::GetOsInfo().Name;
  facts.ProgramFolder = ProgPath();
  facts.Memory = MemoryText(TSystemInformation::GetMemoryInfo().TotalBytes);
  return facts;
}

std::string SpeedText(int mhz) { return FormatReal(0, 3, mhz / 1000.0) + " GHz"; }

std::string MemoryText(std::uint64_t bytes) {
  // Whole division drops a part of a megabyte before the size is turned into GB.
  const std::uint64_t megabytes = bytes / 1024 / 1024;
  return WithThousands(FormatReal(0, 2, static_cast<double>(megabytes) / 1024.0)) + " GB";
}

}  // namespace tw
