/*
 * Describes the commands of a download list and carries them out. ListFacts takes a snapshot of
 * the model, ListCallState turns one call and that snapshot into captions, hint, tick and flags,
 * and RunListCall performs the call on the model or through a TListLoading or TListUpdates made
 * for that one run. The describing functions read only the snapshot, so fresh facts are needed
 * once the list has changed. The panel lists also serve ListCallButtonPath, which words where a
 * button is found for messages to the user.
 */
#include "download/ListCalls.h"

#include <algorithm>

#include "download/ListLoading.h"
#include "download/ListUpdates.h"

namespace tw {

namespace {

using LC = TListCall;

// The captions and help context of a call whose texts never change.
TListCallState Texts(const char* menu, const char* popup, const char* button, int help = 0) {
  // Only texts and help context are filled in; the flags and the hint keep the defaults of
  // TListCallState until the caller sets them.
  TListCallState state;
  state.MenuCaption = menu;
  state.PopupCaption = popup;
  state.ButtonCaption = button;
  state.HelpContext = help;
  return state;
}

// For calls whose menu and pop-up read alike. Without a second argument the button caption stays
// empty.
TListCallState Same(const char* caption, const char* button = "", int help = 0) {
  return Texts(caption, caption, button, help);
}

// The entry commands and the order of the list.
TListCallState EntryCall(LC call, const TListFacts& facts) {
  const TListCommandStates& s = facts.States;
  TListCallState state;
  switch (call) {
    case LC::Add:
      state = Same("&Add...", "Add", 3421);
      state.Enabled = s.Add;
      state.Hint = "Add new names to this download list from " + facts.SourceName;
      break;
    case LC::AddToList:
      // Shares its flag, hint and help context with Add, and RunListCall runs both alike; with
      // empty menu and pop-up captions it has only a button text.
      state = Texts("", "", "Add to list", 3421);
      state.Enabled = s.Add;
      state.Hint = "Add new names to this download list from " + facts.SourceName;
      break;
    case LC::Edit:
      state = Same("&Edit...", "Edit", 3422);
      state.Enabled = s.Edit;
      state.Hint = "Edit existing entry";
      break;
    case LC::Delete:
      // The menu text comes from the model's states and can change, while the button's is fixed.
      // The entry can be deleted exactly when it can be edited, as both read s.Edit.
      state = Same(s.DeleteItem.c_str(), "Delete", 3423);
      state.Enabled = s.Edit;
      state.Hint = "Delete existing entry";
      break;
    case LC::ConfirmDelete:
      state = Same("Con&firm before deleting");
      state.Enabled = true;
      state.Ticked = s.ConfirmDelete;
      break;
    case LC::Prices:
      state = Same("Pr&ices", "Prices");
      state.Enabled = s.Prices;
      state.Ticked = s.PricesChecked;
      break;
    case LC::HeaderSort:
      state = Texts("", "", "Sort");
      state.Enabled = s.Sort;
      // This tick comes from the facts' own HeaderSort field, which ListFacts fills from
      // HeaderSortMode, and not from the command states like the other ticks.
      state.Ticked = facts.HeaderSort;
      state.Hint = "Sort entries [click here, then column heading]";
      break;
    case LC::SortByCode:
      state = Texts("&Code", "Sort by &code", "");
      state.Enabled = true;
      // The letters F, A and M here and in the next two cases are those RunListCall passes to
      // SortBy, so a change must be made in both places or the tick leaves the order in use.
      state.Ticked = s.SortChecked == 'F';
      break;
    case LC::SortByName:
      state = Texts("&Name", "Sort by &name", "");
      state.Enabled = true;
      state.Ticked = s.SortChecked == 'A';
      break;
    case LC::SortManually:
      state = Texts("Manually", "Sort &manually", "");
      state.Enabled = true;
      state.Ticked = s.SortChecked == 'M';
      break;
    case LC::Raise:
      state = Same("&Raise entry", "Up");
      state.Enabled = s.Up;
      state.Hint = "Move highlighted entry up one";
      break;
    case LC::Lower:
      state = Same("&Lower entry", "Down");
      state.Enabled = s.Down;
      state.Hint = "Move highlighted entry down one";
      break;
    default:
      break;
  }
  return state;
}

// The commands that bring prices and names into the list and carry them
// into the data files.
TListCallState ListCommand(LC call, const TListFacts& facts) {
  const TListCommandStates& s = facts.States;
  TListCallState state;
  switch (call) {
    case LC::LoadPrices:
      // When prices cannot be loaded, the button caption is emptied as well as the entry hidden
      // and disabled.
      state = Texts("L&oad prices...", "&Load prices...", s.LoadPrices ? "Load prices" : "", 3425);
      state.Shown = state.Enabled = s.LoadPrices;
      // The hint is given only while the download log is shown; otherwise it keeps its default.
      if (s.DownloadLogShown)
        state.Hint = "Download data file of day's closing prices from " + facts.SourceName;
      break;
    case LC::UpdateList:
      state = Texts("Upda&te list...", "Update &download list...", "Update list", 3425);
      state.Enabled = s.ListCommands;
      state.Hint =
          "Update download list from already downloaded " + facts.SourceName + " data file";
      break;
    case LC::UpdateFiles:
      state = Same("U&pdate files...", "Update files", 3426);
      state.Enabled = s.ListCommands;
      break;
    case LC::UpdateListAndFiles:
      state = Same("&Update list and files...", "Update list/files", 3427);
      state.Shown = s.UpdateListAndFilesShown;
      state.Enabled = s.ListCommands;
      break;
    case LC::CompleteUpdate:
      state = Same("&Complete update...", "Complete update");
      state.Shown = state.ButtonShown = s.CompleteUpdateShown;
      // Two conditions are needed: the command can be shown and still be disabled while the list
      // commands are off.
      state.Enabled = s.CompleteUpdateShown && s.ListCommands;
      break;
    case LC::LoadNames:
      state = Texts("&Load names", "Load names", s.LoadNames ? "Load names" : "");
      state.Shown = state.Enabled = s.LoadNames;
      break;
    case LC::PurgeList:
      state = Same("&Purge list...", "Purge list");
      state.Enabled = s.ListCommands;
      state.Hint = "Delete old names no longer in " + facts.SourceName + " from download list";
      break;
    case LC::BuildFiles:
      state = Same("&Build files", "Build files");
      state.Enabled = s.ListCommands;
      break;
    case LC::CreateList:
      // Both captions come from the model's states, because the same call either creates the list
      // or refreshes it; Build chooses its heading in the same way.
      state = Same(s.CreateItem.c_str(), s.CreateButton.c_str());
      state.Enabled = true;
      break;
    case LC::CompleteBuild:
      state = Same(s.BuildItem.c_str(), s.BuildButton.c_str());
      // One flag sets all three, so this command is either shown and enabled, button included, or
      // neither.
      state.Shown = state.ButtonShown = state.Enabled = s.CompleteBuildShown;
      break;
    case LC::MergeFiles:
      state = Same("&Merge files...");
      state.Enabled = true;
      break;
    default:
      break;
  }
  return state;
}

// The calls that reach beyond the list, and its log.
TListCallState OtherCall(LC call, const TListFacts& facts) {
  const TListCommandStates& s = facts.States;
  TListCallState state;
  switch (call) {
    case LC::AddCodes:
      state = Same("Add c&ode names to files...");
      state.Enabled = facts.Outside.AddCodes;
      break;
    case LC::EditNames:
      state = Same("E&dit names to match download list...");
      // Editing names has no flag of its own and follows the one for adding code names.
      state.Enabled = facts.Outside.AddCodes;
      break;
    case LC::ViewLog:
      state = Texts("&View download log", "&View download log file", "Log");
      state.Shown = state.Enabled = s.DownloadLogShown;
      break;
    case LC::EmailLog:
      // Nothing sends it in this edition: shown beside the log, never enabled.
      state = Texts("&Email download log", "&Email download log file ", "");
      state.Shown = s.DownloadLogShown;
      break;
    case LC::Chart:
      state = Texts("", "", "Chart");
      // A chart needs both the outside means to draw one and an entry that s.Edit allows to be
      // worked on.
      state.Enabled = facts.Outside.Chart && s.Edit;
      state.Hint = "Plot chart for highlighted security";
      break;
    default:
      break;
  }
  return state;
}

// "Create list/files" (or its refresh) and "Complete build" end, when the
// names have no prices yet, by telling what reads them.
void Build(TEnterMasterModel& list, TListCall call, TRunContext& run) {
  // The heading is settled before the updates run, because they may put names into the list. Taken
  // afterwards, Count() could be above 0 and call a first creation a refresh.
  const std::string heading = call == LC::CompleteBuild ? "Complete Build"
                              : list.Count() > 0        ? "Refresh List / Files"
                                                        : "Create List / Files";
  TListUpdates updates(list, run);
  if (call == LC::CompleteBuild)
    updates.CompleteBuild();
  else
    updates.CreateOrRefresh();
  if (updates.LeftNamesWithoutPrices())
    TellHowToReadPrices(list, run, heading, ReadPricesCommands(list));
}

}  // namespace

const std::vector<TListCall>& ToolBarCalls() {
  // Built on the first call and kept for the life of the program, so callers may hold on to the
  // reference; the two panel lists work the same way.
  static const std::vector<TListCall> calls = {LC::Add,        LC::Edit,  LC::Delete, LC::Prices,
                                               LC::HeaderSort, LC::Raise, LC::Lower};
  return calls;
}

const std::vector<TListCall>& UpdatePanelCalls() {
  static const std::vector<TListCall> calls = {LC::LoadPrices, LC::UpdateList, LC::UpdateFiles,
                                               LC::UpdateListAndFiles, LC::CompleteUpdate};
  return calls;
}

const std::vector<TListCall>& MaintenancePanelCalls() {
  static const std::vector<TListCall> calls = {LC::LoadNames,  LC::AddToList,  LC::PurgeList,
                                               LC::BuildFiles, LC::CreateList, LC::CompleteBuild};
  return calls;
}

// These are the calls for which EntryCall sets Ticked. A new call with a tick has to be added here
// as well.
bool ListCallTickable(TListCall call) {
  switch (call) {
    case LC::ConfirmDelete:
    case LC::Prices:
    case LC::HeaderSort:
    case LC::SortByCode:
    case LC::SortByName:
    case LC::SortManually:
      return true;
    default:
      return false;
  }
}

// The model's states are asked for once and kept, so that several calls can be described from one
// consistent picture without asking again.
TListFacts ListFacts(TEnterMasterModel& list, const TListOutside& outside) {
  TListFacts facts;
  facts.States = list.CommandStates();
  facts.HeaderSort = list.HeaderSortMode();
  facts.SourceName = list.SourceRecord().Name;
  facts.Outside = outside;
  return facts;
}

// This rests on the order of the TListCall enumerators: those up to Lower are entry calls, those
// after it up to MergeFiles are list commands, and the rest go to OtherCall. A new enumerator put
// in the wrong range would reach a function without a case for it and come back with no captions.
TListCallState ListCallState(TListCall call, const TListFacts& facts) {
  if (call <= LC::Lower) return EntryCall(call, facts);
  if (call <= LC::MergeFiles) return ListCommand(call, facts);
  return OtherCall(call, facts);
}

std::string ListCallButtonPath(TListCall call, const TListFacts& facts) {
  const auto in = [call](const std::vector<TListCall>& calls) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  };
  // The caption is worked out from the current facts, so a message quotes what the button says
  // now. UpdateList gives "Update list" in quotes, then the word button and, in brackets, the name
  // of the update panel.
  const std::string button = "\"" + ListCallState(call, facts).ButtonCaption + "\" button";
  if (in(UpdatePanelCalls())) return button + " (" + kUpdatePanel + " panel)";
  if (in(MaintenancePanelCalls())) return button + " (" + kMaintenancePanel + " panel)";
  return button;
}

TReadPricesCommands ReadPricesCommands(TEnterMasterModel& list) {
  // Empty outside facts are enough, since none of the three calls described below reads them.
  const TListFacts facts = ListFacts(list, {});
  // The values fill TReadPricesCommands by position, so their order must follow that of its
  // fields.
  return {ListCallButtonPath(LC::CompleteUpdate, facts), ListCallButtonPath(LC::LoadPrices, facts),
          ListCallButtonPath(LC::UpdateListAndFiles, facts)};
}

// Runs the call without consulting ListCallState, so asking whether it is enabled is left to the
// caller or to the model.
void RunListCall(TEnterMasterModel& list, TListCall call, TRunContext& run) {
  switch (call) {
    case LC::Add:
    case LC::AddToList:
      return list.Add(run);
    case LC::Edit:
      return list.Edit();
    case LC::Delete:
      return list.Delete(run);
    case LC::ConfirmDelete:
      return list.ToggleConfirmDelete();
    case LC::Prices:
      return list.TogglePriceEditing();
    case LC::HeaderSort:
      return list.ToggleHeaderSort();
    case LC::SortByCode:
      return list.SortBy('F');
    case LC::SortByName:
      return list.SortBy('A');
    case LC::SortManually:
      return list.SortBy('M');
    case LC::Raise:
      return list.Raise();
    case LC::Lower:
      return list.Lower();
    case LC::LoadPrices:
      // The TListLoading lives only to the end of this statement, so nothing kept in it passes
      // from one command to the next; the TListUpdates objects below are used in the same way.
      TListLoading(list, run).LoadPrices();
      return;
    case LC::UpdateList:
      return TListLoading(list, run).UpdateList();
    case LC::LoadNames:
      TListLoading(list, run).LoadNames();
      return;
    case LC::PurgeList:
      return TListLoading(list, run).PurgeList();
    case LC::ViewLog:
      return TListLoading(list, run).ViewDownloadLog();
    case LC::UpdateFiles:
      return TListUpdates(list, run).UpdateFiles();
    case LC::UpdateListAndFiles:
      TListUpdates(list, run).UpdateListAndFilesCommand();
      return;
    case LC::CompleteUpdate:
      TListUpdates(list, run).CompleteUpdate();
      return;
    case LC::BuildFiles:
      TListUpdates(list, run).BuildFiles();
      return;
    case LC::CreateList:
    case LC::CompleteBuild:
      // Both go through Build, which tells them apart by the call and may add the advice on
      // reading prices.
      return Build(list, call, run);
    case LC::MergeFiles:
      return TListUpdates(list, run).MergeFiles();
    // Nothing is run here for these four. Naming them in place of a default lets a compiler warn
    // when a new enumerator has no case.
    case LC::AddCodes:
    case LC::EditNames:
    case LC::EmailLog:
    case LC::Chart:
      return;
  }
}

}  // namespace tw
