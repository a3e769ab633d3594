#pragma once
// "Set Currency" in Bank mode as the Bank controller runs it.
#include "portfolio/BankWindows.h"

class QWidget;

namespace tw {

class TBankCurrencyDialogQt : public TBankCurrencyDialog {
 public:
  explicit TBankCurrencyDialogQt(QWidget* owner) : owner_(owner) {}
  std::optional<TCurrencyValues> Execute(const TCurrencyValues& values) override;

 private:
  QWidget* owner_;
};

}  // namespace tw
