#pragma once
// The commands that run the Companies price updater from the windows: the
// prices window's "&Update these prices..." and "Update P&ortfolio
// files...", and the Portfolio Update window's "Update Companies files"
// (the Portfolio controller's service). The updater's progress box, with
// its Cancel, belongs to the main window.
#include <QPointer>
#include <string>

#include "portfolio/PortServices.h"

class QMdiArea;
class QProgressDialog;
class QWidget;

namespace tw {

class TCompSwitch;
class TEnterCompPrices;
class TPortSwitch;
class TSelectedList;
class TUpdateCompPrices;

// Gives the prices window its two update commands, the first run by the
// updater from the day of the chosen source's list, selected in lists.
void BindPricesWindowUpdates(TEnterCompPrices& window, QWidget* owner, TPortSwitch& portSwitch,
                             TUpdateCompPrices& updater, TSelectedList& lists);

class TCompPricesUpdates : public TCompaniesFilesUpdate {
 public:
  // owner: the main window, whose document area holds the prices window;
  // updater: the program's Companies price updater, which runs the
  // update.
  TCompPricesUpdates(QWidget& owner, QMdiArea& area, TCompSwitch& compSwitch,
                     TUpdateCompPrices& updater);
  TCompPricesUpdates(const TCompPricesUpdates&) = delete;
  TCompPricesUpdates& operator=(const TCompPricesUpdates&) = delete;

  void UpdateCompaniesFiles() override;

  // The updater's progress box: shown under the caption, its counters, and
  // hidden; its Cancel sets CancelRequest.
  void ShowProgress(const std::string& caption);
  void Progress(const std::string& counter, const std::string& file);
  void NameProgress(const std::string& counter);
  void HideProgress();

 private:
  TEnterCompPrices* PricesWindow() const;

  QWidget& owner_;
  QMdiArea& area_;
  TCompSwitch& compSwitch_;
  TUpdateCompPrices& updater_;
  QPointer<QProgressDialog> progress_;
};

}  // namespace tw
