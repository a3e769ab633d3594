#pragma once
// The Portfolio and Companies controllers as the composition root makes
// them, over a main window and a download list of the test's, without the
// rest of the program.
// The parts are unbound, then released, when it goes.
#include "app/Wire.h"
#include "services/GenSwitch.h"
#include "shell/ui/MainWindow.h"

namespace tw::test {

struct RootParts {
  RootParts(MainWindow& window, TSelectedList& lists)
      : root{forms, wiring, window, lists},
        Portfolio(WirePortfolio(Registered(root))),
        Companies(WireCompanies(root, Portfolio)) {
    WirePortfolioWindows(root, Portfolio, Companies.Control);
  }

  // The main window bound into the service object and the program-wide
  // points the steps bind registered, as the program does.
  static TRoot& Registered(TRoot& root) {
    GenSwitch().RegisterPoints(root.Wiring);
    RegisterProgramPoints(root);
    root.Window.BindProgramWide();
    return root;
  }

  TStartupList forms;
  TWiring wiring;
  TRoot root;
  TPortfolioParts& Portfolio;
  TCompaniesParts& Companies;
};

}  // namespace tw::test
