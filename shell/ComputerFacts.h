#pragma once
// What the "About Your Computer" box tells, as texts: read from the
// system through TSystemInformation, and formatted here so that the box
// only shows them.
#include <cstdint>
#include <string>

namespace tw {

struct TComputerFacts {
  std::string ComputerName;
  std::string UserName;
  std::string Processor;
  std::string Speed;   // "2.400 GHz"
  std::string System;  // the operating system's name
  std::string ProgramFolder;
  std::string Memory;  // "15.52 GB"
};

TComputerFacts ReadComputerFacts();

// The clock in MHz as GHz with three decimals: 2400 -> "2.400 GHz".
std::string SpeedText(int mhz);
// Whole megabytes in GB with two decimals and thousands separators:
// 16 GiB -> "16.00 GB", 2 TiB -> "2,048.00 GB".
std::string MemoryText(std::uint64_t bytes);

}  // namespace tw
