#pragma once
// The welcome wizard as the program runs it: the wizard itself only turns
// pages and hands back an action code; this shows it, keeps its page and
// the "Show Welcome" option, and carries out the chosen action through the
// main window's commands.
#include <functional>
#include <vector>

namespace tw {

class TGenSwitch;
class TCommandDispatcher;
struct TCommandRow;

// The wizard's pages; Tips and Watch are never shown.
enum TWelcomePage : int {
  wpWelcome = 0,
  wpPortfolio = 1,
  wpBank = 2,
  wpCompany = 3,
  wpTips = 4,
  wpCharts = 5,
  wpSource = 6,
  wpWatch = 7,
};

// The help context of a page.
int WelcomePageHelp(int page);

// How the user left the wizard.
struct TWelcomeChoice {
  int Code = 0;  // 0: closed without choosing
  bool DoNotShowAgain = false;
  int Page = wpWelcome;  // the page showing at the close
};

// The action codes whose buttons the wizard shows in this edition.
const std::vector<int>& WelcomeActionCodes();
// The command a code runs; nullptr for a code that has none.
const TCommandRow* WelcomeActionRow(int code);

class TWelcomeService {
 public:
  TWelcomeService(TGenSwitch& gen, TCommandDispatcher& commands) : gen_(gen), commands_(commands) {}

  // Shows the wizard modally at a page, with a button enabled where
  // available(code) says so.
  std::function<TWelcomeChoice(int page, const std::function<bool(int)>& available)> ShowWizard;

  // The page the wizard opens at: the one showing when it last closed.
  int LastPage = wpWelcome;

  // Whether the command of a code is bound and offered.
  bool ActionAvailable(int code) const;
  // Shows the wizard (unless it is showing) and runs the chosen action; a
  // Portfolio, Companies or Bank action first makes sure a file of its kind
  // is loaded, offering the Open dialog, and runs nothing without one.
  void ShowWelcomeWizard();
  void RunAction(int code);

 private:
  TWelcomeChoice Show();

  TGenSwitch& gen_;
  TCommandDispatcher& commands_;
};

}  // namespace tw
