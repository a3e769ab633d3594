#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "core/UiPort.h"
#include "core/ui/QtUiPort.h"
#include "shell/ui/MainWindow.h"

namespace {

// Qt aborts when it finds no display; say how to run instead.
bool HaveDisplay() {
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!HaveDisplay()) {
    std::fprintf(stderr,
                 "Tradewarden 6 needs a graphical display, and none was found.\n"
                 "To run it without one, start it under a virtual display:\n"
                 "  xvfb-run -a %s\n",
                 argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tradewarden 6"));
  tw::QtUiPort uiPort;
  tw::InstallUiPort(&uiPort);
  tw::MainWindow window;
  window.show();
  int result = QApplication::exec();
  tw::InstallUiPort(nullptr);
  return result;
}
