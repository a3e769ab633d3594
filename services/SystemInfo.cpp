/*
 * Gathers facts about the machine by cutting key and value texts into entries and picking out the
 * known keys. The Get functions read a file or call uname; the Parse functions work only on the
 * text they are given. Between the helpers, keys and values travel as views into that text, so
 * whatever is kept is copied into a string or turned into a number before the text goes.
 */
#include "services/SystemInfo.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "base/SafeFile.h"

namespace tw {

namespace {

std::string_view Trim(std::string_view text) {
  // The carriage return counts as blank so that lines ending in CR LF lose it too.
  constexpr std::string_view kBlank = " \t\r";
  std::size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  // The second search cannot fail, because a character that is not blank has already been found.
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// Calls take(key, value) for each "key<separator>value" line of the text.
template <typename Take>
void ForEachEntry(std::string_view text, char separator, Take take) {
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Only the first separator splits the line, so "A=b=c" gives the key "A" and the value "b=c".
    // Lines without one, such as the blank lines between processor blocks, are skipped.
    std::size_t at = line.find(separator);
    if (at != std::string_view::npos) take(Trim(line.substr(0, at)), Trim(line.substr(at + 1)));
  }
}

int ToInt(std::string_view text) {
  int value = 0;
  // from_chars stops at the first character that does not fit and leaves value alone on failure or
  // overflow, so "6 x" gives 6 and "x" gives 0. It does not skip leading blanks, so the text must
  // be trimmed first.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

double ToReal(std::string_view text) {
  double value = 0;
  // from_chars expects a decimal point whatever the locale, as the kernel writes it.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::uint64_t KilobytesToBytes(std::string_view text) {
  std::uint64_t kilobytes = 0;
  // Reading stops at the unit: "16 kB" gives 16, which is returned as 16384.
  std::from_chars(text.data(), text.data() + text.size(), kilobytes);
  return kilobytes * 1024;
}

std::string VendorNameOf(std::string_view vendorId) {
  if (vendorId == "GenuineIntel") return "Intel";
  if (vendorId == "AuthenticAMD") return "AMD";
  if (vendorId == "CyrixInstead") return "Cyrix";
  return std::string(vendorId);
}

bool HasFlag(std::string_view flags, std::string_view flag) {
  while (!flags.empty()) {
    std::size_t end = flags.find(' ');
    // Whole words are compared, so "mmxext" does not pass for "mmx".
    if (flags.substr(0, end) == flag) return true;
    flags = end == std::string_view::npos ? std::string_view() : flags.substr(end + 1);
  }
  return false;
}

std::string_view Unquoted(std::string_view value) {
  // Two characters are required, or a lone quote would match itself as both ends. Quotes that
  // differ are left in place.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

std::string FileText(const char* path) {
  std::string text;
  (void)ReadWholeFile(path, text);  // a fact the system does not offer reads as unknown
  return text;
}

}  // namespace

int TSystemInformation::RoundMHz(int mhz) {
  if (mhz <= 0) return mhz;
  constexpr std::array<int, 9> kSteps = {0, 20, 33, 50, 60, 66, 80, 90, 100};
  int rest = mhz % 100;
  // The table starts at 0 and ends at 100, above any remainder, so the search stops inside it and
  // always has a step below. For 2394 the rest is 94, between 90 and 100; 4 is less than 6, so the
  // result is 2390.
  std::size_t above = 1;
  while (kSteps[above] <= rest) ++above;
  int up = kSteps[above], down = kSteps[above - 1];
  return mhz - rest + (rest - down < up - rest ? down : up);
}

// Only the first processor's block describes the model; every block counts
// as one logical processor.
TCpuInfo TSystemInformation::ParseCpuInfo(std::string_view text) {
  TCpuInfo cpu;
  std::string hardware;
  ForEachEntry(text, ':', [&](std::string_view key, std::string_view value) {
    if (key == "processor") ++cpu.Processors;
    // The count has already gone up for this block's own "processor" line, so the first block is
    // read at 1 and later ones are only counted.
    if (cpu.Processors > 1) return;
    if (key == "vendor_id") cpu.VendorName = VendorNameOf(value);
    if (key == "model name") cpu.ModelName = value.substr(0, kCpuModelNameLength);
    if (key == "Hardware") hardware = value.substr(0, kCpuModelNameLength);
    if (key == "cpu family") cpu.Family = ToInt(value);
    if (key == "model") cpu.Model = ToInt(value);
    if (key == "flags") cpu.HasMmx = HasFlag(value, "mmx");
    // Rounded to a whole number first: "2399.998" gives 2400, which RoundMHz then leaves as it is.
    if (key == "cpu MHz") cpu.MeasuredMHz = static_cast<int>(std::lround(ToReal(value)));
  });
  if (cpu.ModelName.empty()) cpu.ModelName = hardware;
  cpu.NormalisedMHz = RoundMHz(cpu.MeasuredMHz);
  return cpu;
}

TMemoryInfo TSystemInformation::ParseMemInfo(std::string_view text) {
  TMemoryInfo memory;
  ForEachEntry(text, ':', [&](std::string_view key, std::string_view value) {
    if (key == "MemTotal") memory.TotalBytes = KilobytesToBytes(value);
    if (key == "MemAvailable") memory.AvailableBytes = KilobytesToBytes(value);
  });
  return memory;
}

std::string TSystemInformation::ParseOsName(std::string_view text) {
  std::string pretty, name, version;
  ForEachEntry(text, '=', [&](std::string_view key, std::string_view value) {
    if (key == "PRETTY_NAME") pretty = Unquoted(value);
    if (key == "NAME") name = Unquoted(value);
    if (key == "VERSION") version = Unquoted(value);
  });
  // The keys may come in any order, so the choice waits until the whole text has been read.
  if (!pretty.empty()) return pretty;
  return version.empty() ? name : name + " " + version;
}

TOsInfo TSystemInformation::GetOsInfo() {
  TOsInfo os;
  os.Name = ParseOsName(FileText("/etc/os-release"));
  utsname names;
  if (uname(&names) == 0) {
    // The plain system name is used only when the release file gave none.
    if (os.Name.empty()) os.Name = names.sysname;
    os.VersionText = names.release;
    os.Machine = names.machine;
  }
  return os;
}

// The temporary text lives until ParseCpuInfo returns, and the result holds copies, so no view is
// left dangling.
TCpuInfo TSystemInformation::GetCPUInfo() { return ParseCpuInfo(FileText("/proc/cpuinfo")); }

TMemoryInfo TSystemInformation::GetMemoryInfo() { return ParseMemInfo(FileText("/proc/meminfo")); }

std::string TSystemInformation::ComputerName() {
  utsname names;
  return uname(&names) == 0 ? names.nodename : "";
}

std::string TSystemInformation::UserName() {
  // Looks up the effective user. The record belongs to the C library and a later call may
  // overwrite it, so the name is copied out at once.
  if (const passwd* user = getpwuid(geteuid()); user && user->pw_name) return user->pw_name;
  const char* name = std::getenv("USER");
  // getenv gives null for an unset variable, and a string must not be built from null.
  return name ? name : "";
}

}  // namespace tw
