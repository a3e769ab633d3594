/*
 * Registers one Portfolio controller with the service object and the main window's command targets
 * for as long as the binding lives, and lends it the window host and three dialogs that are
 * members beside it.
 */
#include "portfolio/ui/PortSwitchBinding.h"

#include "core/GenSwitch.h"
#include "data/Portfolio.h"
#include "portfolio/ui/PortEntryWindows.h"
#include "shell/ui/MainWindow.h"

namespace tw {

TPortSwitchBinding::TPortSwitchBinding(MainWindow& window)
    : window_(window),
      windows_(*window.mdiArea(), window),
      switch_(GenSwitch(), Portfolio(), windows_),
      currency_(&window),
      copy_(&window),
      practice_(&window, switch_) {
  switch_.Services.Currency = &currency_;
  switch_.Services.CopyFromFile = &copy_;
  switch_.Services.PracticeWizard = &practice_;
  BindPortEntryWindows(windows_, switch_, window.Commands(), &window);
  GenSwitch().PortSwitch = &switch_;
  window_.Commands().Targets.Port = &switch_;
  window_.UpdateCommands();
}

TPortSwitchBinding::~TPortSwitchBinding() {
  // Each pointer is cleared only while it still names this controller, so a registration that has
  // replaced it stays in place.
  if (GenSwitch().PortSwitch == &switch_) GenSwitch().PortSwitch = nullptr;
  if (window_.Commands().Targets.Port == &switch_) window_.Commands().Targets.Port = nullptr;
}

}  // namespace tw
