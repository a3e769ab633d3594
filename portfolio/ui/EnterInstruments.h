#pragma once
// TEnterInstruments: the "Enter Types of Security" window (tag 105) over
// the types of security of the current Portfolio (InstrumentsModel.h).
#include "portfolio/InstrumentsModel.h"
#include "shell/ui/MenuEntryWindow.h"

namespace tw {

class TEnterInstruments : public TMenuEntryWindow {
  Q_OBJECT
 public:
  explicit TEnterInstruments(TPortfolio& portfolio, QWidget* parent = nullptr);

  // The Portfolio controller calls it after every change of the Portfolio.
  void RefreshFromPortfolio() { RefreshFromDocument(); }

  TInstrumentsModel& Types() const { return static_cast<TInstrumentsModel&>(Model()); }
};

}  // namespace tw
