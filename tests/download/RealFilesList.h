#pragma once
// A download list whose updates write the data files through the
// program's own updaters and documents, for the tests of whole updates:
// one Companies file and one Portfolio file, "mine", in the data folders
// of ListEnv's private tree.
#include <filesystem>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "companies/UpdateCompPrices.h"
#include "data/Companies.h"
#include "data/Portfolio.h"
#include "download/ListTestEnv.h"
#include "download/ListUpdates.h"
#include "download/UpdaterFileUpdates.h"
#include "portfolio/UpdatePortPrices.h"
#include "shell/DataDocuments.h"

namespace tw::test {

struct RealFilesList {
  TUpdateCompPrices compUpdater{GenSwitch(), Companies()};
  TUpdatePortPrices portUpdater{GenSwitch(), Portfolio()};
  TUpdaterFileUpdates fileUpdates{GenSwitch(), compUpdater, portUpdater};
  ListEnv env{dfClose, &fileUpdates};
  TDataDocuments documents{env.selected};
  TListUpdates updates{env.model, env.run};
  std::filesystem::path companies = std::filesystem::path(DataPaths[fkCompanies]) / "mine.pr7";
  std::filesystem::path portfolio = std::filesystem::path(DataPaths[fkPortfolio]) / "mine.ac7";
};

}  // namespace tw::test
