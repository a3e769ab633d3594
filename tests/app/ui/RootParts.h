#pragma once
// The Portfolio and Companies controllers as the composition root makes
// them, over a main window of the test's, without the rest of the program.
// The parts are released, unbound first, when it goes.
#include "app/Wire.h"

namespace tw::test {

struct RootParts {
  explicit RootParts(MainWindow& window)
      : root{forms, wiring, window},
        Portfolio(WirePortfolio(root)),
        Companies(WireCompanies(root, Portfolio)) {}

  TStartupList forms;
  TWiring wiring;
  TRoot root;
  TPortfolioParts& Portfolio;
  TCompaniesParts& Companies;
};

}  // namespace tw::test
