#pragma once
// TEnterSecurities: the "Enter Securities" window (tag 104) over the
// securities of the current Portfolio (SecuritiesModel.h).
#include "portfolio/SecuritiesModel.h"
#include "shell/ui/MenuEntryWindow.h"

namespace tw {

class TPortfolio;

class TEnterSecurities : public TMenuEntryWindow {
  Q_OBJECT
 public:
  explicit TEnterSecurities(TPortfolio& portfolio, QWidget* parent = nullptr);

  // The Portfolio controller calls it after every change of the Portfolio.
  void RefreshFromPortfolio() { RefreshFromDocument(); }

  TSecuritiesModel& Securities() const { return static_cast<TSecuritiesModel&>(Model()); }

  // Moves the cursor to the security of that code, else of that name.
  void SelectSecurity(const std::string& name, const std::string& code);
  void AddCodeNames();
};

}  // namespace tw
