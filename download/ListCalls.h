#pragma once
// The download-list window's commands as its menus, popup and buttons show
// them: each call's captions (the "&Edit" menu's, the popup's and the
// button's), its hint, its help context, and whether it shows, can run or
// is ticked, all read from the list's command states. The window builds
// its items from this table and runs a call through RunListCall, so every
// rule it shows is tested here without Qt.
#include <string>
#include <vector>

#include "download/EnterMasterModel.h"
#include "download/ReadPricesAdvice.h"

namespace tw {

enum class TListCall {
  Add,
  AddToList,  // the Maintenance panel's twin of Add
  Edit,
  Delete,
  ConfirmDelete,
  Prices,
  HeaderSort,  // the "Sort" button: the titles' sort buttons
  SortByCode,
  SortByName,
  SortManually,
  Raise,
  Lower,
  LoadPrices,
  UpdateList,
  UpdateFiles,
  UpdateListAndFiles,
  CompleteUpdate,
  LoadNames,
  PurgeList,
  BuildFiles,
  CreateList,
  CompleteBuild,
  MergeFiles,
  AddCodes,
  EditNames,
  ViewLog,
  EmailLog,
  Chart,
};

// What a call reaches outside the list: bound or not.
struct TListOutside {
  bool Chart = false;     // a chart can be plotted for the current entry
  bool AddCodes = false;  // the add-codes dialog is there
};

// What the states of the calls are read from.
struct TListFacts {
  TListCommandStates States;
  bool HeaderSort = false;  // the titles' sort buttons show
  std::string SourceName;
  TListOutside Outside;
};

TListFacts ListFacts(TEnterMasterModel& list, const TListOutside& outside);

struct TListCallState {
  bool Shown = true;  // the menu and popup items
  bool Enabled = false;
  bool Ticked = false;
  std::string MenuCaption;   // empty: no menu item
  std::string PopupCaption;  // empty: no popup item
  std::string ButtonCaption;
  bool ButtonShown = true;
  std::string Hint;
  int HelpContext = 0;
};

// The calls the window has a button for, per panel, in their order. The
// function panel's switch buttons, captioned with the panels' names, show
// one panel or the other.
inline constexpr char kUpdatePanel[] = "Update";
inline constexpr char kMaintenancePanel[] = "Maintenance";
const std::vector<TListCall>& ToolBarCalls();
const std::vector<TListCall>& UpdatePanelCalls();
const std::vector<TListCall>& MaintenancePanelCalls();

bool ListCallTickable(TListCall call);
TListCallState ListCallState(TListCall call, const TListFacts& facts);

// Where a message sends the user for a call: its button in the list's
// window as it shows with the facts, with the panel that holds it,
// "\"Complete update\" button (Update panel)". Without facts, for the calls
// whose button caption never changes.
std::string ListCallButtonPath(TListCall call, const TListFacts& facts = {});

// The commands that read prices into list, as its window shows them.
TReadPricesCommands ReadPricesCommands(TEnterMasterModel& list);

// Runs a call of the list itself, in the run context of the command; the
// ones that reach outside it (the chart, the add-codes dialog, the e-mail
// of the log) do nothing here.
void RunListCall(TEnterMasterModel& list, TListCall call, TRunContext& run);

}  // namespace tw
