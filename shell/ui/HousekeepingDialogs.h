#pragma once
// The backup, restore, welcome and About windows, each made for one modal
// use over the main window and freed after it.
#include "shell/Housekeeping.h"
#include "shell/WelcomeActions.h"

class QWidget;

namespace tw {

class TGenSwitch;
class TCommandDispatcher;

class THousekeepingDialogs : public THousekeeping {
 public:
  THousekeepingDialogs(TGenSwitch& gen, TCommandDispatcher& commands, QWidget* mainWindow);

  void ShowBackup() override;
  void ShowRestore() override;
  void ShowWelcomeWizard() override;
  void ShowAboutProgram() override;
  void ShowAboutComputer() override;

 private:
  TGenSwitch& gen_;
  QWidget* mainWindow_;
  TWelcomeService welcome_;
};

}  // namespace tw
