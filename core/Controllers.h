#pragma once
// What the file services of TGenSwitch ask of the controllers of the
// Portfolio, Companies and Bank windows. The controllers live above this
// library and register themselves in TGenSwitch; a missing controller is
// simply not told.
#include <string>

namespace tw {

class TPortController {
 public:
  virtual ~TPortController() = default;
  // Before the Portfolio is saved or replaced: offers to copy updated
  // prices into the Companies files.
  virtual void CheckPricesCopied() = 0;
  // After a Portfolio was loaded or created.
  virtual void RefreshAfterLoad() = 0;
  virtual void RefreshCaptions() = 0;
  // After a Portfolio or Bank file was renamed: mends the references to it
  // in every Portfolio file.
  virtual void RenameInPortfolioFiles(int kind, const std::string& oldName,
                                      const std::string& newName) = 0;
  virtual void OpenPortfolioUpdate() = 0;
  virtual void OpenTransactions() = 0;
  virtual void OpenDividends() = 0;
  virtual void OpenCurrentSummary() = 0;
  virtual void OpenHistoricSummary() = 0;
  virtual void OpenTransactionsReport() = 0;
  virtual void OpenDividendsReport() = 0;
};

class TCompController {
 public:
  virtual ~TCompController() = default;
  // After a Companies file was loaded or created.
  virtual void CompaniesFileOpened() = 0;
  // Rebuilds the index of all names from the Companies files on disc.
  virtual void BuildNameIndex() = 0;
  virtual void RefreshWindows() = 0;
  virtual void OpenCompPricesWindow() = 0;
  virtual void OpenCompNamesWindow() = 0;
};

class TBankController {
 public:
  virtual ~TBankController() = default;
  // After any change of Bank data and after a Bank file was loaded or created.
  virtual void Refresh() = 0;
  virtual void RefreshCaptions() = 0;
  virtual void OpenTransactions() = 0;
  virtual void OpenTransactionsReport() = 0;
};

}  // namespace tw
