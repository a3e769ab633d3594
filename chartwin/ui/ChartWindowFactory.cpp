/*
 * Turns a slot number into a chart window wired to the rest of the program. Create asks the forms
 * host for the slot's tag, the host calls the maker bound in the constructor, and Make links the
 * new window's model to the controller, the ports and the chart-name model. Later calls find the
 * form again through Window and do nothing when it gives nullptr.
 */
#include "chartwin/ui/ChartWindowFactory.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "base/MessageBox.h"
#include "base/WindowTags.h"
#include "chartwin/ChartWindowLinks.h"
#include "chartwin/ScreenFileName.h"
#include "chartwin/ui/ChartNames.h"
#include "chartwin/ui/PlotChart4.h"
#include "chartwin/ui/ScreenNamesDlg.h"
#include "companies/CompSwitch.h"
#include "data/Companies.h"

namespace tw {

TChartWindowFactory::TChartWindowFactory(QMdiArea& area, TCompSwitch& companies, TChartNames& names)
    : forms_(area), companies_(companies), names_(names), loader_(Companies()) {
  // The slot is captured by value, since the makers run long after the loop: slot 1 makes tag
  // 1101, slot 26 tag 1126.
  for (int slot = 1; slot <= kChartWindowCount; ++slot)
    forms_.Bind(wtChartBase + slot,
                [this, slot]() -> QWidget* { return Make(wtChartBase + slot); });
}

void TChartWindowFactory::RegisterPoints(TWiring& wiring) {
  wiring.Add("ChartWindows.Dialogs", Dialogs);
  wiring.Add("ChartWindows.PriceHistory", PriceHistory);
  wiring.Add("ChartWindows.PortfolioFile", PortfolioFile);
  // Kept for Make, so the wiring must outlive this factory's last new window.
  wiring_ = &wiring;
}

TPlotChart4* TChartWindowFactory::Make(int tag) {
  auto* window = new TPlotChart4(loader_);
  LinkToController(window->Model(), companies_);
  TPlotChartModel& model = window->Model();
  // Each window's ports are registered as it is made, named as every
  // window's own points are, so that one left unbound is seen.
  if (wiring_) model.RegisterPoints(*wiring_, "Window " + std::to_string(tag));
  model.Dialogs = Dialogs;
  model.PriceHistory = PriceHistory;
  model.PortfolioFile = PortfolioFile;
  model.NameModel = &names_.Model();
  // The dialog pointer is asked for at each call, because it turns null once its owner has gone.
  model.Links.ShowScreenNames = [this, window](TScreenNamesModel& names) {
    TScreenNamesDlg dialog(names, names_.Dialog(), window);
    return dialog.exec() == mrOk;
  };
  return window;
}

TWindowRef TChartWindowFactory::Create(int slot, const std::string& caption) {
  const TWindowRef window = forms_.Create(wtChartBase + slot);
  if (TPlotChart4* form = Window(window)) form->SetCaption(caption);
  forms_.Maximise(window);
  return window;
}

TPlotChart4* TChartWindowFactory::Window(TWindowRef window) const {
  return qobject_cast<TPlotChart4*>(forms_.Form(window));
}

TChartWindow* TChartWindowFactory::Chart(TWindowRef window) { return Window(window); }

void TChartWindowFactory::CloseLater(TWindowRef window) {
  // The close is posted, so that window code still on the call stack can return first.
  if (TPlotChart4* form = Window(window))
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
      QMetaObject::invokeMethod(sub, &QWidget::close, Qt::QueuedConnection);
}

std::optional<std::string> TChartWindowFactory::ReadScreenFileName(const std::string& path) {
  return ScreenFileStoredName(path);
}

}  // namespace tw
