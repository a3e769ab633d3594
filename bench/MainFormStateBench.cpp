// What the main window does on the notifications that come most often: a
// grid's cursor move shown in the status bar (presenter and the panel's
// repaint; well under a millisecond), and the recent-file menus rebuilt
// from three full lists (under 5 ms).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMainWindow>
#include <QWindow>
#include <map>

#include "BenchWidgets.h"
#include "core/FileKinds.h"
#include "shell/StatusBarPresenter.h"
#include "shell/ui/LastFilesPopupMenu.h"
#include "shell/ui/StatusPanels.h"

namespace tw {
namespace {

void BM_ShowGridPosition(benchmark::State& state) {
  QMainWindow window;
  auto* panels = new TStatusPanels;
  window.setCentralWidget(panels);
  window.resize(1024, 30);
  window.show();
  // Until the window is exposed a repaint draws nothing.
  while (!window.windowHandle()->isExposed()) QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  TStatusBarPresenter status(*panels);
  status.LayoutStatusBar();
  status.ResizeStatusBar();
  int row = 0;
  for (auto _ : state) status.ShowRowPosition(++row % 5000, 5000, 9999);
}
BENCHMARK(BM_ShowGridPosition)->Unit(benchmark::kMicrosecond);

class FullLists : public TRecentFilesOwner {
 public:
  FullLists() {
    for (int kind : {fkPortfolio, fkBank, fkCompanies})
      for (int i = 0; i < kRecentFiles; ++i)
        lists_[kind][i] = {(i % 2 ? "/media/usb/Archive/" : NormalFolder(kind) + "/") + "File" +
                               std::to_string(i) + "." + std::string(FileExtension(kind)),
                           i == 0};
  }
  TRecentList& RecentList(int kind) override { return lists_[kind]; }
  std::string NormalFolder(int kind) const override {
    return "/home/ann/Tradewarden/" + std::string(FolderKindName(kind));
  }
  void OpenRecentFile(int, const std::string&) override {}
  void RecentListsEdited() override {}

 private:
  std::map<int, TRecentList> lists_;
};

void BM_RebuildRecentMenus(benchmark::State& state) {
  FullLists lists;
  TLastFilesPopupMenu menus(lists);
  for (auto _ : state) {
    menus.Rebuild();
    // The entries replaced go at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
BENCHMARK(BM_RebuildRecentMenus)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
