#pragma once
// Binds the Portfolio entry windows, or its reports, into a controller's
// window host as the program's composition root does, for tests that work
// with the real windows without the whole program.
#include "portfolio/BankPostingJournal.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/UpdateThesePrices.h"
#include "portfolio/ui/PortEntryWindows.h"
#include "portfolio/ui/PortWindowHost.h"
#include "reports/PortReportChoices.h"
#include "reports/ui/PortReportWindows.h"

namespace tw::test {

inline void BindPortEntryWindows(TPortWindowHost& host, TPortSwitch& control,
                                 TCommandDispatcher& dispatcher, TBankPostingJournal& postings,
                                 TSelectedList& lists, TUpdateThesePrices& updatePrices,
                                 QWidget* owner) {
  for (int tag : kPortEntryWindowTags)
    host.Bind(tag, [tag, &control, &dispatcher, &postings, &lists, &updatePrices, owner] {
      return MakePortEntryWindow(tag, control, dispatcher, postings, lists, updatePrices, owner);
    });
}

inline void BindPortReportWindows(TPortWindowHost& host, TPortSwitch& control,
                                  TCommandDispatcher& dispatcher) {
  PresetReportChoices();
  for (int tag : kPortReportWindowTags)
    host.Bind(tag, [tag, &control, &dispatcher] {
      return MakePortReportWindow(tag, control, dispatcher);
    });
}

// The reports bound with the program's own Specify dialogs, for as long as
// it lives.
class TPortReportsBound {
 public:
  TPortReportsBound(TPortWindowHost& host, TPortSwitch& control, TCommandDispatcher& dispatcher,
                    QWidget* owner)
      : control_(control), specify_(owner) {
    BindPortReportWindows(host, control, dispatcher);
    control.Services.Specify = &specify_;
  }
  ~TPortReportsBound() {
    if (control_.Services.Specify == &specify_) control_.Services.Specify = nullptr;
  }

 private:
  TPortSwitch& control_;
  TPortSpecifyDialogsQt specify_;
};

}  // namespace tw::test
