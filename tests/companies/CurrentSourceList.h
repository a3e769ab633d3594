#pragma once
// A data source of the test's own, made the current one, whose download
// list on disc holds the entries given: what the look-ups of the current
// source read.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/DownloadList.h"
#include "settings/MasterFiles.h"

namespace tw::test {

// Data source 1, "Feed", becomes the only and the current one, its new
// list in folder (one without a list yet) holding the (name, code) entries.
inline void WriteCurrentSource(const std::filesystem::path& folder,
                               const std::vector<std::pair<std::string, std::string>>& entries) {
  MasterFiles.Count = 1;
  MasterFiles.CurrentSource = 1;
  TMasterFile& source = MasterFiles.Sources[1];
  source.Name = "Feed";
  source.Path = folder.string();
  source.ListFile = "feed";
  TDownloadList list;
  list.SelectSource(1);
  for (const auto& [name, code] : entries) {
    list.AppendRecord();
    list.PutRecord(list.LastRecord(), {.Code = code, .Name = name});
  }
  list.Close();
}

}  // namespace tw::test
