#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/CmdParams.h"
#include "core/GenSwitch.h"
#include "core/Globals.h"
#include "core/OpenWithFile.h"
#include "core/SetupFile.h"
#include "core/TextCompare.h"
#include "core/UiPort.h"
#include "core/ui/QtUiPort.h"
#include "data/BankConversionAsk.h"
#include "data/ui/TW2AssocFileDlg.h"
#include "shell/DataDocuments.h"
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

// A Portfolio, Companies or Bank file named as the first parameter becomes
// the current file of its kind.
void OpenCommandLineFile() {
  std::string path = tw::CmdParams().Params[1];
  if (path.empty() || tw::SameText(path, "/a")) return;
  std::error_code error;
  const int kind = tw::TOpenWithFile().Classify(path, std::filesystem::current_path(error));
  if (kind >= tw::fkPortfolio && kind <= tw::fkBank && tw::GenSwitch().Saver.AskSaveModified(kind))
    tw::GenSwitch().Files.OpenFile(kind, path);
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
  tw::InitGlobals();
  tw::SetupFile().LoadAll();
  tw::CmdParams().ReadParams(argc, argv);
  tw::TDataDocuments documents;
  tw::GenSwitch().Documents = &documents;
  int result = 0;
  {
    tw::MainWindow window;
    tw::TDialogBankConversionAsk bankConversionAsk(&window);
    tw::InstallBankConversionAsk(&bankConversionAsk);
    window.show();
    QTimer::singleShot(0, [] {
      tw::GenSwitch().StartingUp = false;
      OpenCommandLineFile();
    });
    result = QApplication::exec();
    tw::InstallBankConversionAsk(nullptr);
  }
  tw::GenSwitch().Documents = nullptr;
  tw::InstallUiPort(nullptr);
  return result;
}
