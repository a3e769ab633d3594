// The options dialogs on each of their pages, backup and restore, the
// welcome wizard on each page and the About boxes offer each mnemonic
// letter once.
#include <gtest/gtest.h>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Folders.h"
#include "services/GenSwitchTestSupport.h"
#include "settings/SetupFile.h"
#include "shell/OptionsFakes.h"
#include "shell/ui/AboutComDlg.h"
#include "shell/ui/AboutDlg.h"
#include "shell/ui/BackupDlg.h"
#include "shell/ui/DealCostRatesDlg.h"
#include "shell/ui/OptCostDlg.h"
#include "shell/ui/OptOperDlg.h"
#include "shell/ui/OptPresDlg.h"
#include "shell/ui/WizWelcome.h"
#include "support/ui/Mnemonics.h"

namespace tw {
namespace {

TEST(ShellDialogMnemonics, EachLetterLeadsToOneControl) {
  test::GenSwitchEnv env;
  SetupFile().SetFolder(IniFilePath());
  ForgetCurrent(fkPortfolio);
  // The options dialogs share these services by reference, so they are declared first. Each dialog
  // has its own block and is gone before the next one is built.
  test::FakeOptionsServices services;
  {
    TOptOperDlg operation(services, nullptr);
    test::ExpectEachMnemonicOnce(operation, "Operation options");
  }
  {
    TOptPresDlg presentation(services, nullptr);
    test::ExpectEachMnemonicOnce(presentation, "Presentation options");
  }
  {
    TOptCostDlg costs(services, nullptr);
    test::ExpectEachMnemonicOnce(costs, "Tax rates options");
  }
  // Only the type is given here, so the helper builds the dialog itself.
  test::ExpectEachMnemonicOnceIn<TDealCostRatesDlg>("Dealing cost rates");

  // One class serves both modes, so each is checked, with its window title as the label.
  for (const auto mode : {TBackupDlg::TMode::Backup, TBackupDlg::TMode::Restore}) {
    TBackupDlg backup(mode, env.gen, nullptr);
    test::ExpectEachMnemonicOnce(backup, backup.windowTitle().toStdString());
  }
  // The function answers true for every code, so no action of the wizard is unavailable during the
  // check.
  TWizWelcome welcome([](int) { return true; }, nullptr);
  test::ExpectEachMnemonicOnce(welcome, "Welcome wizard");
  test::ExpectEachMnemonicOnceIn<TAboutDlg>("About");
  // Empty facts are enough for the letters and keep the check independent of the computer it runs
  // on.
  TAboutComDlg computer(TComputerFacts{}, nullptr);
  test::ExpectEachMnemonicOnce(computer, "About your computer");
}

}  // namespace
}  // namespace tw
