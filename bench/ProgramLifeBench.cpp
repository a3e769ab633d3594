// The program's start on the offscreen platform, the splash's minimum
// time left out, and the hand-over of a second start's command line; each
// beside the bare physical work it cannot do without.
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

#include "app/Program.h"
#include "base/Folders.h"
#include "base/SafeFile.h"
#include "settings/SetupFile.h"
#include "shell/HandOverBlock.h"
#include "shell/ui/LogoWindow.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/RunOnlyOnce.h"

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

// From the entry to the main window on the screen with its settings
// loaded, on a first run (the four settings files written).
void BM_StartToWindowShown(benchmark::State& state) {
  TLogoWindow::MinimumShowMs = 0;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FreshFolders(++n);
    state.ResumeTiming();
    TProgram program({});
    program.Start();
    // A first run's welcome wizard comes once the window is up, and then
    // waits for the user.
    program.Window()->IdleWork().ShowWelcomeWizard = nullptr;
    QWindow* window = program.Window()->windowHandle();
    while (!window->isExposed()) QCoreApplication::processEvents();
    state.PauseTiming();
    program.Stop();
    fs::remove_all(Root() / ("start" + std::to_string(n)));
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToWindowShown)->Unit(benchmark::kMillisecond);

// The floor of a first start: the same four settings files written safely
// into an empty folder.
void BM_FirstRunSettingsWritten(benchmark::State& state) {
  FreshFolders(0);
  TLogoWindow::MinimumShowMs = 0;
  std::array<std::string, 4> bytes;
  {
    TProgram program({});
    program.Start();
    for (int i = 0; i < 4; ++i)
      ReadWholeFile(fs::path(IniFilePath()) / kSettingsFiles[i], bytes[i]);
    program.Stop();
  }
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path folder = Root() / ("bare" + std::to_string(++n));
    fs::create_directories(folder);
    state.ResumeTiming();
    for (int i = 0; i < 4; ++i) WriteFileSafely(folder / kSettingsFiles[i], bytes[i]);
    state.PauseTiming();
    fs::remove_all(folder);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstRunSettingsWritten)->Unit(benchmark::kMillisecond);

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
