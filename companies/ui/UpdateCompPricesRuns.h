#pragma once
// The commands that run the Companies price updater from the windows: the
// prices window's "&Update these prices..." and "Update P&ortfolio
// files...", and the Portfolio Update window's "Update Companies files"
// (bound into the Portfolio controller as its service). The updater's
// progress box, with its Cancel, belongs to the main window.
#include <QPointer>
#include <memory>

#include "portfolio/PortServices.h"

class QMdiArea;
class QProgressDialog;
class QWidget;

namespace tw {

class MainWindow;
class TCompSwitch;
class TEnterCompPrices;
class TPortSwitch;

// Gives the prices window its two update commands.
void BindPricesWindowUpdates(TEnterCompPrices& window, QWidget* owner);

class TCompPricesUpdates : public TCompaniesFilesUpdate {
 public:
  TCompPricesUpdates(MainWindow& window, TCompSwitch& compSwitch);
  ~TCompPricesUpdates() override;
  TCompPricesUpdates(const TCompPricesUpdates&) = delete;
  TCompPricesUpdates& operator=(const TCompPricesUpdates&) = delete;

  void UpdateCompaniesFiles() override;

 private:
  TEnterCompPrices* PricesWindow() const;

  MainWindow& window_;
  TCompSwitch& compSwitch_;
  TPortSwitch* portSwitch_;
  QPointer<QProgressDialog> progress_;
};

}  // namespace tw
