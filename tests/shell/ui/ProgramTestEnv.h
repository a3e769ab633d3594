#pragma once
// A private tree for a whole program run inside a test: settings, data,
// cache and runtime folders of its own, no keyring to reach (the session bus is made
// unreachable), a splash without its minimum time, and an application that
// stays up when a test closes its main window. The settings start with the
// welcome wizard off, as a user leaves it once they know the program: it
// is modal and would wait at every start for a user a test of the wizard
// plays (WelcomeWizardOn).
#include <sys/stat.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <fstream>
#include <functional>
#include <string>

#include "services/GenSwitchTestSupport.h"
#include "shell/ui/LogoWindow.h"

namespace tw::test {

// Whether the program has finished its start-up work.
inline bool StartUpDone() { return !GenSwitch().StartingUp; }

struct ProgramEnv {
  ProgramStateGuard state;
  TempDir root;
  EnvVariable config{"TW6_CONFIG_DIR", (root.path() / "config").string()};
  EnvVariable documents{"TW6_DOCUMENTS_DIR", (root.path() / "data").string()};
  EnvVariable runtime{"XDG_RUNTIME_DIR", (root.path() / "run").string()};
  EnvVariable cache{"XDG_CACHE_HOME", (root.path() / "cache").string()};
  EnvVariable noKeyring{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tw6-test-bus"};

  ProgramEnv() {
    std::filesystem::create_directories(root.path() / "run");
    chmod((root.path() / "run").c_str(), 0700);
    WriteOperationSettings("Show Welcome=0");
    TLogoWindow::MinimumShowMs = 0;
    QApplication::setQuitOnLastWindowClosed(false);
  }

  void WelcomeWizardOn() { WriteOperationSettings("Show Welcome=1"); }

  // The Operation settings file holding only these lines (CR LF between).
  void WriteOperationSettings(const std::string& line) {
    std::filesystem::create_directories(root.path() / "config");
    std::ofstream(root.path() / "config" / "tw6_oper.ini", std::ios::binary)
        << "[Operation Miscell]\r\n"
        << line << "\r\n";
  }
};

// Runs the message loop until done() holds or 20 seconds have gone by;
// true when it holds. Waiting is for events, never a sleep.
inline bool RunUntil(const std::function<bool()>& done) {
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  check.start(5);
  QTimer::singleShot(20000, &loop, &QEventLoop::quit);
  loop.exec();
  return done();
}

}  // namespace tw::test
