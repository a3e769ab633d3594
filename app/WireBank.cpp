// The Bank controller with its windows and dialogs.
#include "app/Wire.h"
#include "data/BankAccount.h"
#include "portfolio/ui/BankWindowFactory.h"
#include "services/GenSwitch.h"
#include "shell/ui/MainWindow.h"

namespace tw {

// Members are built in the order the struct declares them, so Windows exists before Control is
// handed it; moving Control above Windows there would pass on an object not yet constructed.
TBankParts::TBankParts(MainWindow& window)
    : Windows(*window.mdiArea()),
      Control(GenSwitch(), BankAccount(), Windows),
      Currency(&window),
      Specify(&window, BankAccount().Categories) {}

TBankParts& WireBank(TRoot& root) {
  MainWindow& window = root.Window;
  auto& parts = root.Forms.Own("TBankSwitch", std::make_unique<TBankParts>(window));
  TBankSwitch& control = parts.Control;
  control.Services.RegisterPoints(root.Wiring);
  control.Services.Currency = &parts.Currency;
  control.Services.Specify = &parts.Specify;
  TCommandDispatcher& dispatcher = window.Commands();
  TWiring& wiring = root.Wiring;
  // Nothing is made here: each tag gets a factory that its host calls later. The tag is captured
  // by value because the loop variable is gone by then; the references reach objects that outlive
  // this function.
  for (int tag : kBankWindowTags)
    parts.Windows.Bind(tag, [tag, &control, &dispatcher, &window, &wiring] {
      return WithOwnPoints(wiring, tag, MakeBankWindow(tag, control, dispatcher, &window));
    });
  GenSwitch().BankSwitch = &control;
  dispatcher.Targets.Bank = &control;
  return parts;
}

}  // namespace tw
