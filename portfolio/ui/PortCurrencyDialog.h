#pragma once
// "Set Currency" in Portfolio mode as the Portfolio controller runs it:
// the base currency's name and symbols go through the dialog, every other
// field of the record stays as it was.
#include "portfolio/PortServices.h"

class QWidget;

namespace tw {

class TPortCurrencyDialogQt : public TPortCurrencyDialog {
 public:
  explicit TPortCurrencyDialogQt(QWidget* owner) : owner_(owner) {}
  std::optional<TCurrencyRec> Execute(const TCurrencyRec& base) override;

 private:
  QWidget* owner_;
};

}  // namespace tw
