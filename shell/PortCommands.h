#pragma once
// What the main window's commands ask of the Portfolio controller. The
// controller is bound at start-up; until then, and for every call it does
// not offer yet (Offers false), the commands that make the call stay
// disabled.
#include "shell/ClickSender.h"

namespace tw {

enum class TPortCall {
  OpenPriceUpdate,
  OpenPortfolioUpdate,
  OpenTransactions,
  OpenDividends,
  OpenSecurities,
  OpenSecurityTypes,
  SetPortfolioCurrency,
  OpenAssocFilesAsShown,
  OpenAssocPortfolios,
  OpenAssocBanks,
  OpenCurrentSummary,
  OpenHistoricSummary,
  OpenAssocFilesReport,
  OpenTransactionsReport,
  OpenDividendsReport,
  OpenSecuritiesReport,
  OpenSecurityTypesReport,
  SpecifyActiveReport,
  CheckPortfolioNames,
  StartPracticePortfolio,
  ActiveNameSecurities,
  ActiveNameTransactions,
  ActiveNameDividends,
};

class TPortCommands {
 public:
  virtual ~TPortCommands() = default;
  // Whether the call can be made now; a call answered false is never made.
  virtual bool Offers(TPortCall call) const = 0;

  // The Portfolio Update window in one of its views: 0 prices, 1 PE ratios
  // and yields.
  virtual void OpenPriceUpdate(int view) = 0;
  // The Portfolio Update window in its prices view.
  virtual void OpenPortfolioUpdate() = 0;
  virtual void OpenTransactions() = 0;
  virtual void OpenDividends() = 0;
  virtual void OpenSecurities() = 0;
  virtual void OpenSecurityTypes() = 0;
  virtual void SetPortfolioCurrency() = 0;
  // The associated-files window on the list it shows (Portfolio files when
  // it is not open), on the Portfolio files, or on the Bank files.
  virtual void OpenAssocFilesAsShown() = 0;
  virtual void OpenAssocPortfolios() = 0;
  virtual void OpenAssocBanks() = 0;

  virtual void OpenCurrentSummary(TClickSender sender) = 0;
  virtual void OpenHistoricSummary(TClickSender sender) = 0;
  virtual void OpenAssocFilesReport(TClickSender sender) = 0;
  virtual void OpenTransactionsReport(TClickSender sender) = 0;
  virtual void OpenDividendsReport(TClickSender sender) = 0;
  virtual void OpenSecuritiesReport(TClickSender sender) = 0;
  virtual void OpenSecurityTypesReport() = 0;
  // Acts only when the active window is one of the Portfolio reports.
  virtual void SpecifyActiveReport() = 0;

  // The name check of Portfolio files: 1 no code entered, 2 not in a
  // Companies file, 3 not in the download list, 4 no price entered.
  virtual void CheckPortfolioNames(int check) = 0;
  virtual void StartPracticePortfolio() = 0;

  // The active name in the securities window, the transactions report and
  // the dividends report.
  virtual void ActiveNameSecurities() = 0;
  virtual void ActiveNameTransactions() = 0;
  virtual void ActiveNameDividends() = 0;
};

}  // namespace tw
