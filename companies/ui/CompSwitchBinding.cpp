/*
 * Builds the Companies controller and connects it to the main window. The constructor first fills
 * in the controller's services, dialogs and windows, then makes it reachable through the service
 * object, the command targets and the handed-file import. Many hooks capture this object, so they
 * hold only while it lives; the destructor takes the outside registrations back.
 */
#include "companies/ui/CompSwitchBinding.h"

#include "companies/ui/AdjustmentsDlg.h"
#include "companies/ui/ChartPricesReportDlg.h"
#include "companies/ui/CompReportWindow.h"
#include "companies/ui/EnterCompWindows.h"
#include "controls/ui/NewOpenFileDlg.h"
#include "core/FileKinds.h"
#include "core/GenSwitch.h"
#include "core/MasterFiles.h"
#include "data/Companies.h"
#include "data/PriceDataList.h"
#include "portfolio/NamePicker.h"
#include "portfolio/PortSwitch.h"
#include "shell/ui/MainWindow.h"

namespace tw {

namespace {

// "Select name..." of the Open File dialog: a picker of its own over the
// names of all Companies files; the file that holds the picked name.
std::optional<std::string> PickCompaniesFile(QWidget* owner) {
  TGetNameDlg picker(owner);
  int source = TGetNameModel::kCompaniesSource;
  std::string name, code;
  if (!picker.PickName(source, name, code)) return std::nullopt;
  std::string file = NamesIndex().FileOfCodeOrName(name, code);
  // A picked name that no file holds ends like a cancelled pick, with nullopt.
  if (file.empty()) return std::nullopt;
  return file;
}

}  // namespace

// Members are built in the order of the class's fields: dialogs_ before switch_, which stores its
// address, and switch_ before the members that take it. Moving a field can break this.
TCompSwitchBinding::TCompSwitchBinding(MainWindow& window)
    : window_(window),
      windows_(*window.mdiArea()),
      switch_(GenSwitch(), Companies(), windows_, {.Dialogs = &dialogs_}),
      nameChecks_(&window, switch_),
      import_(switch_, Companies(), GenSwitch()),
      picker_(new TGetNameDlg(&window)),
      copyNames_(&window, switch_),
      updates_(std::make_unique<TCompPricesUpdates>(window, switch_)) {
  switch_.Services.CopyNames = &copyNames_;
  switch_.Services.CopyPrices = &copyNames_;
  dialogs_.PriceAdjustmentsDialog = [this] {
    ShowAdjustmentsDlg(&window_, [this] {
      switch_.CompaniesFileChanged();
      GenSwitch().FileModified(fkCompanies);
    });
  };
  dialogs_.SpecifyPricesReportDialog = [this] {
    return RunChartPricesReportDlg(&window_, Companies());
  };
  BindCompReportWindows(windows_, switch_, window.Commands());
  BindCompEntryWindows(windows_, switch_, window.Commands(), &window);
  dialogs_.CompaniesListDialog = [this] { nameChecks_.ShowCompaniesList(); };
  dialogs_.NameCheckDialog = [this](int check) { nameChecks_.ShowNameCheck(check); };
  dialogs_.CheckNamesDialog = [this](int page) { nameChecks_.ShowCheckNames(page); };
  // The cast gives null when no portfolio controller is set yet, and the name checks are then not
  // bound to it; it has to be in place before this constructor runs.
  if (auto* port = dynamic_cast<TPortSwitch*>(GenSwitch().PortSwitch))
    port->Services.NameChecks = &nameChecks_;
  GenSwitch().CompSwitch = &switch_;
  window_.Commands().Targets.Comp = &switch_;
  window_.HandedFile().CompImport = &import_;
  SetSharedNamePicker(picker_.data());
  TNewOpenFileDlg::SetNamePicker([owner = &window] { return PickCompaniesFile(owner); });
  // Comes last, once the command target and the dialog hooks are set.
  window_.UpdateCommands();
}

TCompSwitchBinding::~TCompSwitchBinding() {
  if (auto* port = dynamic_cast<TPortSwitch*>(GenSwitch().PortSwitch))
    if (port->Services.NameChecks == &nameChecks_) port->Services.NameChecks = nullptr;
  // Cleared only while it still points here, so a controller set later by someone else is left in
  // place.
  if (GenSwitch().CompSwitch == &switch_) GenSwitch().CompSwitch = nullptr;
  if (window_.Commands().Targets.Comp == &switch_) window_.Commands().Targets.Comp = nullptr;
  if (window_.HandedFile().CompImport == &import_) window_.HandedFile().CompImport = nullptr;
  if (SharedNamePicker() == picker_.data()) SetSharedNamePicker(nullptr);
  TNewOpenFileDlg::SetNamePicker({});
}

}  // namespace tw
