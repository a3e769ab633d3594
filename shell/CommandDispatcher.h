#pragma once
// Runs the rows of the command table: each row calls its interface with
// its constant argument; the handlers with logic of their own (the file
// commands that refresh the window after them, the open-and-edit buttons,
// the drop-down popups, the name popup, the chart file buttons) are here
// too, over the same interfaces. An interface that is not bound, or that
// does not offer the call, leaves the row unavailable and running it does
// nothing.
#include "base/Placement.h"
#include "base/Wiring.h"
#include "shell/CommandRow.h"

namespace tw {

// The interfaces the commands call; empty where none is bound.
struct TCommandTargets {
  TPort<TGenCommands> Gen;
  TPort<TPortCommands> Port;
  TPort<TCompCommands> Comp;
  TPort<TBankCommands> Bank;
  TPort<TDownCommands> Down;
  // The active entry window, which carries the Edit menu; it changes with
  // the active window, so no registry holds it.
  TEntryWindowCommands* EntryWindow = nullptr;

  void RegisterPoints(TWiring& wiring) {
    wiring.Add("Commands.Gen", Gen);
    wiring.Add("Commands.Port", Port);
    wiring.Add("Commands.Comp", Comp);
    wiring.Add("Commands.Bank", Bank);
    wiring.Add("Commands.Down", Down);
  }
};

class TCommandDispatcher {
 public:
  TCommandTargets Targets;

  // Whether the row's call can be made: its service is part of the program
  // and the interfaces it calls are bound and offer it. Submenus are always
  // available. Whether the program's state allows it is the row's rule.
  bool Available(TCommandId id) const;
  // Runs the row when it is available. A drop-down popup opens below the
  // button's rectangle (screen coordinates).
  void Execute(TCommandId id, const TRect& button = {});
  // Runs a row's call when the interfaces it calls are bound and offer it,
  // also for a row whose service is not part of the program yet or a row
  // made on the spot.
  void Run(const TCommandRow& row, const TRect& button = {});
  // Whether the interfaces a row calls are bound and offer its call.
  bool Offers(const TCommandRow& row) const;

  // The report popup's codes: 101..105 the Portfolio reports, 201 the
  // Company Prices report, 301 the Bank transactions report; a kind's file
  // is offered for opening first when none is loaded, and nothing runs
  // when the user cancels. Codes with no report in this edition do nothing.
  void DispatchReport(int code, TClickSender sender);
  // The chart popup's codes: 1..300 a fixed screen, 301..400 custom screen
  // code - 300; other codes do nothing.
  void DispatchChart(int code);

  // The ticks of the chart navigation's Pause and AutoPlot buttons, as the
  // Companies controller announces them.
  bool PauseTicked() const { return pause_; }
  void SetPauseTicked(bool on) { pause_ = on; }
  void SetAutoPlotTicked(bool on) { autoPlot_ = on; }

 private:
  bool OffersMain(TMainCall call) const;
  bool OffersGen(TGenCall call) const;
  bool OffersPort(TPortCall call) const;
  bool OffersComp(TCompCall call) const;
  bool OffersBank(TBankCall call) const;

  void Forward(TGenCall call, const TCommandRow& row);
  void Forward(TPortCall call, const TCommandRow& row);
  void Forward(TCompCall call, const TCommandRow& row);
  void Forward(TBankCall call, const TCommandRow& row);
  void Forward(TDownCall call, const TCommandRow& row);
  void Handle(TMainCall call, const TCommandRow& row, const TRect& button);

  void RenameFileOfKind(int kind);
  void DeleteFileOfKind(int kind);
  void EditDescriptionOfKind(int kind);
  void OpenAndEdit(TMainCall call);
  void ShowPopup(TAskPopupKind popup, int anchor, const TRect& button);
  void PopupChosen(TAskPopupKind popup, int code);
  void SpecifyReport();
  void OpenNameCompanies();
  void ChartFileStep(TCompCall step);
  void ClickPause();

  bool pause_ = false;
  bool autoPlot_ = false;
};

}  // namespace tw
