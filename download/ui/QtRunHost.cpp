#include "download/ui/QtRunHost.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace tw {

void TQtRunHost::Show(TRun& run) {
  QTimer second;
  QObject::connect(&second, &QTimer::timeout, [&run] { run.Tick(); });
  run.Begin();
  second.start(1000);
  // Every event that arrives (a socket, a timer) may have moved the run on.
  while (!run.Finished()) {
    if (run.Stopped()) {
      run.Cancel();
      break;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

}  // namespace tw
