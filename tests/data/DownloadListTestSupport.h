#pragma once
// A data source whose download list lives in a private temporary folder,
// with a scripted message box, and the program's download list over it,
// for the download-list tests.
#include <gtest/gtest.h>

#include <string>

#include "base/Folders.h"
#include "base/ScriptedUiPort.h"
#include "data/DownloadList.h"
#include "data/SelectedList.h"
#include "settings/MasterFiles.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw::test {

class DownloadListTestBase : public ::testing::Test {
 protected:
  DownloadListTestBase() {
    MasterFiles.Clear();
    MasterFiles.Count = 1;
    MasterFiles.Sources[1].Name = "Prices";
    MasterFiles.Sources[1].Path = (temp_.path() / "source").string();
    MasterFiles.Sources[1].ListFile = "prices";
    SetProgPath(temp_.path() / "program");
  }
  ~DownloadListTestBase() override {
    lists_.Deselect();
    SetProgPath();
  }

  std::string ListPath() const { return (temp_.path() / "source" / "prices.ms3").string(); }

  // Appends an entry through the list's own operations.
  static void Append(TDownloadList& list, const std::string& code, const std::string& name,
                     double price = 0) {
    TDownloadRec record;
    record.Code = code;
    record.Name = name;
    record.Price = price;
    list.AppendRecord();
    list.PutRecord(list.LastRecord(), record);
  }

  ProgramStateGuard state_;
  TempDir temp_;
  ScriptedUiPort ui_;
  // The program's list.
  TSelectedList lists_;
};

}  // namespace tw::test
