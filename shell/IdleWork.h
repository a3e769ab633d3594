#pragma once
// The main window's work at idle moments. The first one, after the window
// is shown and the settings are loaded, does the start-up work: the names
// index, the splash removed, the start-up prompts, the unattended run or
// the command-line file, and the last files reopened. Every idle moment
// then does a little periodic work.
#include <filesystem>
#include <string>
#include <vector>

#include "base/Wiring.h"
#include "shell/UnattendedSource.h"

namespace tw {

class TGenSwitch;
class THandedFile;
class TMainFormHost;
class TSelectedList;

class TIdleWork {
 public:
  // gen: the service object, whose state says what the start-up and each
  // idle moment may do; lists: the program's download list, whose file
  // the idle refresh closes.
  TIdleWork(TMainFormHost& host, THandedFile& handed, TGenSwitch& gen, TSelectedList& lists)
      : host_(host), handed_(handed), gen_(gen), lists_(lists) {}

  // The folder relative file names are taken from (the program's working
  // directory).
  std::filesystem::path WorkingDirectory;
  // Shows the welcome wizard; none while no wizard is bound.
  THook<void()> ShowWelcomeWizard;
  // The unattended run is over: the program ends with its outcome.
  THook<void(const TUnattendedResult& result)> OnUnattendedDone;

  void RegisterPoints(TWiring& wiring) {
    wiring.Add("IdleWork.ShowWelcomeWizard", ShowWelcomeWizard);
    wiring.Add("IdleWork.OnUnattendedDone", OnUnattendedDone);
  }

  // One idle moment; false when more idle work waits at once (an Open File
  // dialog still reading descriptions). Nothing while an idle call runs.
  bool ApplicationIdle();

  // The file of parameter 1, as a handed file.
  void OpenCommandLineFile(bool closeAfter);
  // A second start's parameters: the first four replace parameters 1..4
  // (the others keep theirs), then parameter 1 is opened, closing after.
  // Nothing once the program is closing.
  void ParamsReceived(const std::vector<std::string>& params);

  // The per-idle steps.
  void RefreshDownloadWindows();
  void ReshowWelcomeWizard();

 private:
  void FirstIdleCall();

  TMainFormHost& host_;
  THandedFile& handed_;
  TGenSwitch& gen_;
  TSelectedList& lists_;
};

}  // namespace tw
