/*
 * Lets a second start find a running program through a local socket and give it the command line.
 * The starting side goes from IsFirstInstance through FindPrevious and HandOver, and waits for a
 * number as the answer to each message. The running side listens after SetClassName; Accept gives
 * each connection its own reader, Receive answers each message, and parameters wait in a queue
 * until DeliverParams can pass them to OnParams. Both sides must work out the same socket name,
 * which depends on the runtime folder, the guard's class name and the settings folder.
 */
#include "shell/ui/RunOnlyOnce.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "base/Folders.h"
#include "shell/HandOverBlock.h"

namespace tw {

namespace {

constexpr int kConnectWaitMs = 1000;
// How often waiting parameters look whether the modal window has gone.
constexpr int kModalCheckMs = 50;

TRunOnlyOnce::TFactory& GuardFactory() {
  static TRunOnlyOnce::TFactory factory;
  return factory;
}

std::unique_ptr<TRunOnlyOnce>& GuardObject() {
  static std::unique_ptr<TRunOnlyOnce> guard;
  return guard;
}

// A folder of this user's that nobody else may write into.
bool IsPrivateFolder(const std::string& folder) {
  // lstat does not follow a symbolic link, so a link to a folder fails the test. The mask 022
  // picks the write bits of group and others: mode 0755 passes, mode 0775 leaves 020 and fails.
  struct stat info {};
  return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
         (info.st_mode & 022) == 0;
}

// The desktop's runtime folder of the user; else one of the program's own
// in the temporary folder, made private.
std::string RuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/' && IsPrivateFolder(runtime)) return runtime;
  const std::string own = "/tmp/tradewarden6-" + std::to_string(geteuid());
  // The result is not looked at because the folder may exist from an earlier run; the check that
  // follows decides either way. An empty return means there is no place for a socket.
  mkdir(own.c_str(), 0700);
  return IsPrivateFolder(own) ? own : std::string();
}

// Programs that use different settings folders do not stand in for each
// other.
std::string FolderHash(const std::string& folder) {
  // Unsigned arithmetic wraps at 32 bits, so the result is at most 8 hex digits, which with the
  // closing zero fill the 9 characters. The hash has to stay the same from run to run, as it is
  // part of the socket name.
  std::uint32_t hash = 2166136261u;
  for (const unsigned char c : folder) {
    hash ^= c;
    hash *= 16777619u;
  }
  char text[9];
  std::snprintf(text, sizeof text, "%08x", hash);
  return text;
}

QString SocketText(const std::string& path) { return QFile::decodeName(path.c_str()); }

bool SameUser(QLocalSocket& socket) {
  // The system itself supplies the user id of the process at the other end, so it does not depend
  // on anything the peer sends.
  ucred peer{};
  socklen_t length = sizeof peer;
  return getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                    &length) == 0 &&
         peer.uid == geteuid();
}

void Send(QLocalSocket& socket, const std::string& bytes) {
  socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
  socket.flush();
}

}  // namespace

TRunOnlyOnce::TRunOnlyOnce() : deliverTimer_(new QTimer(this)) {
  deliverTimer_->setSingleShot(true);
  connect(deliverTimer_, &QTimer::timeout, this, &TRunOnlyOnce::DeliverParams);
}

TRunOnlyOnce::~TRunOnlyOnce() {
  if (server_) server_->close();
}

std::string TRunOnlyOnce::GetWindowClassName() const { return "RunOnlyOnce.MainWdw"; }

std::uint32_t TRunOnlyOnce::GetCopyDataId() const { return 0; }

void TRunOnlyOnce::RegisterGuardClass(TFactory factory) { GuardFactory() = std::move(factory); }

TRunOnlyOnce& TRunOnlyOnce::Instance() {
  std::unique_ptr<TRunOnlyOnce>& guard = GuardObject();
  // The guard is made at the first call, by the registered factory if there is one, and kept until
  // FreeInstance. A call after that would make a new one.
  if (!guard) guard = GuardFactory() ? GuardFactory()() : std::make_unique<TRunOnlyOnce>();
  return *guard;
}

void TRunOnlyOnce::FreeInstance() { GuardObject().reset(); }

std::string TRunOnlyOnce::ServerName() const {
  const std::string folder = RuntimeFolder();
  if (folder.empty()) return {};
  return folder + "/" + GetWindowClassName() + " " + FolderHash(IniFilePath());
}

std::unique_ptr<QLocalSocket> TRunOnlyOnce::FindPrevious() {
  const std::string name = ServerName();
  if (name.empty()) return nullptr;
  auto socket = std::make_unique<QLocalSocket>();
  socket->connectToServer(SocketText(name));
  // No listener, or none that accepts within the wait, is taken as no running program.
  if (!socket->waitForConnected(kConnectWaitMs)) return nullptr;
  return socket;
}

// A hand-over that is refused or not answered in time also gives true, so the new start then runs
// by itself rather than losing its parameters.
bool TRunOnlyOnce::IsFirstInstance(const std::vector<std::string>& params) {
  std::unique_ptr<QLocalSocket> previous = FindPrevious();
  return !previous || !HandOver(*previous, params);
}

bool TRunOnlyOnce::HandOver(QLocalSocket& previous, const std::vector<std::string>& params) {
  // Without parameters there is nothing to open, and the running program is only asked to show
  // itself.
  const bool success = params.empty() || SendParams(previous, params);
  if (success) {
    Send(previous, EncodeRestore());
    std::uint32_t ignored = 0;
    // The wait keeps the connection open until the running program has taken the message or time
    // runs out. The answer itself changes nothing, since the parameters were already accepted.
    Answered(previous, ignored);
  }
  return success;
}

bool TRunOnlyOnce::SendParams(QLocalSocket& previous, const std::vector<std::string>& params) {
  Send(previous, EncodeCopyData(GetCopyDataId(), params));
  std::uint32_t answer = kRefused;
  return Answered(previous, answer) && answer == kAccepted;
}

bool TRunOnlyOnce::Answered(QLocalSocket& socket, std::uint32_t& answer) {
  // One deadline covers the whole answer: its 4 bytes may come in pieces, and each round waits
  // only for the time still left.
  QDeadlineTimer deadline(kAnswerWaitMs);
  while (socket.bytesAvailable() < 4) {
    if (deadline.hasExpired() ||
        !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
      return false;
  }
  return ReadNumber(socket.read(4).toStdString(), answer);
}

bool TRunOnlyOnce::SetClassName() {
  // A second call just reports whether this program is listening already. Without a usable folder
  // it returns false and no socket is made.
  const std::string name = ServerName();
  if (name.empty() || server_) return server_ != nullptr;
  // A socket nobody answers on was left by a program that ended without
  // closing it; one that answers belongs to a program still running.
  if (FindPrevious()) return false;
  QLocalServer::removeServer(SocketText(name));
  auto server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(SocketText(name))) return false;
  server_ = std::move(server);
  connect(server_.get(), &QLocalServer::newConnection, this, &TRunOnlyOnce::Accept);
  return true;
}

void TRunOnlyOnce::Accept() {
  // One signal may stand for several waiting connections, so the queue is emptied each time.
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!SameUser(*socket)) {
      socket->abort();
      continue;
    }
    // The lambda shares ownership of the reader, so a message cut in two is kept between reads and
    // goes away with the connection.
    auto reader = std::make_shared<THandOverReader>();
    connect(socket, &QLocalSocket::readyRead, this,
            [this, socket, reader] { Receive(*socket, *reader); });
    // A connection that never completes its message is not kept.
    QTimer::singleShot(kAnswerWaitMs, socket, [socket] { socket->abort(); });
  }
}

void TRunOnlyOnce::Receive(QLocalSocket& socket, THandOverReader& reader) {
  const QByteArray bytes = socket.readAll();
  reader.Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  THandOverMessage message;
  // One read may bring several messages, such as parameters followed at once by a restore, so the
  // loop runs until the reader needs more bytes. Malformed input is refused and ends the
  // connection.
  for (;;) {
    switch (reader.Next(message)) {
      case THandOverReader::TResult::NeedMore:
        return;
      case THandOverReader::TResult::Malformed:
        Send(socket, EncodeNumber(kRefused));
        socket.disconnectFromServer();
        return;
      case THandOverReader::TResult::Message:
        break;
    }
    // Any message other than copy data is treated as a request to restore the window.
    const std::uint32_t answer =
        message.number == kCopyDataMessage ? CopyDataReceived(message) : EnsureRestore();
    Send(socket, EncodeNumber(answer));
  }
}

std::uint32_t TRunOnlyOnce::CopyDataReceived(const THandOverMessage& message) {
  if (message.tag != GetCopyDataId()) return kRefused;
  waitingParams_.push_back(DecodeTextArea(message.area));
  // Delivery is left to the timer so that the answer goes out first; opening a file could take
  // longer than the sender waits. A timer already running is left alone and will find the new
  // entry.
  if (!deliverTimer_->isActive()) deliverTimer_->start(0);
  return kAccepted;
}

// A file opened while a question shows would ask its own questions inside
// that one and act on a state the first question is about to change.
void TRunOnlyOnce::DeliverParams() {
  // OnParams may run its own event loop, for instance in a dialog, and the timer can then fire
  // again in the middle of a delivery. The flag keeps that call from starting a second one.
  if (waitingParams_.empty() || delivering_) return;
  if (QApplication::activeModalWidget()) {
    deliverTimer_->start(kModalCheckMs);
    return;
  }
  // Taken out of the queue before the handler is called, because new parameters may be added while
  // it runs.
  const std::vector<std::string> params = std::move(waitingParams_.front());
  waitingParams_.pop_front();
  delivering_ = true;
  if (OnParams) OnParams(params);
  delivering_ = false;
  // Parameters that arrived during the delivery may have used up their timer shot at the check
  // above, so the timer is started again for them.
  if (!waitingParams_.empty()) deliverTimer_->start(0);
}

std::uint32_t TRunOnlyOnce::EnsureRestore() {
  // Put off to the event loop so that the answer is sent before the window changes. With this
  // object as context, the call is dropped if the guard is freed first.
  QTimer::singleShot(0, this, [this] {
    if (OnRestore) OnRestore();
  });
  return kAccepted;
}

std::string TRunThisOnlyOnce::GetWindowClassName() const { return GuardClassNameText(); }

std::string& GuardClassNameText() {
  static std::string text;
  return text;
}

void RestoreMainWindow(QWidget* mainWindow) {
  if (!mainWindow) return;
  // Leaving the other state flags alone brings a window that was maximised
  // before it was minimised back maximised.
  if (mainWindow->isMinimized())
    mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);
  else if (mainWindow->isHidden())
    mainWindow->show();
  mainWindow->raise();
  mainWindow->activateWindow();
  // The dialog is raised after the main window, or it could end up behind a window that it blocks.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->raise();
    modal->activateWindow();
  }
}

}  // namespace tw
