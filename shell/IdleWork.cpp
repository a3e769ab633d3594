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
  TGenSwitch& gen = GenSwitch();
  if (gen.InIdle) return true;
  gen.InIdle = true;
  if (gen.StartingUp) FirstIdleCall();
  RefreshDownloadWindows();
  const bool done = host_.FillOpenDialogDescriptions();
  ReshowWelcomeWizard();
  if (host_.MainWindowShown() && !gen.Closing) SaveMainFormBounds(host_.Placement());
  gen.InIdle = false;
  return done;
}

void TIdleWork::FirstIdleCall() {
  TGenSwitch& gen = GenSwitch();
  host_.EnableMainWindow(false);
  gen.StartingUp = false;
  gen.FirstIdleRunning = true;
  // Known before the names index, so that an unattended run skips it.
  const bool unattended = IsUnattendedRun();
  if (unattended) BatchMode = true;
  if (!gen.Quiet() && gen.CompSwitch) gen.CompSwitch->BuildNameIndex();
  gen.Splash.HideSplash();
  host_.EnableMainWindow(true);

  if (unattended) {
    const TUnattendedResult result = RunUnattendedSource(gen.DownSwitch);
    gen.FirstIdleRunning = false;
    if (OnUnattendedDone) OnUnattendedDone(result);
    return;
  }
  AskUpdateNamesList(gen.DownSwitch);
  if (!gen.Quiet()) {
    OpenCommandLineFile(true);
    if (MiscDown.PromptOnOpen) AskDownloadPrices(gen.DownSwitch, false, true);
    gen.Files.ReopenLastFiles();
  }
  gen.FirstIdleRunning = false;
}

void TIdleWork::OpenCommandLineFile(bool closeAfter) {
  handed_.OpenHandedFile(CmdParams().Params[1], closeAfter, WorkingDirectory);
}

void TIdleWork::ParamsReceived(const std::vector<std::string>& params) {
  if (GenSwitch().Closing) return;
  for (std::size_t i = 0; i < params.size() && i < kHandedParams; ++i)
    CmdParams().Params[i + 1] = params[i];
  OpenCommandLineFile(true);
}

void TIdleWork::RefreshDownloadWindows() {
  if (TDownController* down = GenSwitch().DownSwitch) down->CloseListFiles();
  lists_.Close();
}

void TIdleWork::ReshowWelcomeWizard() {
  TGenSwitch& gen = GenSwitch();
  // An unattended run shows no dialog, nor does a long run over the
  // windows that let the idle moment in.
  if (!MiscOper.ShowWelcome || gen.Quiet() || host_.LongRunGoesOn() || gen.Closing ||
      !host_.MainWindowActive() || !gen.WelcomeChoseAction || !ShowWelcomeWizard)
    return;
  ShowWelcomeWizard();
}

}  // namespace tw
