#pragma once
// Data source 1 of the price-update benchmarks, "Prices" in the run's
// folder, with its download list of names dated 12Jan13, selected in
// lists: name n is nameOf(n), its code "L<n>" and its price 100 + n % 900.
#include <functional>
#include <string>

#include "BenchFolder.h"
#include "data/DownloadList.h"
#include "data/SelectedList.h"
#include "settings/MasterFiles.h"

namespace tw::bench {

inline void SetUpPriceSource(TSelectedList& lists, int names,
                             const std::function<std::string(int)>& nameOf) {
  MasterFiles.Clear();
  MasterFiles.Count = 1;
  MasterFiles.Sources[1].Name = "Prices";
  MasterFiles.Sources[1].Path = (Folder() / "source").string();
  MasterFiles.Sources[1].ListFile = "prices";
  TDownloadList& list = lists.Select(1);
  list.SetFileName(1);
  for (int n = 1; n <= names; ++n) {
    TDownloadRec record;
    record.Name = nameOf(n);
    record.Code = "L" + std::to_string(n);
    record.Price = 100 + n % 900;
    list.AppendRecord();
    list.PutRecord(list.LastRecord(), record);
  }
  list.SetListDate("12Jan13");
  lists.Reload(1);
}

}  // namespace tw::bench
