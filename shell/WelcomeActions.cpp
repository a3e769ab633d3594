/*
 * Maps the wizard's action codes to command rows and runs the chosen one through the dispatcher.
 * ShowWelcomeWizard guards against a second showing, Show passes the wizard its page and the
 * availability test and stores what the user left, and RunAction loads a file first where the code
 * calls for one. The one static table serves the list of codes, the availability test and the run,
 * so a code added there reaches all three.
 */
#include "shell/WelcomeActions.h"

#include <map>

#include "base/FileKinds.h"
#include "services/GenSwitch.h"
#include "settings/OptOperation.h"
#include "settings/SetupFile.h"
#include "shell/CommandDispatcher.h"
#include "shell/CommandTable.h"

namespace tw {

namespace {

using G = TGenCall;
using P = TPortCall;
using C = TCompCall;
using B = TBankCall;
using D = TDownCall;

TCommandRow Row(TCall call, int arg = 0) {
  TCommandRow row;
  row.Call = call;
  row.Arg = arg;
  row.Sender = TClickSender::None;
  return row;
}

const std::map<int, TCommandRow>& Actions() {
  // Codes from 100 to 599 carry the file kind in their hundreds, which RunAction relies on: 112
  // needs a file of kind 1. New codes must keep to this.
  static const std::map<int, TCommandRow> actions = {
      {1, Row(G::OpenManual, kManualGettingStarted)},
      {2, Row(G::OpenManual, kManualUser)},
      {11, Row(G::NewFile, fkPortfolio)},
      {12, Row(G::OpenFileDialog, fkPortfolio)},
      {21, Row(G::NewFile, fkCompanies)},
      {22, Row(G::OpenFileDialog, fkCompanies)},
      {31, Row(G::NewFile, fkBank)},
      {32, Row(G::OpenFileDialog, fkBank)},
      {111, Row(P::OpenPortfolioUpdate)},
      {112, Row(P::OpenTransactions)},
      {113, Row(P::OpenDividends)},
      {121, Row(P::OpenCurrentSummary)},
      {122, Row(P::OpenHistoricSummary)},
      {123, Row(P::OpenTransactionsReport)},
      {124, Row(P::OpenDividendsReport)},
      {211, Row(C::OpenCompPricesWindow)},
      {212, Row(C::OpenCompNamesWindow)},
      {221, Row(C::OpenCompPricesReport)},
      {311, Row(B::OpenTransactions)},
      {321, Row(B::OpenTransactionsReport)},
      {601, Row(D::RunServiceWizard, 1)},
      {801, Row(P::StartPracticePortfolio)},
      {1201, Row(C::PlotAFixedScreen, 1)},
      {1205, Row(C::PlotAFixedScreen, 5)},
  };
  return actions;
}

}  // namespace

int WelcomePageHelp(int page) {
  static constexpr int kHelp[] = {8100, 8111, 8113, 8112, 8114, 8121, 8122, 8123};
  // A page outside 0 to 7 gets help context 0.
  return page >= 0 && page < 8 ? kHelp[page] : 0;
}

const std::vector<int>& WelcomeActionCodes() {
  static const std::vector<int> codes = [] {
    std::vector<int> all;
    for (const auto& [code, row] : Actions()) all.push_back(code);
    return all;
  }();
  return codes;
}

const TCommandRow* WelcomeActionRow(int code) {
  const auto found = Actions().find(code);
  // The pointer leads into the static table, so it stays valid and callers do not own it.
  return found == Actions().end() ? nullptr : &found->second;
}

bool TWelcomeService::ActionAvailable(int code) const {
  const TCommandRow* row = WelcomeActionRow(code);
  return row && commands_.Offers(*row);
}

void TWelcomeService::ShowWelcomeWizard() {
  if (gen_.WelcomeShowing || !ShowWizard) return;
  gen_.WelcomeShowing = true;
  TWelcomeChoice choice;
  try {
    choice = Show();
  } catch (...) {
    // Without this reset a throwing wizard would leave the flag set, and later calls would return
    // at the guard above.
    gen_.WelcomeShowing = false;
    throw;
  }
  // The flag is cleared before the action runs, so the command no longer finds the wizard marked
  // as showing.
  gen_.WelcomeShowing = false;
  gen_.WelcomeChoseAction = choice.Code > 0;
  RunAction(choice.Code);
}

// Showing turns the option on; the close leaves it as the box says, and a
// change from what was stored before is saved with the Operation settings.
TWelcomeChoice TWelcomeService::Show() {
  const bool before = MiscOper.ShowWelcome;
  MiscOper.ShowWelcome = true;
  const TWelcomeChoice choice =
      ShowWizard(LastPage, [this](int code) { return ActionAvailable(code); });
  MiscOper.ShowWelcome = !choice.DoNotShowAgain;
  if (MiscOper.ShowWelcome != before) SetupFile().OperChanged = true;
  // Tips and Watch are not remembered, so LastPage keeps its earlier value.
  if (choice.Page != wpTips && choice.Page != wpWatch) LastPage = choice.Page;
  return choice;
}

void TWelcomeService::RunAction(int code) {
  const TCommandRow* row = WelcomeActionRow(code);
  if (!row) return;
  // Integer division: 311 gives 3 and loads a file first, while 12 gives 0 and 601 gives 6, and
  // both run directly.
  const int kind = code / 100;
  if (kind >= 1 && kind <= 5) {
    TGenCommands* gen = commands_.Targets.Gen;
    if (!gen || !gen->Offers(TGenCall::EnsureFileLoaded) || !gen->EnsureFileLoaded(kind)) return;
  }
  commands_.Run(*row);
}

}  // namespace tw
