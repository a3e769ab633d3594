/*
 * Checks how a second start of the program hands its arguments to the one already running, or runs
 * by itself when it is refused or unattended. The test process plays the running program through
 * Receiver or OtherBuild, while the other side is either the built program in a QProcess or raw
 * bytes sent by Ask. Both sides meet at the local socket named by ServerName, so SetClassName must
 * have succeeded before anything is started or sent. What arrives is collected as strings, and
 * waits go through test::RunUntil because the receiver answers from this same thread.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>

#include "ProgramTestEnv.h"
#include "shell/HandOverBlock.h"
#include "shell/ui/RunOnlyOnce.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Params = std::vector<std::string>;

// The running program's side: what it was handed and asked, in order.
struct Receiver {
  TRunThisOnlyOnce guard;
  std::vector<std::string> events;

  // The callbacks keep this object's address, so a Receiver has to stay where it was built and
  // must not be copied or moved.
  Receiver() {
    GuardClassNameText() = "Cannot run Tradewarden 6 twice";
    guard.OnParams = [this](const Params& params) {
      std::string joined = "params";
      for (const std::string& param : params) joined += " [" + param + "]";
      events.push_back(joined);
    };
    guard.OnRestore = [this] { events.push_back("restore"); };
  }
};

// A running program of another build: its tag differs.
class OtherBuild : public TRunThisOnlyOnce {
 public:
  // Flipping the lowest bit gives a value that differs from kProgramTag whatever that tag is.
  std::uint32_t GetCopyDataId() const override { return kProgramTag ^ 1; }
};

// A client that talks to the receiver without blocking the message loop.
std::uint32_t Ask(const std::string& server, const std::string& bytes) {
  // Returns the receiver's number, or 99 when no connection is made. The blocking wait for the
  // connection does not need the receiver's loop, as the system completes a connection to a
  // listening local socket before it is accepted. The answer does need that loop, so it is awaited
  // with RunUntil, which also stops when the receiver hangs up.
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(server));
  if (!socket.waitForConnected(1000)) return 99;
  socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
  socket.flush();
  std::uint32_t answer = 99;
  test::RunUntil([&] {
    return socket.bytesAvailable() >= 4 || socket.state() != QLocalSocket::ConnectedState;
  });
  ReadNumber(socket.read(4).toStdString(), answer);
  return answer;
}

// Copies the environment as it is at the call, so variables a test has set before reach the
// started program too.
QProcessEnvironment Offscreen() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  return environment;
}

TEST(RunOnlyOnce, TheBuiltProgramHandsItsTwoArgumentsOverAndEnds) {
  test::ProgramEnv env;
  Receiver receiver;
  ASSERT_TRUE(receiver.guard.SetClassName());
  const std::string file = (env.root.path() / "Smith.ac7").string();

  QProcess second;
  second.setProcessEnvironment(Offscreen());
  second.start(QStringLiteral(TW_PROGRAM),
               {QString::fromStdString(file), QStringLiteral("caf\u00e9 2")});
  // The process may end before or after its messages are handled here, so both are awaited
  // together.
  ASSERT_TRUE(test::RunUntil(
      [&] { return second.state() == QProcess::NotRunning && receiver.events.size() == 2; }));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  // The argument with a space arrives as one parameter, and its accented letter as the two UTF-8
  // bytes C3 A9.
  EXPECT_EQ(receiver.events,
            (std::vector<std::string>{"params [" + file + "] [caf\xc3\xa9 2]", "restore"}));
  // It ended before reading any settings.
  EXPECT_FALSE(fs::exists(env.root.path() / "config" / "tw6_pres.ini"));
}

TEST(RunOnlyOnce, RefusedTheBuiltProgramAsksNoRestoreAndRunsItself) {
  test::ProgramEnv env;
  GuardClassNameText() = "Cannot run Tradewarden 6 twice";
  OtherBuild running;
  std::vector<std::string> events;
  running.OnParams = [&](const Params&) { events.push_back("params"); };
  running.OnRestore = [&] { events.push_back("restore"); };
  ASSERT_TRUE(running.SetClassName());

  QProcess second;
  second.setProcessEnvironment(Offscreen());
  second.start(QStringLiteral(TW_PROGRAM), {(env.root.path() / "Smith.ac7").c_str()});
  // Running by itself, it loads its settings: a first run writes them.
  const fs::path settings = env.root.path() / "config" / "tw6_pres.ini";
  // The result is kept and checked only after the kill: an assertion that returned here would skip
  // the steps that end the program.
  const bool ranItself = test::RunUntil([&] { return fs::exists(settings); });
  second.kill();
  second.waitForFinished();
  EXPECT_TRUE(ranItself);
  // Lets messages still waiting reach the callbacks, since an empty list proves nothing before
  // that.
  QCoreApplication::processEvents();
  EXPECT_TRUE(events.empty());
}

TEST(RunOnlyOnce, AnUnattendedRunIsNotHandedOverButRunsItself) {
  test::ProgramEnv env;
  Receiver receiver;
  ASSERT_TRUE(receiver.guard.SetClassName());
  QProcess second;
  second.setProcessEnvironment(Offscreen());
  second.start(QStringLiteral(TW_PROGRAM), {"/a", "nosuchsource"});
  ASSERT_TRUE(test::RunUntil([&] { return second.state() == QProcess::NotRunning; }));
  // A start that was handed over ends with 0, as the first test shows, so 3 tells that this one
  // went its own way.
  EXPECT_EQ(second.exitCode(), 3);
  QCoreApplication::processEvents();
  EXPECT_TRUE(receiver.events.empty());
}

TEST(RunOnlyOnce, AWrongTagOrAMalformedBlockIsRefusedAndAsksNothing) {
  test::ProgramEnv env;
  Receiver receiver;
  ASSERT_TRUE(receiver.guard.SetClassName());
  const std::string server = receiver.guard.ServerName();

  EXPECT_EQ(Ask(server, EncodeCopyData(TRunThisOnlyOnce::kProgramTag + 1, {"Smith.ac7"})),
            kRefused);
  std::string oversized = EncodeCopyData(TRunThisOnlyOnce::kProgramTag, {"x"});
  // Overwrites the four bytes at offset 8 with one more than kMaxTextArea while the block stays as
  // short as it was.
  oversized.replace(8, 4, EncodeNumber(static_cast<std::uint32_t>(kMaxTextArea + 1)));
  EXPECT_EQ(Ask(server, oversized), kRefused);
  EXPECT_EQ(Ask(server, EncodeNumber(0x77)), kRefused);
  QCoreApplication::processEvents();
  EXPECT_TRUE(receiver.events.empty());

  // An empty parameter ends the list: of "a", "" and "b" only "a" is delivered, though the block
  // is accepted.
  EXPECT_EQ(Ask(server, EncodeCopyData(TRunThisOnlyOnce::kProgramTag, {"a", "", "b"})), kAccepted);
  EXPECT_EQ(Ask(server, EncodeRestore()), kAccepted);
  test::RunUntil([&] { return receiver.events.size() == 2; });
  EXPECT_EQ(receiver.events, (std::vector<std::string>{"params [a]", "restore"}));
}

TEST(RunOnlyOnce, TheSocketIsTheUsersOnlyAndOneLeftByACrashIsReplaced) {
  test::ProgramEnv env;
  Receiver first;
  const std::string server = first.guard.ServerName();
  ASSERT_FALSE(server.empty());
  // A socket file nobody listens on, as a crashed run leaves it.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", server.c_str());
  // Binding creates the file, and closing the descriptor does not remove it, which leaves a name
  // without a listener.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  ASSERT_TRUE(fs::exists(server));

  ASSERT_TRUE(first.guard.SetClassName());
  struct stat info {};
  ASSERT_EQ(stat(server.c_str(), &info), 0);
  // Masks the rights of group and others: mode 0600 gives 0, while 0660 would leave 060 and fail.
  EXPECT_EQ(info.st_mode & 077, 0u);
  EXPECT_EQ(Ask(server, EncodeRestore()), kAccepted);

  // A second program of the same settings folder does not take it over.
  Receiver second;
  EXPECT_FALSE(second.guard.SetClassName());
}

TEST(RunOnlyOnce, ProgramsOfOtherSettingsFoldersDoNotMeet) {
  test::ProgramEnv env;
  Receiver receiver;
  const std::string mine = receiver.guard.ServerName();
  test::EnvVariable other("TW6_CONFIG_DIR", (env.root.path() / "other").string());
  // The same object gives another name once the variable changes, so the name follows the settings
  // folder at the time of the call.
  EXPECT_NE(receiver.guard.ServerName(), mine);
  EXPECT_EQ(fs::path(mine).parent_path(), env.root.path() / "run");
}

}  // namespace
}  // namespace tw
