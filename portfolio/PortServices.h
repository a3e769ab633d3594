#pragma once
// The dialogs, wizards and runs the Portfolio controller and its windows
// use. They are bound as they come; until one is, the commands that need
// it are not offered and nothing calls it.
#include <memory>
#include <optional>
#include <string>

#include "base/Wiring.h"
#include "controls/CheckProgress.h"
#include "data/Currencies.h"

namespace tw {

class TUpdatePortPrices;

// "Set Currency" in Portfolio mode: the edited base currency on OK,
// nothing on Cancel.
class TPortCurrencyDialog {
 public:
  virtual ~TPortCurrencyDialog() = default;
  virtual std::optional<TCurrencyRec> Execute(const TCurrencyRec& base) = 0;
};

// The Specify dialogs of the reports that have one (121, 122, 123, 124,
// 126, 130); each stores its own choices.
class TReportSpecifyDialogs {
 public:
  virtual ~TReportSpecifyDialogs() = default;
  virtual bool Offers(int tag) const = 0;
  // True when the dialog closed with OK.
  virtual bool Execute(int tag) = 0;
};

// Copying securities, transactions and dividends from another Portfolio
// file into the current one; true when something was copied.
class TPortCopyDialog {
 public:
  virtual ~TPortCopyDialog() = default;
  virtual bool Execute() = 0;
};

// The "Start a Practice Portfolio" wizard.
class TPracticePortfolioWizard {
 public:
  virtual ~TPracticePortfolioWizard() = default;
  virtual void Execute() = 0;
};

// The name check of Portfolio files: 1 no code entered, 2 not in a
// Companies file, 3 not in the download list, 4 no price entered.
class TPortNameChecks {
 public:
  virtual ~TPortNameChecks() = default;
  virtual void Execute(int check) = 0;
};

// Whether the Portfolio's prices changed since they were last copied into
// the Companies files.
class TPortPriceCopies {
 public:
  virtual ~TPortPriceCopies() = default;
  virtual bool PricesNotCopied() const = 0;
};

// "Update Companies files" of the Portfolio Update window: the Companies
// files to update are asked for and the Portfolio's prices copied there.
class TCompaniesFilesUpdate {
 public:
  virtual ~TCompaniesFilesUpdate() = default;
  virtual void UpdateCompaniesFiles() = 0;
};

struct TPortServices {
  TPort<TPortCurrencyDialog> Currency;
  TPort<TReportSpecifyDialogs> Specify;
  TPort<TPortCopyDialog> CopyFromFile;
  TPort<TPracticePortfolioWizard> PracticeWizard;
  TPort<TPortNameChecks> NameChecks;
  TPort<TPortPriceCopies> PriceCopies;
  TPort<TCompaniesFilesUpdate> UpdateCompanies;
  // The program's Portfolio price updater: the copy of the Companies
  // files' prices into Portfolio files runs it.
  TPort<TUpdatePortPrices> PriceUpdater;
  // The progress box of a run over the Portfolio files, under its caption,
  // with a Cancel; none while unbound.
  THook<std::unique_ptr<TCheckProgress>(const std::string& caption)> MakeProgress;

  void RegisterPoints(TWiring& wiring) {
    wiring.Add("PortServices.Currency", Currency);
    wiring.Add("PortServices.Specify", Specify);
    wiring.Add("PortServices.CopyFromFile", CopyFromFile);
    wiring.Add("PortServices.PracticeWizard", PracticeWizard);
    wiring.Add("PortServices.NameChecks", NameChecks);
    wiring.Add("PortServices.PriceCopies", PriceCopies);
    wiring.Add("PortServices.UpdateCompanies", UpdateCompanies);
    wiring.Add("PortServices.PriceUpdater", PriceUpdater);
    wiring.Add("PortServices.MakeProgress", MakeProgress);
  }
};

}  // namespace tw
