// The download-list window of a 6,000-entry OCHLV list sorted by code, as
// the program makes it (the controller's "Download list" through the
// window host, a maximised sub-window of the main window at 1920 x 1080)
// on the offscreen platform:
//   OpenWindow       the list opened and its first page painted (< 100 ms);
//   ScrollPage       Page Down in the grid and its repaint (one frame);
//   TypePrice        a price typed in the grid, committed with Return,
//                    stored in the list file and repainted (one frame);
//   UpdateList       "Update list" of the day's 6,000-line file with the
//                    window showing (the progress dialog, the grid and the
//                    status bar refreshed at each step, events let run),
//                    timed in turn with the same run on a model of its own
//                    without a window; at most 1.2 times.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "BenchWidgets.h"
#include "DownloadListShape.h"
#include "base/FileKinds.h"
#include "base/Folders.h"
#include "base/Globals.h"
#include "base/SafeFile.h"
#include "base/ScriptedUiPort.h"
#include "controls/CommandStart.h"
#include "controls/ui/DataGrid.h"
#include "data/DownloadList.h"
#include "data/SelectedList.h"
#include "download/DayFilesSource.h"
#include "download/DownSwitch.h"
#include "download/EnterMasterModel.h"
#include "download/ListLoading.h"
#include "download/ui/DownWindowHost.h"
#include "download/ui/EnterMaster.h"
#include "download/ui/EnterNamesDlg.h"
#include "services/GenSwitch.h"
#include "settings/MasterFiles.h"
#include "settings/SetupFile.h"
#include "shell/OptionsFakes.h"
#include "shell/ui/MainWindow.h"

namespace tw::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 6000;
constexpr int kSource = 1;
constexpr const char* kListDate = "14Mar13";
constexpr const char* kDayFile = "15032013.csv";

// Source 1, an internet source of OCHLV files named by date, its list of
// the entries sorted by code, priced and dated kListDate, and the next
// day's file in its folder.
void SetUpSource() {
  const std::vector<TEntry> entries = MakeEntries(kEntries, 1);
  MasterFiles.Clear();
  MasterFiles.Count = kSource;
  TMasterFile& source = MasterFiles.Sources[kSource];
  source.Name = "Closing prices";
  source.Path = (Folder() / "source1").string();
  source.ListFile = "prices";
  source.Prefix = "prc";
  source.Method = dmInternet;
  source.DataFeed = dfOCHLV;
  source.DateStyle = 3;
  source.DaysAvailable = 5;
  source.PriceFile = {"", "csv", 1, 1, 0, 3, 0, 2, 0, 4, 0, 5, 0, 6, 0, ' '};
  fs::create_directories(source.Path);
  TDownloadList list;
  list.SelectSource(kSource);
  list.SetSortMode('F');
  list.SetSorted(false);
  for (const TEntry& entry : entries) {
    TDownloadRec record;
    record.Code = entry.Code;
    record.Name = entry.Name;
    record.Price = entry.Close;
    record.Open = entry.Close * 0.99;
    record.High = entry.Close * 1.02;
    record.Low = entry.Close * 0.98;
    record.Volume = 25000;
    list.AppendRecord();
    list.PutRecord(list.LastRecord(), record);
  }
  int current = 1;
  if (!list.Sort(current).ok()) std::abort();
  list.SetListDate(kListDate);
  list.Close();
  if (!WriteFileSafely(fs::path(source.Path) / kDayFile, PriceFileBytes(entries)).ok())
    std::abort();
}

// Questions go to the script, as in every benchmark; events run as the
// program's own port lets them run during a long command.
class TEventsPort : public ScriptedUiPort {
 public:
  void ProcessEvents() override { QApplication::processEvents(); }
};

// "Update list" answered at once with the day's file.
class TDayFileDialog : public TListDialogs {
 public:
  bool NameDialog(const TNameDialogRequest& request, TNameDialogAnswer& answer) override {
    if (request.Mode != TNameDialogMode::UpdateList) return false;
    answer.Folder = MasterFiles.Sources[kSource].Path;
    answer.FileName = kDayFile;
    return true;
  }
  bool ChooseDaysToLoad(int, std::vector<std::string>&) override { return false; }
  bool ChooseFilesToUpdate(const TFilesToUpdateRequest&, std::vector<std::string>&,
                           std::string&) override {
    return false;
  }
};

// Not reached by the commands timed here.
class TNoDownloads : public TListDownloads {
  TDownloadOutcome PriceFile(int, const std::string&, TMissingDays) override {
    return {true, false, "none", {}};
  }
  TDownloadOutcome PriceFiles(int, const std::vector<std::string>&, TMissingDays) override {
    return {true, false, "none", {}};
  }
  TDownloadOutcome NamesFile(int, const std::string&) override { return {true, false, "none", {}}; }
};
class TNoConnectionChecks : public TConnectionChecks {
  bool ConnectionMissing() override { return false; }
  bool AskConnectionSettings() override { return false; }
  void ShowDownloadOptions(int) override {}
};
class TNoFileUpdates : public TListFileUpdates {
  TFilesOutcome UpdateCompanies(TRunContext&, const TListDay&, const std::string&,
                                const std::string&, bool, TFilesRunOptions) override {
    return {};
  }
  TFilesOutcome UpdatePortfolios(TRunContext&, const TListDay&, const std::string&,
                                 const std::string&, bool, TFilesRunOptions) override {
    return {};
  }
};

// Counts the paints of every download-list grid.
class TGridPaints : public QObject {
 public:
  TGridPaints() { qApp->installEventFilter(this); }
  ~TGridPaints() override { qApp->removeEventFilter(this); }
  int Paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && qobject_cast<TDataGrid*>(watched)) ++Paints;
    return false;
  }
};

// The main window with the download controller, its lists' services and
// its window host bound as the composition root binds them, and the
// progress dialog of the lists' long commands.
struct Program {
  Program() {
    InitGlobals();
    SetProgPath(Folder() / "program");
    SetUpSource();
    services.Dialogs = &dialogs;
    down.Lists = &services;
    down.Windows = &host;
    GenSwitch().EnterNamesDlg = &progress;
    window.BindProgramWide();
    window.resize(1920, 1080);
    window.show();
    // Until the window is exposed a repaint draws nothing.
    while (!window.windowHandle()->isExposed()) QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }
  ~Program() {
    down.CloseDownloadList(kSource);
    QCoreApplication::processEvents();
    GenSwitch().EnterNamesDlg = nullptr;
    down.Windows = nullptr;
  }

  // The list window the controller opened.
  TEnterMaster& List() {
    QMdiSubWindow* sub = window.mdiArea()->activeSubWindow();
    auto* list = sub ? qobject_cast<TEnterMaster*>(sub->widget()) : nullptr;
    if (!list) std::abort();
    return *list;
  }
  void Open() {
    down.ShowDownloadList(kSource);
    QApplication::processEvents();
  }
  void Close() {
    down.CloseDownloadList(kSource);
    QApplication::processEvents();
  }

  int started = (Folder(), 0);
  TEventsPort port;
  // The program's download list.
  TSelectedList lists;
  MainWindow window{lists};
  TEnterNamesDlg progress{&window};
  TNoDownloads downloads;
  TNoConnectionChecks checks;
  TDayFilesSource days;
  TNoFileUpdates files;
  TDayFileDialog dialogs;
  TListServices services{downloads, checks, days, files, lists};
  TDownSwitch down{SetupFile(), lists};
  test::FakeOptionsServices options;
  TDownWindowHost host{*window.mdiArea(), &window, options, SetupFile(), down};
};

void CheckAnswered(benchmark::State& state, const ScriptedUiPort& port) {
  for (const MessageRequest& message : port.messages)
    state.SkipWithError(("asked: " + message.heading + ": " + message.text).c_str());
}

void OpenWindow(benchmark::State& state) {
  Program program;
  TGridPaints paints;
  int unpainted = 0, unshown = 0, rows = 0;
  for (auto _ : state) {
    const int before = paints.Paints;
    program.Open();
    state.PauseTiming();
    unpainted += paints.Paints == before;
    unshown += program.List().Grid().RecordCount() != kEntries;
    rows = program.List().Grid().RowCount();
    program.Close();
    state.ResumeTiming();
  }
  if (unpainted > 0) state.SkipWithError("the list was not painted");
  if (unshown > 0) state.SkipWithError("the list was not shown");
  CheckAnswered(state, program.port);
  state.counters["rows"] = rows;
}
BENCHMARK(OpenWindow)->Unit(benchmark::kMillisecond);

// Each Page Down scrolls a page: the cursor stands on the last row.
void ScrollPage(benchmark::State& state) {
  Program program;
  program.Open();
  TDataGrid& grid = program.List().Grid();
  const auto toLastRowOfFirstPage = [&grid] {
    grid.GoToRecord(1);
    QTest::keyClick(&grid, Qt::Key_PageDown);
    QApplication::processEvents();
  };
  toLastRowOfFirstPage();
  TGridPaints paints;
  int unscrolled = 0;
  for (auto _ : state) {
    if (grid.TopOffset() + 2 * grid.RowCount() > kEntries) {
      state.PauseTiming();
      toLastRowOfFirstPage();
      state.ResumeTiming();
    }
    const int top = grid.TopOffset();
    QTest::keyClick(&grid, Qt::Key_PageDown);
    QApplication::processEvents();
    unscrolled += grid.TopOffset() == top;
  }
  if (paints.Paints < state.iterations()) state.SkipWithError("the grid was not painted");
  if (unscrolled > 0) state.SkipWithError("the grid did not scroll");
  CheckAnswered(state, program.port);
  state.counters["rows"] = grid.RowCount();
}
BENCHMARK(ScrollPage)->Unit(benchmark::kMillisecond);

// The close price of an entry in mid-list (the grid's fourth column), typed as a user types it: the
// editor opens at the first key, the rest is typed untimed; Return stores
// it, moves to the next entry and the grid shows both.
void TypePrice(benchmark::State& state) {
  Program program;
  program.Open();
  TEnterMaster& list = program.List();
  TDataGrid& grid = list.Grid();
  grid.GoToRecord(kEntries / 2);
  list.Run(TListCall::Prices);
  grid.setFocus();
  QTest::keyClick(&grid, Qt::Key_Right);  // from the open to the close
  QApplication::processEvents();
  TGridPaints paints;
  int typed = 0, unpainted = 0, record = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string price = std::to_string(100 + typed++ % 50) + ".25";
    QTest::keyClick(&grid, price[0]);
    QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(price.substr(1)));
    QApplication::processEvents();
    const int before = paints.Paints;
    record = grid.CurrentRecord();
    state.ResumeTiming();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    unpainted += paints.Paints == before;
  }
  if (unpainted > 0) state.SkipWithError("the grid was not painted");
  TDownloadRec entry;
  program.down.OpenList(kSource)->List().GetRecord(record, entry);
  if (entry.Price < 100 || entry.Price >= 150) state.SkipWithError("the price was not stored");
  CheckAnswered(state, program.port);
}
BENCHMARK(TypePrice)->Unit(benchmark::kMillisecond);

template <typename F>
double SecondsOf(const F& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The window's run from its "Update list" button; the headless run on a
// model of the same list with nothing attached, as a run with no window
// has it. Each goes first in every other iteration.
void UpdateListBesideHeadless(benchmark::State& state) {
  Program program;
  program.Open();
  TEnterMaster& list = program.List();
  TEnterMasterModel& shown = *program.down.OpenList(kSource);
  TGridPaints paints;
  double window = 0, headless = 0;
  const auto windowRun = [&] {
    shown.List().SetListDate(kListDate);
    window += SecondsOf([&] {
      list.Run(TListCall::UpdateList);
      QApplication::processEvents();  // the run's end drawn
    });
  };
  const auto headlessRun = [&] {
    // The list file is the window's; the window lets go of it meanwhile,
    // as it does when it loses the focus.
    shown.List().Close();
    TEnterMasterModel model(program.services);
    model.SetSource(kSource);
    model.List().SetListDate(kListDate);
    GenSwitch().EnterNamesDlg = nullptr;
    TCommandStart start(kSource);
    headless += SecondsOf([&] { TListLoading(model, start.Run()).UpdateList(); });
    GenSwitch().EnterNamesDlg = &program.progress;
    if (model.List().GetListDate() != "15Mar13") state.SkipWithError("headless: no day read");
    model.Close();
    shown.SetSource(kSource);
  };
  bool windowFirst = true;
  for (auto _ : state) {
    const int before = paints.Paints;
    if (windowFirst) {
      windowRun();
      headlessRun();
    } else {
      headlessRun();
      windowRun();
    }
    windowFirst = !windowFirst;
    if (paints.Paints == before) state.SkipWithError("the window did not show the run");
    if (shown.List().GetListDate() != "15Mar13") state.SkipWithError("window: no day read");
  }
  CheckAnswered(state, program.port);
  state.counters["window"] = benchmark::Counter(window, benchmark::Counter::kAvgIterations);
  state.counters["headless"] = benchmark::Counter(headless, benchmark::Counter::kAvgIterations);
  state.counters["paints"] = benchmark::Counter(paints.Paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(UpdateListBesideHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
