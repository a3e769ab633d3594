/*
 * Makes the download-list windows inside the document area and opens the download dialogs over the
 * owner. A list window is made in two steps: CreateListWindow stores the model in making_ and asks
 * forms_ for the window's tag, and forms_ calls back MakeWindow, which reads that model. The host
 * remembers its windows through guarded pointers so that the destructor can detach those still
 * alive.
 */
#include "download/ui/DownWindowHost.h"

#include <QWidget>
#include <algorithm>

#include "base/WindowTags.h"
#include "download/DownSwitch.h"
#include "download/ui/AddCodesDlg.h"
#include "download/ui/EnterMaster.h"
#include "download/ui/OptDownDlg.h"
#include "download/ui/SortingGauge.h"
#include "download/ui/WizOrvanite.h"

namespace tw {

TDownWindowHost::TDownWindowHost(QMdiArea& area, QWidget* owner, TOptionsServices& options,
                                 TSetupFile& setup, TDownSwitch& down)
    : forms_(area), owner_(owner), options_(options), setup_(setup), down_(down) {
  // Every source gets its own tag but the same maker, since the maker takes its model from making_
  // and needs no source number.
  for (int source = 1; source <= TMasterFiles::kCapacity; ++source)
    forms_.Bind(wtDownloadListBase + source, [this] { return MakeWindow(); });
}

TDownWindowHost::~TDownWindowHost() {
  for (const QPointer<TEnterMaster>& window : windows_)
    if (window) window->Detach();
}

QWidget* TDownWindowHost::MakeWindow() {
  // With no model waiting there is nothing to show, so a request for a list tag from outside
  // CreateListWindow makes no window.
  if (!making_) return nullptr;
  auto* window = new TEnterMaster(*making_);
  if (PlotChart) window->OnChart = PlotChart;
  if (CanPlotChart) window->CanChart = CanPlotChart;
  // The hooks hold the controller itself and not this host, so they need the controller to live as
  // long as they can be called.
  TDownSwitch& down = down_;
  window->OnShowList = [&down](int source) { down.ShowDownloadList(source); };
  window->OnAddCodes = [&down] { down.ShowAddCodes(); };
  window->OnEditNames = [&down] { down.ShowEditNamesToCodes(); };
  window->OffersAddCodes = [&down] { return down.OffersAddCodes(); };
  window->SetSortGauge(std::make_unique<TSortingGauge>(window));
  // A deleted window leaves a null pointer behind; dropping these here keeps the list from growing
  // with each reopening.
  std::erase_if(windows_, [](const QPointer<TEnterMaster>& w) { return w.isNull(); });
  windows_.emplace_back(window);
  return window;
}

TWindowRef TDownWindowHost::CreateListWindow(int source, TEnterMasterModel& model) {
  // Set only around Create, so that no later call can pick up a model that may be gone.
  making_ = &model;
  const TWindowRef window = forms_.Create(wtDownloadListBase + source);
  making_ = nullptr;
  if (window != 0) forms_.Maximise(window);
  return window;
}

TEnterMaster* TDownWindowHost::ListWindow(TWindowRef window) const {
  return qobject_cast<TEnterMaster*>(forms_.Form(window));
}

void TDownWindowHost::CoverAndMaximise(TWindowRef window) {
  if (TEnterMaster* list = ListWindow(window)) list->CoverList();
  forms_.Maximise(window);
}

bool TDownWindowHost::ShowServiceWizard(TWizOrvaniteModel& wizard) {
  return TWizOrvanite::ShowModal(wizard, owner_);
}

bool TDownWindowHost::ShowDownloadOptions(int page) {
  return TOptDownDlg::ShowModal(options_, setup_, down_, owner_, page);
}

void TDownWindowHost::ShowAddCodes(TAddCodesMode mode) { TAddCodesDlg::ShowModal(mode, owner_); }

}  // namespace tw
