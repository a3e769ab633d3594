/*
 * Opens addresses and files through QDesktopServices and keeps at most one process of its own in
 * process_. StartOwnProcess ends the previous process first, and the destructor ends the last one.
 */
#include "services/ui/QtDesktop.h"

#include <QDesktopServices>
#include <QUrl>

#include "base/ui/PathText.h"

namespace tw {

namespace {

constexpr int kCloseWaitMs = 3000;

}  // namespace

TQtDesktop::~TQtDesktop() { CloseOwnProcess(); }

bool TQtDesktop::OpenUrl(const std::string& url) {
  const QUrl address(QString::fromUtf8(url.data(), int(url.size())), QUrl::StrictMode);
  return address.isValid() && QDesktopServices::openUrl(address);
}

bool TQtDesktop::OpenFile(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(PathText(path)));
}

bool TQtDesktop::StartOwnProcess(const std::string& program, std::string& error) {
  CloseOwnProcess();
  auto process = std::make_unique<QProcess>();
  process->setProgram(PathText(program));
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  process->start();
  // On failure the local object is destroyed and process_ stays empty, as CloseOwnProcess left it.
  if (!process->waitForStarted()) {
    error = process->errorString().toStdString();
    return false;
  }
  process_ = std::move(process);
  return true;
}

bool TQtDesktop::OwnProcessRunning() const {
  return process_ && process_->state() != QProcess::NotRunning;
}

// Blocks the caller for up to 3000 ms after terminate() and, if the process is still there, up to
// 3000 ms more after kill(). A process that has already ended is just dropped.
void TQtDesktop::CloseOwnProcess() {
  if (!OwnProcessRunning()) {
    process_.reset();
    return;
  }
  process_->terminate();
  if (!process_->waitForFinished(kCloseWaitMs)) {
    process_->kill();
    process_->waitForFinished(kCloseWaitMs);
  }
  process_.reset();
}

}  // namespace tw
