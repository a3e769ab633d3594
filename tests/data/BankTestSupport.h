#pragma once
// A Banks folder in a private temporary folder, options as the Bank tests
// need them, and a scripted message box.
#include <gtest/gtest.h>

#include <string>

#include "core/FileKinds.h"
#include "core/Globals.h"
#include "core/OptOperation.h"
#include "core/ScriptedUiPort.h"
#include "data/BankAccount.h"
#include "support/TestFiles.h"

namespace tw::test {

class BankTestBase : public ::testing::Test {
 protected:
  BankTestBase()
      : savedFolder_(DataPaths[fkBank]), savedDates_(DeletionDates), savedOptions_(MiscOper) {
    DataPaths[fkBank] = temp_.path().string();
    // Each file keeps its own delete-before date.
    DeletionDates.SameBankDate = false;
    DeletionDates.BankDate = "01Jan09";
    CurrentLoaded[fkBank] = false;
    CurrentName[fkBank] = "-";
    BankAccount().Reset();
  }
  ~BankTestBase() override {
    DataPaths[fkBank] = savedFolder_;
    DeletionDates = savedDates_;
    MiscOper = savedOptions_;
    CurrentLoaded[fkBank] = false;
    CurrentName[fkBank] = "-";
    BankAccount().Reset();
  }

  // Copies a fixture of tests/data/bank into the Banks folder.
  std::filesystem::path Install(const std::string& fixture, const std::string& as) {
    const std::filesystem::path target = temp_ / as;
    WriteBytes(target, ReadBytes(FixturePath("bank/" + fixture)));
    return target;
  }

  TempDir temp_;
  ScriptedUiPort ui_;

 private:
  std::string savedFolder_;
  TOptDelDates savedDates_;
  TOptMiscOper savedOptions_;
};

}  // namespace tw::test
