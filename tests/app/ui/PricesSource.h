#pragma once
// Data source 1 "Prices" made for a whole-program test of the download
// windows: its settings, read at start-up, in the private tree's settings
// folder and in MasterFiles, and its download list in folder holding VOD
// and BARC, named "Name of VOD" and "Name of BARC", in that order. Nothing
// is asked or downloaded at start-up.
#include <filesystem>
#include <fstream>
#include <string>

#include "data/DownloadList.h"
#include "settings/MasterFiles.h"

namespace tw::test {

// How the source's price files come.
enum class TPricesMethod { Independent = 0, Internet = 1 };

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
  MasterFiles.Clear();
  MasterFiles.Count = 1;
  MasterFiles.Sources[1].Name = "Prices";
  MasterFiles.Sources[1].Path = folder.string();
  MasterFiles.Sources[1].ListFile = "prices";
  TDownloadList list;
  list.SelectSource(1);
  for (const char* code : {"VOD", "BARC"}) {
    TDownloadRec entry;
    entry.Code = code;
    entry.Name = std::string("Name of ") + code;
    list.AppendRecord();
    list.PutRecord(list.LastRecord(), entry);
  }
  if (!sorted) {
    list.SetSortMode('F');
    list.SetSorted(false);
  }
  list.Close();
}

}  // namespace tw::test
