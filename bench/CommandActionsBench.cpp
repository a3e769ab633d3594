// The main window's actions after a notification: every action's enabled
// and ticked state read again, with every menu, bar and popup of the
// window built from the command table, should cost well under a
// millisecond.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "shell/CommandDispatcher.h"
#include "shell/MainMenus.h"
#include "shell/ui/CommandActions.h"

namespace tw {
namespace {

QApplication& Application() {
  static int argc = 1;
  static char name[] = "bench_CommandActionsBench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(argc, argv);
  return application;
}

// Argument 1: every other action changes state at each refresh, the worst
// case; 0: nothing changes, as after most notifications.
void BM_RefreshAllActions(benchmark::State& state) {
  Application();
  QMainWindow window;
  TCommandDispatcher dispatcher;
  bool flip = false;
  TCommandActions actions(
      &window, MainWindowCommands(), [](TCommandId, const TRect&) {},
      [&](TCommandId id) { return dispatcher.Available(id) || (static_cast<int>(id) % 2 == flip); },
      [&](TCommandId id) { return (static_cast<int>(id) % 2 == 0) == flip; });
  actions.AddTo(window.menuBar(), MainMenuBar());
  actions.AddTo(window.addToolBar("General"), GeneralToolbar());
  actions.AddTo(window.addToolBar("Left"), ToolbarLeft());
  for (const TSpeedBarPage& page : ButtonBarPages())
    actions.AddTo(window.addToolBar(QString::fromLatin1(page.Caption.data(), page.Caption.size())),
                  page.Items);
  QMenu popups;
  for (const auto* list : {&MainPopupMenu(), &ToolbarPopupMenu(), &FileBarPopupMenu(),
                           &ActiveNameMenu(), &NamePopupMenu(), &ChartNavBar()})
    actions.AddTo(&popups, *list);
  window.show();
  const bool changing = state.range(0) != 0;
  for (auto _ : state) {
    if (changing) flip = !flip;
    actions.Refresh();
  }
}
BENCHMARK(BM_RefreshAllActions)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
