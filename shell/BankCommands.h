#pragma once
// What the main window's commands ask of the Bank controller. Bound at
// start-up; until then, and for every call it does not offer yet, the
// commands that make the call stay disabled.
#include "shell/ClickSender.h"

namespace tw {

enum class TBankCall {
  OpenTransactions,
  OpenCategories,
  SetBankCurrency,
  OpenTransactionsReport,
  OpenCategoriesReport,
  SpecifyActiveReport,
};

class TBankCommands {
 public:
  virtual ~TBankCommands() = default;
  // Whether the call can be made now; a call answered false is never made.
  virtual bool Offers(TBankCall call) const = 0;

  virtual void OpenTransactions() = 0;
  virtual void OpenCategories() = 0;
  virtual void SetBankCurrency() = 0;
  virtual void OpenTransactionsReport(TClickSender sender) = 0;
  virtual void OpenCategoriesReport() = 0;
  // Acts only when the active window is one of the Bank reports.
  virtual void SpecifyActiveReport() = 0;
};

}  // namespace tw
