#pragma once
// Binds the Portfolio report windows that exist (121 current summary, 122
// historic summary, 123 transactions, 124 dividends, 126 securities, 127
// types of security, 130 associated files) and their Specify dialogs into
// the Portfolio controller for as long as it lives, and presets the run's
// report choices.
#include <memory>

#include "portfolio/PortServices.h"

class QWidget;

namespace tw {

class TCommandDispatcher;
class TPortSwitch;
class TPortWindowHost;

class TPortReportsBinding {
 public:
  // owner: the window the Specify dialogs are shown over (the main window).
  TPortReportsBinding(TPortWindowHost& host, TPortSwitch& portSwitch,
                      TCommandDispatcher& dispatcher, QWidget* owner);
  ~TPortReportsBinding();
  TPortReportsBinding(const TPortReportsBinding&) = delete;
  TPortReportsBinding& operator=(const TPortReportsBinding&) = delete;

 private:
  TPortSwitch& portSwitch_;
  std::unique_ptr<TReportSpecifyDialogs> specify_;
};

}  // namespace tw
