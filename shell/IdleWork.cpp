/*
 * Does the main window's start-up and periodic work whenever the program falls idle.
 * ApplicationIdle is the way in: it runs FirstIdleCall while the start-up flag is set, then closes
 * download files, feeds an Open File dialog and may show the welcome wizard. Parameters of a
 * second start arrive by ParamsReceived and end, like the first start's own file, in THandedFile.
 * The flags that steer these steps live in the shared TGenSwitch.
 */
#include "shell/IdleWork.h"

#include "base/Globals.h"
#include "data/SelectedList.h"
#include "services/CmdParams.h"
#include "services/Controllers.h"
#include "services/DownloadPrompts.h"
#include "services/GenSwitch.h"
#include "settings/MainFormBounds.h"
#include "settings/OptDownload.h"
#include "settings/OptOperation.h"
#include "shell/HandedFile.h"
#include "shell/MainFormHost.h"

namespace tw {

namespace {

constexpr std::size_t kHandedParams = 4;

}  // namespace

bool TIdleWork::ApplicationIdle() {
  // A dialog opened by one of the steps can let idle moments in; the nested call answers true, so
  // that it neither repeats the steps nor asks for more.
  if (gen_.InIdle) return true;
  gen_.InIdle = true;
  if (gen_.StartingUp) FirstIdleCall();
  RefreshDownloadWindows();
  const bool done = host_.FillOpenDialogDescriptions();
  ReshowWelcomeWizard();
  if (host_.MainWindowShown() && !gen_.Closing) SaveMainFormBounds(host_.Placement());
  gen_.InIdle = false;
  return done;
}

void TIdleWork::FirstIdleCall() {
  host_.EnableMainWindow(false);
  gen_.StartingUp = false;
  gen_.FirstIdleRunning = true;
  // Known before the names index, so that an unattended run skips it.
  const bool unattended = IsUnattendedRun();
  // Stays on after the run, unlike in THandedFile::UpdateUnattended, which puts the former value
  // back.
  if (unattended) BatchMode = true;
  if (!gen_.Quiet() && gen_.CompSwitch) gen_.CompSwitch->BuildNameIndex();
  gen_.Splash.HideSplash();
  host_.EnableMainWindow(true);

  if (unattended) {
    const TUnattendedResult result = RunUnattendedSource(gen_.DownSwitch);
    // Cleared before the hook is called, so the hook finds the first idle call marked as over.
    gen_.FirstIdleRunning = false;
    if (OnUnattendedDone) OnUnattendedDone(result);
    return;
  }
  AskUpdateNamesList(gen_.DownSwitch);
  if (!gen_.Quiet()) {
    OpenCommandLineFile(true);
    if (MiscDown.PromptOnOpen) AskDownloadPrices(gen_.DownSwitch, false, true);
    gen_.Files.ReopenLastFiles();
  }
  gen_.FirstIdleRunning = false;
}

void TIdleWork::OpenCommandLineFile(bool closeAfter) {
  handed_.OpenHandedFile(CmdParams().Params[1], closeAfter, WorkingDirectory);
}

void TIdleWork::ParamsReceived(const std::vector<std::string>& params) {
  if (gen_.Closing) return;
  // Shifted by one: params[0] becomes parameter 1, and of six received the last two are dropped.
  for (std::size_t i = 0; i < params.size() && i < kHandedParams; ++i)
    CmdParams().Params[i + 1] = params[i];
  OpenCommandLineFile(true);
}

void TIdleWork::RefreshDownloadWindows() {
  if (TDownController* down = gen_.DownSwitch) down->CloseListFiles();
  lists_.Close();
}

void TIdleWork::ReshowWelcomeWizard() {
  // An unattended run shows no dialog, nor does a long run over the
  // windows that let the idle moment in.
  if (!MiscOper.ShowWelcome || gen_.Quiet() || host_.LongRunGoesOn() || gen_.Closing ||
      !host_.MainWindowActive() || !gen_.WelcomeChoseAction || !ShowWelcomeWizard)
    return;
  ShowWelcomeWizard();
}

}  // namespace tw
