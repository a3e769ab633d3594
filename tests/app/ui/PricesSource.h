#pragma once
// Data source 1 "Prices" made for whole-program tests: its settings, read
// at start-up, in the private tree's settings folder and in MasterFiles,
// and its download list. MakePricesSource makes the one the download
// windows' tests use, its list holding VOD and BARC, named "Name of VOD"
// and "Name of BARC", in that order. Nothing is asked or downloaded at
// start-up.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/DownloadList.h"
#include "settings/MasterFiles.h"

namespace tw::test {

// How the source's price files come.
enum class TPricesMethod { Independent = 0, Internet = 1 };

// Source 1 "Prices" in MasterFiles, alone there: its files in folder, its
// list "prices".
inline TMasterFile& SetSourceOne(const std::filesystem::path& folder) {
  MasterFiles.Clear();
  MasterFiles.Count = 1;
  TMasterFile& source = MasterFiles.Sources[1];
  source.Name = "Prices";
  source.Path = folder.string();
  source.ListFile = "prices";
  return source;
}

// Writes source 1's download list holding these entries (code, name) in
// that order. sortedByCode, when given, marks the list sorted by code or
// not; otherwise it keeps a new list's own mark.
inline void WriteSourceList(const std::vector<std::pair<std::string, std::string>>& entries,
                            std::optional<bool> sortedByCode = std::nullopt) {
  TDownloadList list;
  list.SelectSource(1);
  for (const auto& [code, name] : entries) {
    TDownloadRec entry;
    entry.Code = code;
    entry.Name = name;
    list.AppendRecord();
    list.PutRecord(list.LastRecord(), entry);
  }
  if (sortedByCode) {
    list.SetSortMode('F');
    list.SetSorted(*sortedByCode);
  }
  list.Close();
}

// The date of source 1's download list.
inline std::string SourceListDate() {
  TDownloadList list;
  list.SelectSource(1);
  const std::string date = list.GetListDate();
  list.Close();
  return date;
}

// sorted false marks the list unsorted (by code), for its window to sort
// as it opens.
inline void MakePricesSource(const std::filesystem::path& configFolder,
                             const std::filesystem::path& folder, TPricesMethod method,
                             bool sorted = true) {
  std::filesystem::create_directories(folder);
  std::ofstream(configFolder / "tw6_down.ini", std::ios::binary)
      << "[Download Source 1]\r\nName=Prices\r\nPath=" << folder.string()
      << "\r\nFile=prices\r\nPrefix=prc\r\nData feed=0\r\nMethod=" << static_cast<int>(method)
      << "\r\nName/Price: Extension=csv\r\nName/Price: Layout=1\r\n"
      << "[Download lists]\r\nInitial list=1\r\n"
      << "[Download Miscell]\r\nPrompt on open=0\r\nNames download freq=0\r\n";
  SetSourceOne(folder);
  WriteSourceList({{"VOD", "Name of VOD"}, {"BARC", "Name of BARC"}},
                  sorted ? std::nullopt : std::optional<bool>(false));
}

// The settings file of source 1 "Prices" whose day files (DDMMYYYY.csv, a
// code and a close on each line) are in folder, looked up by code; how
// says how they come: its "Method" and what that method needs, each line
// ended by "\r\n".
inline std::string DayFilesSettings(const std::filesystem::path& folder, const std::string& how) {
  return "[Download Source 1]\r\nName=Prices\r\nPath=" + folder.string() +
         "\r\nFile=prices\r\nPrefix=prc\r\nData feed=0\r\n"
         "Name/Price: Extension=csv\r\nName/Price: Layout=1\r\n"
         "Name/Price: Name A=1\r\nName/Price: Name Z=1\r\n"
         "Name/Price: Price A=2\r\nName/Price: Price Z=2\r\n" +
         how + "Date style=3\r\n[Download lists]\r\nInitial list=1\r\n"
         "[Download Miscell]\r\nUpdate by code=1\r\nPrompt on open=0\r\n"
         "Names download freq=0\r\n";
}

}  // namespace tw::test
