#pragma once
// A Banks folder in a private temporary folder, options as the Bank tests
// need them, and a scripted message box.
#include <gtest/gtest.h>

#include <string>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "data/BankAccount.h"
#include "settings/OptOperation.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw::test {

class BankTestBase : public ::testing::Test {
 protected:
  BankTestBase() {
    DataPaths[fkBank] = temp_.path().string();
    // Each file keeps its own delete-before date.
    DeletionDates.SameBankDate = false;
    DeletionDates.BankDate = "01Jan09";
    ForgetCurrent(fkBank);
    BankAccount().Reset();
  }
  ~BankTestBase() override { BankAccount().Reset(); }

  // Copies a fixture of tests/data/bank into the Banks folder.
  std::filesystem::path Install(const std::string& fixture, const std::string& as) {
    const std::filesystem::path target = temp_ / as;
    WriteBytes(target, ReadBytes(FixturePath("bank/" + fixture)));
    return target;
  }

  ProgramStateGuard state_;
  TempDir temp_;
  ScriptedUiPort ui_;
};

}  // namespace tw::test
