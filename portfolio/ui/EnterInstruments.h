#pragma once
// TEnterInstruments: the "Enter Types of Security" window (tag 105) over
// the types of security of the current Portfolio (InstrumentsModel.h).
#include "portfolio/InstrumentsModel.h"
#include "portfolio/PortWindows.h"
#include "shell/ui/MenuEntryWindow.h"

namespace tw {

class TEnterInstruments : public TMenuEntryWindow, public TPortEntryWindow {
  Q_OBJECT
 public:
  explicit TEnterInstruments(TPortfolio& portfolio, QWidget* parent = nullptr);

  // What the Portfolio controller asks of its entry windows.
  void HideContents() override { TEntryWindow::HideContents(); }
  void ShowContents() override { TEntryWindow::ShowContents(); }
  void RefreshFromPortfolio() override { RefreshFromDocument(); }
  void UpdateCaption() override { TEntryWindow::UpdateCaption(); }

  TInstrumentsModel& Types() const { return static_cast<TInstrumentsModel&>(Model()); }
};

}  // namespace tw
