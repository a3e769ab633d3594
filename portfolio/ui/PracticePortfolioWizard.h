#pragma once
// The Portfolio controller's practice-portfolio wizard: TWizVirtual over
// the main window, opening the transactions window when it has made the
// files.
#include <QPointer>
#include <QWidget>

#include "portfolio/PortServices.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/ui/WizVirtual.h"

namespace tw {

class TPracticePortfolioWizardQt : public TPracticePortfolioWizard {
 public:
  TPracticePortfolioWizardQt(QWidget* owner, TPortSwitch& port) : owner_(owner), port_(port) {}
  void Execute() override {
    TWizVirtual wizard(owner_);
    wizard.Model().OpenTransactions = [this] { port_.OpenTransactions(); };
    wizard.exec();
  }

 private:
  QPointer<QWidget> owner_;
  TPortSwitch& port_;
};

}  // namespace tw
