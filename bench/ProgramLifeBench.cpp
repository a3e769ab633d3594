// The program's start on the offscreen platform, and the hand-over of a
// second start's command line; each beside the bare physical work it
// cannot do without. A start is timed from the entry to a main window the
// user can work in, with a full Portfolio named on the command line open
// in it: the splash shown, the names index of a Companies folder built,
// the splash gone, the file loaded. The splash stays at least its minimum
// time, which the user waits for too; the same start without that minimum
// shows the work beside it.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QLocalSocket>
#include <QThread>
#include <QWindow>
#include <array>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "BenchFolder.h"
#include "app/Program.h"
#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Folders.h"
#include "base/SafeFile.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileWriter.h"
#include "data/ShareTotals.h"
#include "services/GenSwitch.h"
#include "settings/SetupFile.h"
#include "shell/HandOverBlock.h"
#include "shell/ui/LogoWindow.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/RunOnlyOnce.h"
#include "support/CompaniesGenerator.h"
#include "support/PortfolioGenerator.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// A private tree: the settings and data folders given per start, the
// runtime folder of the guard's socket, and no keyring to wait for.
const fs::path& Root() {
  static const fs::path root = [] {
    std::string pattern = (fs::temp_directory_path() / "tw6-bench-XXXXXX").string();
    mkdtemp(pattern.data());
    fs::create_directories(fs::path(pattern) / "run");
    chmod((fs::path(pattern) / "run").c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", (fs::path(pattern) / "run").c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tw6-bench-bus", 1);
    return fs::path(pattern);
  }();
  return root;
}

// Empty settings and data folders of their own.
void FreshFolders(int n) {
  const fs::path run = Root() / ("start" + std::to_string(n));
  setenv("TW6_CONFIG_DIR", (run / "config").c_str(), 1);
  setenv("TW6_DOCUMENTS_DIR", (run / "data").c_str(), 1);
}

const char* const kSettingsFiles[] = {"tw6_oper.ini", "tw6_pres.ini", "tw6_down.ini",
                                      "tw6_cost.ini"};

// A user's data folder, made once: the full Portfolio and, in the
// Companies folder, a full Companies file and nine of 50 names, all of
// 780 dates.
const fs::path& UsersData() {
  static const fs::path data = [] {
    const fs::path made = Root() / "users-data";
    fs::create_directories(made / "Portfolios");
    fs::create_directories(made / "Companies");
    TPortfolio p;
    test::GeneratePortfolio(p, {});
    // The rates a Portfolio saved under "Tax rates same" holds: the start
    // has none to replace, and nothing to tell.
    p.TaxRatesToPortfolio();
    TShareTotals(p).ComputeAll(THoldingDates{});
    if (!WriteFileSafely(made / "Portfolios" / "Full.ac7", PortfolioFileBytes(p, {}).Bytes).ok())
      std::abort();
    for (int k = 0; k < 10; ++k) {
      const std::string bytes = test::GenerateCompaniesBytes(k == 0 ? 500 : 50, 780, false, k);
      if (!WriteFileSafely(made / "Companies" / ("prices" + std::to_string(k) + ".pr7"), bytes)
               .ok())
        std::abort();
    }
    return made;
  }();
  return data;
}

// The splash's minimum time as the program has it.
const int kSplashMinimumMs = TLogoWindow::MinimumShowMs;

// Waits until the first idle call has done the start-up work and, when
// asked, the command line's file is open; then paints the window once.
void UntilUsable(TProgram& program, bool withFile) {
  const TGenSwitch& gen = GenSwitch();
  while (gen.StartingUp || gen.FirstIdleRunning || (withFile && !Current(fkPortfolio).Loaded))
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
  program.Window()->repaint();
}

// The user's data folder and a settings folder that an earlier run of the
// program left (made by one start and stop, the first time).
void UseUsersFolders() {
  const fs::path config = Root() / "users-config";
  setenv("TW6_DOCUMENTS_DIR", UsersData().c_str(), 1);
  setenv("TW6_CONFIG_DIR", config.c_str(), 1);
  if (fs::exists(config)) return;
  TLogoWindow::MinimumShowMs = 0;
  TProgram earlier({});
  earlier.Start();
  earlier.Window()->IdleWork().ShowWelcomeWizard = nullptr;
  UntilUsable(earlier, false);
  earlier.Stop();
}

// From the entry to a usable main window with the full Portfolio named on
// the command line open, the settings of an earlier run in place (no
// welcome). Argument: whether the splash keeps its minimum time.
void BM_StartWithFileToUsableWindow(benchmark::State& state) {
  UseUsersFolders();
  const std::string file = (UsersData() / "Portfolios" / "Full.ac7").string();
  TLogoWindow::MinimumShowMs = state.range(0) ? kSplashMinimumMs : 0;
  for (auto _ : state) {
    TProgram program({file});
    program.Start();
    program.Window()->IdleWork().ShowWelcomeWizard = nullptr;
    UntilUsable(program, true);
    state.PauseTiming();
    program.Stop();
    state.ResumeTiming();
  }
  TLogoWindow::MinimumShowMs = kSplashMinimumMs;
}
BENCHMARK(BM_StartWithFileToUsableWindow)
    ->ArgName("splashMinimum")
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
// Each start waits out the splash's three seconds: one a repetition.
BENCHMARK(BM_StartWithFileToUsableWindow)
    ->ArgName("splashMinimum")
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The floor of that start: the bytes of the Portfolio file, the
// Companies files and the settings files read by read(2).
void BM_StartFilesRead(benchmark::State& state) {
  UseUsersFolders();
  std::vector<fs::path> files;
  for (const char* folder : {"Portfolios", "Companies"})
    for (const auto& entry : fs::directory_iterator(UsersData() / folder))
      files.push_back(entry.path());
  for (const char* name : kSettingsFiles) files.push_back(Root() / "users-config" / name);
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (const fs::path& file : files) bytes += bench::ReadRaw(file);
    if (bytes == 0) state.SkipWithError("nothing read");
  }
}
BENCHMARK(BM_StartFilesRead)->Unit(benchmark::kMillisecond);

const std::vector<std::string> kParams = {"/home/ann/Documents/Orvanite/Data Files 4/Smith.ac7",
                                          "second", "3", "fourth parameter"};

// The running program's guard, answering in a thread of its own.
class ReceivingProgram : public QThread {
 public:
  std::atomic<bool> listening{false};

 protected:
  void run() override {
    TRunThisOnlyOnce guard;
    guard.OnParams = [](const std::vector<std::string>&) {};
    guard.OnRestore = [] {};
    listening = guard.SetClassName();
    exec();
  }
};

// A second start's hand-over: connect, the four parameters and their
// answer, the restore request and its answer.
void BM_HandOverRoundTrip(benchmark::State& state) {
  FreshFolders(-1);
  GuardClassNameText() = "Cannot run Tradewarden 6 twice";
  ReceivingProgram receiver;
  receiver.start();
  while (!receiver.listening) QThread::yieldCurrentThread();
  TRunThisOnlyOnce second;
  for (auto _ : state) {
    std::unique_ptr<QLocalSocket> previous = second.FindPrevious();
    if (!previous || !second.HandOver(*previous, kParams)) state.SkipWithError("refused");
  }
  receiver.quit();
  receiver.wait();
}
BENCHMARK(BM_HandOverRoundTrip)->Unit(benchmark::kMicrosecond);

// The floor: the same bytes over a bare local socket to a server that
// answers each message with four bytes, in plain system calls.
void BM_BareSocketRoundTrip(benchmark::State& state) {
  const std::string block = EncodeCopyData(TRunThisOnlyOnce::kProgramTag, kParams);
  const std::string restore = EncodeRestore();
  const std::string path = (Root() / "run" / "bare").string();
  unlink(path.c_str());
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  const int server = socket(AF_UNIX, SOCK_STREAM, 0);
  bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address);
  listen(server, 8);
  std::atomic<bool> stop{false};
  std::thread answering([&] {
    std::string buffer(block.size(), '\0');
    const std::string answer = EncodeNumber(kAccepted);
    while (!stop) {
      const int client = accept(server, nullptr, nullptr);
      if (client < 0) break;
      for (const std::size_t wanted : {block.size(), restore.size()}) {
        std::size_t got = 0;
        while (got < wanted) {
          const ssize_t n = read(client, buffer.data(), wanted - got);
          if (n <= 0) break;
          got += static_cast<std::size_t>(n);
        }
        write(client, answer.data(), answer.size());
      }
      close(client);
    }
  });
  char reply[4];
  for (auto _ : state) {
    const int client = socket(AF_UNIX, SOCK_STREAM, 0);
    connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address);
    for (const std::string* message : {&block, &restore}) {
      write(client, message->data(), message->size());
      std::size_t got = 0;
      while (got < sizeof reply)
        got += static_cast<std::size_t>(read(client, reply + got, sizeof reply - got));
    }
    close(client);
  }
  stop = true;
  shutdown(server, SHUT_RDWR);
  close(server);
  answering.join();
  unlink(path.c_str());
}
BENCHMARK(BM_BareSocketRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  tw::Root();
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(tw::Root(), ignored);
  return 0;
}
