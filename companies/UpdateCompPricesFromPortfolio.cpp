#include "companies/UpdateCompPricesFromPortfolio.h"

#include <filesystem>

#include "base/FileKinds.h"
#include "base/TextCompare.h"
#include "companies/UpdateCompPrices.h"
#include "data/NamedFiles.h"
#include "data/Portfolio.h"
#include "services/GenSwitch.h"

namespace tw {

void CopyPortfolioPricesToCompanies(const TPortfolioToCompanies& run, const TDownloadChoice& choice,
                                    TRunContext& context) {
  TPortfolio& portfolio = Portfolio();
  const std::filesystem::path file = std::filesystem::path(choice.Folder) / choice.FileName;
  const bool totals = !choice.AllFiles && portfolio.HasTotalsFile() &&
                      SameText(file.stem().string(), portfolio.TotalsFile);
  const bool loadedOnly = !choice.AllFiles && IsOpenFilePath(fkCompanies, file);
  const bool saved = loadedOnly || run.Gen.Saver.AskSaveModified(fkCompanies);
  if (choice.AllFiles || totals) portfolio.UpdateTotalEntry({.ShowMessages = true});
  if (totals || !saved) return;
  TCompPricesUpdaterPort* window = run.OpenPricesWindow ? run.OpenPricesWindow() : nullptr;
  if (!window) return;
  run.Updater.UpdateFilesFromPortfolio(context, window, choice.Folder, choice.AllFiles,
                                       choice.FileName, {.AsksSave = false});
  if (run.Gen.CompSwitch) run.Gen.CompSwitch->BuildNameIndex();
}

}  // namespace tw
