// The windows of every tag as points of the wiring, with the hooks each
// window makes for itself, and what parts of the program not built yet
// will bind.
#include <QWidget>
#include <string>

#include "app/Wire.h"
#include "base/WindowTags.h"
#include "companies/ui/EnterCompWindows.h"
#include "portfolio/ui/BankWindowFactory.h"
#include "portfolio/ui/PortEntryWindows.h"
#include "reports/ui/PortReportWindows.h"

namespace tw {

namespace {

std::string WindowPoint(int tag) { return "Window " + std::to_string(tag); }

template <class Host>
void WatchWindows(TWiring& wiring, const Host& host, const auto& tags) {
  for (int tag : tags) wiring.Watch(WindowPoint(tag), [&host, tag] { return host.Offers(tag); });
}

// Nothing waits for a later part of the program today; a point that does
// is named here with the part that will bind it.
std::vector<TLaterPoint> LaterPoints() { return {}; }

}  // namespace

void DeclareWindowsAndLaterPoints(TRoot& root, const TControllers& controllers) {
  TWiring& wiring = root.Wiring;
  WatchWindows(wiring, controllers.Portfolio.Windows, kPortEntryWindowTags);
  WatchWindows(wiring, controllers.Portfolio.Windows, kPortReportWindowTags);
  WatchWindows(wiring, controllers.Companies.Windows, kCompEntryWindowTags);
  WatchWindows(wiring, controllers.Companies.Windows,
               std::array{wtCompanyPricesReport, wtCompanyNamesReport});
  WatchWindows(wiring, controllers.Bank.Windows, kBankWindowTags);
  const TCompSwitch& companies = controllers.Companies.Control;
  for (int slot = 1; slot <= kChartWindowCount; ++slot)
    wiring.Watch(WindowPoint(wtChartBase + slot),
                 [&companies] { return companies.Services.Charts.Bound(); });
  wiring.DeclareLater(LaterPoints());
}

QWidget* WithOwnPoints(TWiring& wiring, int tag, QWidget* window) {
  if (auto* own = dynamic_cast<TOwnPoints*>(window)) own->RegisterPoints(wiring, WindowPoint(tag));
  return window;
}

}  // namespace tw
