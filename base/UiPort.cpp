/*
 * Holds the installed port as a borrowed pointer; while it is null, Ui() gives a console port that
 * prints the message and answers without waiting for input.
 */
#include "base/UiPort.h"

#include <cstdio>

namespace tw {

namespace {
ConsoleUiPort consolePort;
UiPort* installedPort = nullptr;
}  // namespace

int SafeAnswer(unsigned buttons) {
  if (buttons & mbCancel) return mrCancel;
  if (buttons & mbNo) return mrNo;
  if (buttons & mbAbort) return mrAbort;
  return mrOk;
}

UiPort& Ui() { return installedPort ? *installedPort : consolePort; }

void InstallUiPort(UiPort* port) { installedPort = port; }
bool UiPortInstalled() { return installedPort != nullptr; }

int ConsoleUiPort::ShowMessage(const MessageRequest& request) {
  std::string text = request.text;
  // A bare CR would send a terminal back over the same line.
  for (char& c : text)
    if (c == '\r') c = '\n';
  std::fprintf(stderr, "%s: %s\n%s\n", request.title.c_str(), request.heading.c_str(),
               text.c_str());
  return SafeAnswer(request.buttons);
}

}  // namespace tw
