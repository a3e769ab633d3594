/*
 * Opens each housekeeping window as a temporary object, which lives until its exec returns. The
 * welcome wizard takes a longer path: welcome_ decides when to show it and calls back through
 * ShowWizard, which returns the choice made.
 */
#include "shell/ui/HousekeepingDialogs.h"

#include <QWidget>

#include "shell/ui/AboutComDlg.h"
#include "shell/ui/AboutDlg.h"
#include "shell/ui/BackupDlg.h"
#include "shell/ui/WizWelcome.h"

namespace tw {

THousekeepingDialogs::THousekeepingDialogs(TGenSwitch& gen, TCommandDispatcher& commands,
                                           QWidget* mainWindow)
    : gen_(gen), mainWindow_(mainWindow), welcome_(gen, commands) {
  // The callback captures this, so the object must stay at its address while welcome_ may call it.
  welcome_.ShowWizard = [this](int page, const std::function<bool(int)>& available) {
    TWizWelcome wizard(available, mainWindow_);
    wizard.TurnToPage(page);
    wizard.exec();
    // Redraws the main window at once, before the choice is returned and acted on.
    if (mainWindow_) mainWindow_->repaint();
    return wizard.Choice();
  };
}

void THousekeepingDialogs::ShowBackup() {
  TBackupDlg(TBackupDlg::TMode::Backup, gen_, mainWindow_).exec();
}

void THousekeepingDialogs::ShowRestore() {
  TBackupDlg(TBackupDlg::TMode::Restore, gen_, mainWindow_).exec();
}

void THousekeepingDialogs::ShowWelcomeWizard() { welcome_.ShowWelcomeWizard(); }

void THousekeepingDialogs::ShowAboutProgram() { TAboutDlg(mainWindow_).exec(); }

void THousekeepingDialogs::ShowAboutComputer() {
  TAboutComDlg(ReadComputerFacts(), mainWindow_).exec();
}

}  // namespace tw
