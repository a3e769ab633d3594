#include "download/ListCalls.h"

#include "download/ListLoading.h"
#include "download/ListUpdates.h"

namespace tw {

namespace {

using C = TListCall;

// The captions and help context of a call whose texts never change.
TListCallState Texts(const char* menu, const char* popup, const char* button, int help = 0) {
  TListCallState state;
  state.MenuCaption = menu;
  state.PopupCaption = popup;
  state.ButtonCaption = button;
  state.HelpContext = help;
  return state;
}

TListCallState Same(const char* caption, const char* button = "", int help = 0) {
  return Texts(caption, caption, button, help);
}

// The entry commands and the order of the list.
TListCallState EntryCall(C call, const TListFacts& facts) {
  const TListCommandStates& s = facts.States;
  TListCallState state;
  switch (call) {
    case C::Add:
      state = Same("&Add...", "Add", 3421);
      state.Enabled = s.Add;
      state.Hint = "Add new names to this download list from " + facts.SourceName;
      break;
    case C::AddToList:
      state = Texts("", "", "Add to list", 3421);
      state.Enabled = s.Add;
      state.Hint = "Add new names to this download list from " + facts.SourceName;
      break;
    case C::Edit:
      state = Same("&Edit...", "Edit", 3422);
      state.Enabled = s.Edit;
      state.Hint = "Edit existing entry";
      break;
    case C::Delete:
      state = Same(s.DeleteItem.c_str(), "Delete", 3423);
      state.Enabled = s.Edit;
      state.Hint = "Delete existing entry";
      break;
    case C::ConfirmDelete:
      state = Same("Con&firm before deleting");
      state.Enabled = true;
      state.Ticked = s.ConfirmDelete;
      break;
    case C::Prices:
      state = Same("Pr&ices", "Prices");
      state.Enabled = s.Prices;
      state.Ticked = s.PricesChecked;
      break;
    case C::HeaderSort:
      state = Texts("", "", "Sort");
      state.Enabled = s.Sort;
      state.Ticked = facts.HeaderSort;
      state.Hint = "Sort entries [click here, then column heading]";
      break;
    case C::SortByCode:
      state = Texts("&Code", "Sort by &code", "");
      state.Enabled = true;
      state.Ticked = s.SortChecked == 'F';
      break;
    case C::SortByName:
      state = Texts("&Name", "Sort by &name", "");
      state.Enabled = true;
      state.Ticked = s.SortChecked == 'A';
      break;
    case C::SortManually:
      state = Texts("Manually", "Sort &manually", "");
      state.Enabled = true;
      state.Ticked = s.SortChecked == 'M';
      break;
    case C::Raise:
      state = Same("&Raise entry", "Up");
      state.Enabled = s.Up;
      state.Hint = "Move highlighted entry up one";
      break;
    case C::Lower:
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
TListCallState ListCommand(C call, const TListFacts& facts) {
  const TListCommandStates& s = facts.States;
  TListCallState state;
  switch (call) {
    case C::LoadPrices:
      state = Texts("L&oad prices...", "&Load prices...", s.LoadPrices ? "Load prices" : "", 3425);
      state.Shown = state.Enabled = s.LoadPrices;
      if (s.DownloadLogShown)
        state.Hint = "Download data file of day's closing prices from " + facts.SourceName;
      break;
    case C::UpdateList:
      state = Texts("Upda&te list...", "Update &download list...", "Update list", 3425);
      state.Enabled = s.ListCommands;
      state.Hint =
          "Update download list from already downloaded " + facts.SourceName + " data file";
      break;
    case C::UpdateFiles:
      state = Same("U&pdate files...", "Update files", 3426);
      state.Enabled = s.ListCommands;
      break;
    case C::UpdateListAndFiles:
      state = Same("&Update list and files...", "Update list/files", 3427);
      state.Shown = s.UpdateListAndFilesShown;
      state.Enabled = s.ListCommands;
      break;
    case C::CompleteUpdate:
      state = Same("&Complete update...", "Complete update");
      state.Shown = state.ButtonShown = s.CompleteUpdateShown;
      state.Enabled = s.CompleteUpdateShown && s.ListCommands;
      break;
    case C::LoadNames:
      state = Texts("&Load names", "Load names", s.LoadNames ? "Load names" : "");
      state.Shown = state.Enabled = s.LoadNames;
      break;
    case C::PurgeList:
      state = Same("&Purge list...", "Purge list");
      state.Enabled = s.ListCommands;
      state.Hint = "Delete old names no longer in " + facts.SourceName + " from download list";
      break;
    case C::BuildFiles:
      state = Same("&Build files", "Build files");
      state.Enabled = s.ListCommands;
      break;
    case C::CreateList:
      state = Same(s.CreateItem.c_str(), s.CreateButton.c_str());
      state.Enabled = true;
      break;
    case C::CompleteBuild:
      state = Same(s.BuildItem.c_str(), s.BuildButton.c_str());
      state.Shown = state.ButtonShown = state.Enabled = s.CompleteBuildShown;
      break;
    case C::MergeFiles:
      state = Same("&Merge files...");
      state.Enabled = true;
      break;
    default:
      break;
  }
  return state;
}

// The calls that reach beyond the list, and its log.
TListCallState OtherCall(C call, const TListFacts& facts) {
  const TListCommandStates& s = facts.States;
  TListCallState state;
  switch (call) {
    case C::AddCodes:
      state = Same("Add c&ode names to files...");
      state.Enabled = facts.Outside.AddCodes;
      break;
    case C::EditNames:
      state = Same("E&dit names to match download list...");
      state.Enabled = facts.Outside.AddCodes;
      break;
    case C::ViewLog:
      state = Texts("&View download log", "&View download log file", "Log");
      state.Shown = state.Enabled = s.DownloadLogShown;
      break;
    case C::EmailLog:
      // Nothing sends it in this edition: shown beside the log, never enabled.
      state = Texts("&Email download log", "&Email download log file ", "");
      state.Shown = s.DownloadLogShown;
      break;
    case C::Chart:
      state = Texts("", "", "Chart");
      state.Enabled = facts.Outside.Chart && s.Edit;
      state.Hint = "Plot chart for highlighted security";
      break;
    default:
      break;
  }
  return state;
}

}  // namespace

const std::vector<TListCall>& ToolBarCalls() {
  static const std::vector<TListCall> calls = {C::Add,        C::Edit,  C::Delete, C::Prices,
                                               C::HeaderSort, C::Raise, C::Lower};
  return calls;
}

const std::vector<TListCall>& UpdatePanelCalls() {
  static const std::vector<TListCall> calls = {C::LoadPrices, C::UpdateList, C::UpdateFiles,
                                               C::UpdateListAndFiles, C::CompleteUpdate};
  return calls;
}

const std::vector<TListCall>& MaintenancePanelCalls() {
  static const std::vector<TListCall> calls = {C::LoadNames,  C::AddToList,  C::PurgeList,
                                               C::BuildFiles, C::CreateList, C::CompleteBuild};
  return calls;
}

bool ListCallTickable(TListCall call) {
  switch (call) {
    case C::ConfirmDelete:
    case C::Prices:
    case C::HeaderSort:
    case C::SortByCode:
    case C::SortByName:
    case C::SortManually:
      return true;
    default:
      return false;
  }
}

TListFacts ListFacts(TEnterMasterModel& list, const TListOutside& outside) {
  TListFacts facts;
  facts.States = list.CommandStates();
  facts.HeaderSort = list.HeaderSortMode();
  facts.SourceName = list.SourceRecord().Name;
  facts.Outside = outside;
  return facts;
}

TListCallState ListCallState(TListCall call, const TListFacts& facts) {
  if (call <= C::Lower) return EntryCall(call, facts);
  if (call <= C::MergeFiles) return ListCommand(call, facts);
  return OtherCall(call, facts);
}

void RunListCall(TEnterMasterModel& list, TListCall call) {
  switch (call) {
    case C::Add:
    case C::AddToList:
      return list.Add();
    case C::Edit:
      return list.Edit();
    case C::Delete:
      return list.Delete();
    case C::ConfirmDelete:
      return list.ToggleConfirmDelete();
    case C::Prices:
      return list.TogglePriceEditing();
    case C::HeaderSort:
      return list.ToggleHeaderSort();
    case C::SortByCode:
      return list.SortBy('F');
    case C::SortByName:
      return list.SortBy('A');
    case C::SortManually:
      return list.SortBy('M');
    case C::Raise:
      return list.Raise();
    case C::Lower:
      return list.Lower();
    case C::LoadPrices:
      TListLoading(list).LoadPrices();
      return;
    case C::UpdateList:
      return TListLoading(list).UpdateList();
    case C::LoadNames:
      TListLoading(list).LoadNames();
      return;
    case C::PurgeList:
      return TListLoading(list).PurgeList();
    case C::ViewLog:
      return TListLoading(list).ViewDownloadLog();
    case C::UpdateFiles:
      return TListUpdates(list).UpdateFiles();
    case C::UpdateListAndFiles:
      TListUpdates(list).UpdateListAndFilesCommand();
      return;
    case C::CompleteUpdate:
      TListUpdates(list).CompleteUpdate();
      return;
    case C::BuildFiles:
      TListUpdates(list).BuildFiles();
      return;
    case C::CreateList:
      return TListUpdates(list).CreateOrRefresh();
    case C::CompleteBuild:
      TListUpdates(list).CompleteBuild();
      return;
    case C::MergeFiles:
      return TListUpdates(list).MergeFiles();
    case C::AddCodes:
    case C::EditNames:
    case C::EmailLog:
    case C::Chart:
      return;
  }
}

}  // namespace tw
