// The chart name dialog and the screen names dialog offer each mnemonic
// letter once.
#include <gtest/gtest.h>

#include <QTimer>

#include "base/ScriptedUiPort.h"
#include "chartwin/CompaniesNameLoader.h"
#include "chartwin/ui/ChartNameDlg.h"
#include "chartwin/ui/ScreenNamesDlg.h"
#include "data/Companies.h"
#include "support/ProgramState.h"
#include "support/ui/Mnemonics.h"

namespace tw {
namespace {

TEST(ChartWindowDialogMnemonics, EachLetterLeadsToOneControl) {
  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  TCompanies companies;
  TCompaniesNameLoader loader{companies};
  TChartNameModel model{loader};
  TChartNameDlg names{model, nullptr};
  // The dialog lays itself out as the model runs it.
  QTimer::singleShot(0, [&] {
    test::ExpectEachMnemonicOnce(names, "Chart name");
    names.reject();
  });
  model.Execute();

  // With names on the screen, so that showing it asks for none.
  TScreenNamesModel screens(model);
  screens.ScreenNames[1].Name = "Apple";
  screens.ScreenNames[2].Name = "Bread";
  screens.ActiveIndex = 2;
  TScreenNamesDlg screenNames(screens, &names, nullptr);
  test::ExpectEachMnemonicOnce(screenNames, "Screen names");
}

}  // namespace
}  // namespace tw
