#include "shell/ui/DisplayCheck.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/UnattendedSource.h"

namespace tw {

namespace {

const char* programName = "tradewarden6";
// What the platform said while the application was being made; shown only
// when making it went well.
std::vector<std::pair<QtMsgType, std::string>> heldMessages;

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// A display that is named but does not answer makes the platform give up
// with a fatal message; this turns it into the hint.
void HoldPlatformMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    PrintNoDisplayHint(programName);
    _exit(kExitNoDisplay);
  }
  heldMessages.emplace_back(type, message.toLocal8Bit().toStdString());
}

}  // namespace

void PrintNoDisplayHint(const char* program) {
  std::fprintf(stderr,
               "Tradewarden 6 needs a graphical display, and none was found.\n"
               "To run it without one, start it under a virtual display:\n"
               "  xvfb-run -a %s\n",
               program);
}

std::unique_ptr<QApplication> MakeApplicationOrExit(int& argc, char** argv) {
  if (argc > 0 && argv[0]) programName = argv[0];
  if (!IsSet("QT_QPA_PLATFORM") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    PrintNoDisplayHint(programName);
    std::exit(kExitNoDisplay);
  }
  const QtMessageHandler previous = qInstallMessageHandler(HoldPlatformMessages);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  for (const auto& [type, text] : heldMessages)
    qt_message_output(type, QMessageLogContext(), QString::fromLocal8Bit(text.c_str()));
  heldMessages.clear();
  return app;
}

}  // namespace tw
