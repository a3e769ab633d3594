#pragma once
// One row of the main window's command table: what an item shows and what
// it runs. Texts are cp1252 bytes; "&" marks the access key; shortcuts are
// in the portable key-sequence form ("Ctrl+Alt+H").
#include <string>
#include <string_view>
#include <variant>

#include "shell/BankCommands.h"
#include "shell/CommandId.h"
#include "shell/CompCommands.h"
#include "shell/DownCommands.h"
#include "shell/EntryWindowCommands.h"
#include "shell/GenCommands.h"
#include "shell/PortCommands.h"

namespace tw {

// A row that only holds other items (a menu or submenu).
struct TSubmenu {
  bool operator==(const TSubmenu&) const = default;
};

// The handlers with logic of their own, which call more than one service.
enum class TMainCall {
  RenameFileOfKind,       // rename, then show the kind's file state
  DeleteFileOfKind,       // delete, then show the kind emptied
  EditDescriptionOfKind,  // a changed description marks the file modified
  OpenAndUpdate,          // make sure a file of the kind is loaded, then
  OpenAndTrans,           // open its window
  OpenAndDivi,
  OpenAndBank,
  OpenAndPrices,
  PopupNewFile,  // drop-down popups; the argument is the TPopupAnchor
  PopupOpenFile,
  PopupSaveFile,
  PopupReport,
  PopupChart,
  SpecifyReport,      // whichever controller owns the active report
  OpenNameCompanies,  // the Companies file of the active name
  ChartPrevFile,      // the chart file buttons, paused while they step
  ChartNextFile,
  ChartPause,
};

using TCall = std::variant<TSubmenu, TGenCall, TPortCall, TCompCall, TBankCall, TDownCall,
                           TEntryCall, TMainCall>;

// When a row is enabled, beside its call being available. The main window
// evaluates them from what it is told of the program's state.
enum class TEnableRule {
  Always,
  KindLoaded,  // a file of kind RuleArg is loaded
  // A Companies file is loaded that may be changed: not one of index
  // values, which is only read.
  AdjustablePrices,
  AnyKindLoaded,   // a Portfolio, Companies or Bank file is loaded
  PortfolioTotal,  // the loaded Portfolio keeps its total value in a Companies file
  ChildWindows,    // at least one child window is open
  ActiveName,      // a name is active
  PrintEnabled,    // the active window can be printed
  SpecifyEnabled,  // the active report can be specified
  DownloadSource,  // data source RuleArg is defined
  CurrentSource,   // a data source is selected for downloading
};

struct TCommandRow {
  TCommandId Id{};
  std::string Caption;
  TCall Call;
  // The call's constant argument: file kind, options page, view, check,
  // chart code, data source or service, manual, window place, bar style.
  int Arg = 0;
  TEnableRule Rule = TEnableRule::Always;
  int RuleArg = 0;
  std::string_view Shortcut;
  std::string_view Hint;
  int HelpContext = 0;
  // A tool-bar button, a menu item, or the program itself.
  TClickSender Sender = TClickSender::Menu;
  bool Checkable = false;
  // Its service is not part of the program yet: it stays disabled.
  bool Pending = false;
};

}  // namespace tw
