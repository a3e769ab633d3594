// The download controller's lists: opening and raising them, their
// commands for start-up, the unattended run and handed price files, and
// the load-days answer of the start-up price question.
#include "base/MenuPaths.h"
#include "base/WindowTags.h"
#include "controls/CommandStart.h"
#include "data/DownloadList.h"
#include "data/SelectedList.h"
#include "download/DownSwitch.h"
#include "download/ListCalls.h"
#include "download/ListUpdates.h"
#include "download/ReadPricesAdvice.h"
#include "services/GenSwitch.h"

namespace tw {

namespace {

constexpr int kWeekly = 7;

// A list never built (or emptied) has nothing to update: the user builds
// it in its window first, with the build the window offers.
std::string NoEntriesYet(TEnterMasterModel& list) {
  const TListFacts facts = ListFacts(list, {});
  // The advice names the build button the window shows at that moment, so the text follows the
  // same facts as the window.
  const TListCall build =
      facts.States.CompleteBuildShown ? TListCall::CompleteBuild : TListCall::CreateList;
  return "its download list has no entries yet; build the list first with the " +
         ListCallButtonPath(build, facts) + " of its window (" +
         DownloadListPath(facts.SourceName) + ") and run the update again";
}

}  // namespace

// Does not check the range, so source must have passed IsSource. A list open without a window
// answers false here.
bool TDownSwitch::WindowOpen(int source) const {
  const TWindowRef window = lists_[source].window;
  return window != 0 && GenSwitch().Windows.IsWindowOpen(window, wtDownloadListBase + source);
}

// The view is detached while the model still lives; replacing the entry then destroys the model,
// and a pointer that OpenList gave for this source dangles from here on.
void TDownSwitch::Forget(int source) const {
  TOpenList& list = lists_[source];
  if (list.model) list.model->AttachView(nullptr);
  list = TOpenList{};
}

// More than a query: it drops a list whose window has gone. A list without a window has no such
// sign and stays until CloseDownloadList.
TEnterMasterModel* TDownSwitch::OpenList(int source) const {
  if (!IsSource(source) || !lists_[source].model) return nullptr;
  if (lists_[source].window != 0 && !WindowOpen(source)) {
    Forget(source);
    return nullptr;
  }
  return lists_[source].model.get();
}

bool TDownSwitch::ListWindowOpen(int source) const { return OpenList(source) != nullptr; }

void TDownSwitch::OpenListWindow(int source, bool autoUpdate) {
  TCommandStart start(source);
  OpenListFor(source, autoUpdate, start.Run());
}

// True also comes back when nothing was opened (no such source, the window limit, no window made),
// so a caller that needs the list must ask OpenList afterwards.
bool TDownSwitch::OpenListFor(int source, bool autoUpdate, TRunContext& run) {
  if (!IsSource(source) || source > MasterFiles.Count || !Lists) return true;
  if (!GenSwitch().Windows.CheckWindowLimit()) return true;
  TEnterMasterModel* model = OpenList(source);
  TOpenList& list = lists_[source];
  // A list that is open without a window takes neither branch: it is used again as it is, and no
  // window is made for it.
  if (model && list.window != 0) {
    if (!Windows->IsMaximised(list.window)) Windows->CoverAndMaximise(list.window);
  } else if (!model) {
    list.model = std::make_unique<TEnterMasterModel>(*Lists);
    list.model->SetSource(source);
    list.window = Windows ? Windows->CreateListWindow(source, *list.model) : 0;
    // Without a window only a batch run may go on; otherwise the model just made would stay open
    // with nothing on screen to close it.
    if (list.window == 0 && !run.Batch) {
      Forget(source);
      return true;
    }
    model = list.model.get();
  }
  // Written at each opening, so a list reopened by the user does not keep the mark of a wizard's
  // first update.
  model->AutoUpdate = autoUpdate;
  model->ShowList();
  TListUpdates updates(*model, run);
  const bool built = updates.OfferBuild();
  if (updates.LeftNamesWithoutPrices())
    TellHowToReadPrices(*model, run, "Complete Build", ReadPricesCommands(*model));
  return built;
}

// One command from the wizard's Finish: a build that failed or was
// cancelled has told why, and the update after it is not run.
void TDownSwitch::OpenAndUpdateCurrent() {
  const int source = MasterFiles.CurrentSource;
  TCommandStart start(source);
  const bool built = OpenListFor(source, true, start.Run());
  // Asked after the offered build, so the list date is the one that build left behind.
  const bool neverLoaded = selected_.Select(source).GetListDate() == NoListDate;
  if (TEnterMasterModel* model = OpenList(source); model && neverLoaded && built) {
    const TMasterDetails& names = MasterFiles.Sources[source].NameFile;
    TListUpdates updates(*model, start.Run());
    // The complete update is for a source whose name file has both a name and an extension; with
    // either empty, the list and files are updated instead.
    if (!names.FileName.empty() && !names.Extension.empty())
      updates.CompleteUpdate();
    else
      updates.UpdateListAndFilesCommand();
  }
  // Reached after a failed or cancelled build too. The model outlives its window until the next
  // OpenList notices and forgets it.
  GenSwitch().Windows.CloseAllWindows();
}

bool TDownSwitch::CommandEnabled(int source, TListCommand command) {
  TEnterMasterModel* model = OpenList(source);
  if (!model) return false;
  const TListCommandStates states = model->CommandStates();
  switch (command) {
    case TListCommand::CompleteUpdate:
      return states.CompleteUpdateShown && states.ListCommands;
    case TListCommand::UpdateListAndFiles:
      return states.UpdateListAndFilesShown && states.ListCommands;
    // The rebuild does not depend on ListCommands, as the two updates do.
    case TListCommand::CompleteRebuild:
      return states.CompleteBuildShown;
  }
  return false;
}

bool TDownSwitch::RunCommand(int source, TListCommand command) {
  TEnterMasterModel* model = OpenList(source);
  if (!model) return false;
  if (!CommandEnabled(source, command)) {
    // Leaves the reason for CommandFailure to report. A refusal for a list that has entries leaves
    // LastFailure as it was.
    if (model->Count() == 0) model->LastFailure = NoEntriesYet(*model);
    return false;
  }
  TCommandStart start(source);
  TListUpdates updates(*model, start.Run());
  switch (command) {
    case TListCommand::CompleteUpdate:
      return updates.CompleteUpdate();
    case TListCommand::UpdateListAndFiles:
      return updates.UpdateListAndFilesCommand();
    case TListCommand::CompleteRebuild: {
      const bool built = updates.CompleteBuild();
      if (updates.LeftNamesWithoutPrices())
        TellHowToReadPrices(*model, start.Run(), "Complete Build", ReadPricesCommands(*model));
      return built;
    }
  }
  return false;
}

// Empty text also stands for a list that is not open, so it does not prove success.
std::string TDownSwitch::CommandFailure(int source) {
  const TEnterMasterModel* model = OpenList(source);
  return model ? model->LastFailure : std::string();
}

std::string TDownSwitch::CommandSummary(int source) {
  const TEnterMasterModel* model = OpenList(source);
  return model && model->LastRun.HasNews() ? model->LastRun.OneLine() : std::string();
}

int TDownSwitch::DaysSkipped(int source) {
  const TEnterMasterModel* model = OpenList(source);
  return model ? static_cast<int>(model->LastRun.DaysSkipped().size()) : 0;
}

// Does nothing while the list is closed, so it has to follow the opening; the mark goes when the
// list is forgotten.
void TDownSwitch::SetUnattended(int source, bool on) {
  if (TEnterMasterModel* model = OpenList(source)) model->Unattended = on;
}

void TDownSwitch::CloseDownloadList(int source) {
  TEnterMasterModel* model = OpenList(source);
  if (!model) return;
  // A list window calls the model's Close as it closes, so Close can run twice here and must bear
  // that. Forget comes last because the window still uses the model until it is gone.
  model->Close();
  const TWindowRef window = lists_[source].window;
  if (window != 0 && GenSwitch().MainForm) GenSwitch().MainForm->CloseWindow(window);
  Forget(source);
}

// Closes the files only; the models and windows stay open.
void TDownSwitch::CloseListFiles() {
  for (int source = 1; source <= TMasterFiles::kCapacity; ++source)
    if (TEnterMasterModel* model = OpenList(source)) model->List().Close();
}

bool TDownSwitch::UpdateFromFile(int source, const std::string& path) {
  TEnterMasterModel* model = OpenList(source);
  if (!model) return false;
  TCommandStart start(source);
  const bool updated = TListUpdates(*model, start.Run()).UpdateFromFile(path);
  // A cancelled update ends without a failure, yet not at its end.
  return updated && !start.Run().Cancel.Requested();
}

// Needs no open list: it selects the source in the program's own download list, which stays on
// that source afterwards.
TLoadDays TDownSwitch::LoadDays(int source, int daysRequested) {
  TLoadDays days;
  if (!IsSource(source) || !Lists) return days;
  TDownloadList& selected = selected_.Select(source);
  const TMasterFile& record = MasterFiles.Sources[source];
  // A SaveFreq of 7 steps a week at a time; any other value steps by single days.
  const int step = record.SaveFreq == kWeekly ? kWeekly : 1;
  days.ListDate = selected.GetListDate();
  days.AvailableTo = Lists->Days.GetDayText(record, step);
  days.Count = static_cast<int>(
      Lists->Days.ListDaysAfter(record, daysRequested, days.ListDate, step).size());
  // A fixed-name file says nothing of its day: such sources count days.
  days.DateMode = record.PriceFile.FileName.empty();
  return days;
}

void TDownSwitch::RefreshListWindows() {
  // OpenList also returns lists open without a window, which have nothing to lay out; hence the
  // second test.
  for (int source = 1; source <= MasterFiles.Count; ++source)
    if (TEnterMasterModel* model = OpenList(source); model && WindowOpen(source))
      model->Refresh(ReloadAll);
}

}  // namespace tw
