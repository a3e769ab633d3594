/*
 * Tests the launchers for web pages, manuals, the calculator and log files against a fake desktop
 * and dialer, so nothing real is opened, started or dialled. The launchers belong to the gen
 * object of a GenSwitchEnv. What they ask for lands in the fakes' records, what they tell the user
 * lands in env.port.messages, and their state shows in fields of gen such as ConnectFailed and
 * CalculatorStarted. Tests steer a call by the answers set in the fakes and then compare these
 * places.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/Folders.h"
#include "services/DesktopPort.h"
#include "services/Dialer.h"
#include "services/GenSwitchTestSupport.h"
#include "services/Launchers.h"
#include "settings/SetupFile.h"

namespace tw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Requests are recorded before the answer is given, so opened and started also hold attempts that
// were refused.
class FakeDesktop : public TDesktopPort {
 public:
  std::vector<std::string> opened;  // "url ..." or "file ..."
  std::vector<std::string> started;
  bool opens = true;
  bool starts = true;
  bool running = false;
  int closes = 0;

  bool OpenUrl(const std::string& url) override {
    opened.push_back("url " + url);
    return opens;
  }
  bool OpenFile(const std::string& path) override {
    opened.push_back("file " + path);
    return opens;
  }
  bool StartOwnProcess(const std::string& program, std::string& error) override {
    started.push_back(program);
    running = starts;
    if (!starts) error = "permission denied";
    return starts;
  }
  bool OwnProcessRunning() const override { return running; }
  void CloseOwnProcess() override {
    ++closes;
    running = false;
  }
};

class FakeDialer : public TDialer {
 public:
  TDialResult result;
  int connects = 0;
  TDialResult Connect(const TOptInternet&) override {
    ++connects;
    return result;
  }
};

class LaunchersTest : public ::testing::Test {
 protected:
  LaunchersTest() {
    launchers.Desktop = &desktop;
    launchers.Dialer = &dialer;
    SetProgPath(env.root.path() / "program");
    // ActiveConnection is global, so it is reset before and after each test to keep one test's
    // server from reaching the next.
    ActiveConnection = {};
  }
  ~LaunchersTest() override {
    SetProgPath(oldProgram);
    ActiveConnection = {};
  }

  // Members are initialised in this order: the program path is saved before the constructor body
  // replaces it, and env must exist before launchers can refer to its gen.
  std::string oldProgram = ProgPath();
  test::GenSwitchEnv env;
  FakeDesktop desktop;
  FakeDialer dialer;
  TLaunchers& launchers = env.gen.Launchers;
};

TEST_F(LaunchersTest, WebPagesOpenOnlyOverHttpAndOthersAreRefused) {
  launchers.OpenWebPage("www.x.org");
  launchers.OpenWebPage("HTTP://x.org");
  launchers.OpenWebPage("javascript:x");
  EXPECT_THAT(desktop.opened, ElementsAre("url http://www.x.org", "url HTTP://x.org"));
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Browser");
  EXPECT_EQ(env.port.messages[0].text, "Cannot open browser");
  EXPECT_EQ(env.port.messages[0].kind, MsgKind::Error);

  desktop.opens = false;
  launchers.OpenWebPage("https://x.org");
  EXPECT_EQ(env.port.messages.size(), 2u);
}

TEST_F(LaunchersTest, TheConnectionIsMadeOnlyForADialUpEntryThatMayDial) {
  // The server "-" does not dial even though neverDial is false, while a named server dials only
  // when neverDial is false.
  const struct {
    const char* server;
    bool neverDial;
    int connects;
  } cases[] = {{"-", false, 0}, {"Office", true, 0}, {"Office", false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.server);
    dialer.connects = 0;
    ActiveConnection.Server = c.server;
    ActiveConnection.NeverDial = c.neverDial;
    launchers.ConnectIfNeeded();
    EXPECT_EQ(dialer.connects, c.connects);
  }
  EXPECT_FALSE(env.gen.FirstConnectPending);
  EXPECT_FALSE(SetupFile().DownChanged);
}

TEST_F(LaunchersTest, AFailedConnectionOpensNoPage) {
  ActiveConnection.Server = "Office";
  ActiveConnection.NeverDial = false;
  // Both flags are set, so one result reports a failure and a changed login together. The page is
  // then dropped without a message, and the next successful connection clears ConnectFailed.
  dialer.result = {true, true};
  launchers.OpenWebPage("www.x.org");
  EXPECT_TRUE(env.gen.ConnectFailed);
  EXPECT_TRUE(SetupFile().DownChanged);  // the login was changed in the dialer
  EXPECT_THAT(desktop.opened, IsEmpty());
  EXPECT_THAT(env.port.messages, IsEmpty());

  dialer.result = {};
  launchers.OpenWebPage("www.x.org");
  EXPECT_FALSE(env.gen.ConnectFailed);
  EXPECT_THAT(desktop.opened, ElementsAre("url http://www.x.org"));
}

TEST_F(LaunchersTest, AManualOpensFromTheManualsFolderOrTellsWhereItShouldBe) {
  const std::string folder = ManualsPath();
  const std::string expectedText = "Cannot find this manual: \r" + std::string(12, ' ') +
                                   "Tw6_User_Manual.pdf\r\rThe file should be in this folder:\r" +
                                   std::string(12, ' ') + folder;
  // The file is missing, so the desktop is not asked at all and the warning names the file and its
  // folder.
  launchers.OpenManual("Tw6_User_Manual.pdf");
  EXPECT_THAT(desktop.opened, IsEmpty());
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Cannot Open Manual");
  EXPECT_EQ(env.port.messages[0].text, expectedText);
  EXPECT_EQ(env.port.messages[0].kind, MsgKind::Warning);
  EXPECT_FALSE(std::filesystem::exists(folder)) << "looking for a manual makes no folder";

  std::filesystem::create_directories(folder);
  const std::string manual = folder + "/Tw6_User_Manual.pdf";
  test::WriteBytes(manual, "%PDF-1.4");
  // Now the file exists but the desktop refuses it, which adds the hint about a PDF reader to the
  // same text.
  desktop.opens = false;
  launchers.OpenManual("Tw6_User_Manual.pdf");
  ASSERT_EQ(env.port.messages.size(), 2u);
  EXPECT_EQ(env.port.messages[1].text,
            expectedText +
                "\r\rA PDF reader must be installed to view pdf files.\r"
                "This may be the reason that you cannot open this manual.");

  desktop.opens = true;
  launchers.OpenManual("Tw6_User_Manual.pdf");
  EXPECT_EQ(env.port.messages.size(), 2u);
  // The refused attempt was recorded too, so only the last entry belongs to this call.
  EXPECT_EQ(desktop.opened.back(), "file " + manual);
}

TEST_F(LaunchersTest, TheCalculatorIsStartedOnceAndOnlyItIsClosed) {
  const std::string calculator = (env.root.path() / "my-calc").string();
  test::WriteBytes(calculator, "#!/bin/sh\n");
  ::chmod(calculator.c_str(), 0755);
  test::EnvVariable configured("TW6_CALCULATOR", calculator);

  launchers.CloseCalculator();  // nothing of ours runs yet
  EXPECT_EQ(desktop.closes, 0);
  launchers.ShowCalculator();
  // The second call finds the calculator running and starts nothing, so started keeps one entry.
  launchers.ShowCalculator();
  EXPECT_THAT(desktop.started, ElementsAre(calculator));
  EXPECT_TRUE(env.gen.CalculatorStarted);

  desktop.running = false;  // the user closed it
  launchers.ShowCalculator();
  EXPECT_EQ(desktop.started.size(), 2u);

  launchers.CloseCalculator();
  EXPECT_EQ(desktop.closes, 1);
  EXPECT_FALSE(env.gen.CalculatorStarted);
  EXPECT_THAT(env.port.messages, IsEmpty());
}

TEST_F(LaunchersTest, ACalculatorThatIsMissingOrDoesNotStartIsNamed) {
  {
    test::EnvVariable configured("TW6_CALCULATOR", "/no/such/calc");
    launchers.ShowCalculator();
  }
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Cannot Start Calculator");
  EXPECT_THAT(env.port.messages[0].text, ::testing::HasSubstr("/no/such/calc"));

  test::EnvVariable configured("TW6_CALCULATOR", "/bin/sh");
  // /bin/sh exists, so this failure comes from the desktop, whose error text must reach the
  // message.
  desktop.starts = false;
  launchers.ShowCalculator();
  ASSERT_EQ(env.port.messages.size(), 2u);
  EXPECT_THAT(env.port.messages[1].text, ::testing::HasSubstr("/bin/sh"));
  EXPECT_THAT(env.port.messages[1].text, ::testing::HasSubstr("permission denied"));
  EXPECT_FALSE(env.gen.CalculatorStarted);
}

TEST_F(LaunchersTest, ALogOpensInTheTextApplicationWhichIsNeverClosed) {
  launchers.OpenInNotepad("/data/logs/download.log");
  EXPECT_THAT(desktop.opened, ElementsAre("file /data/logs/download.log"));
  EXPECT_EQ(env.gen.NotepadTitle, "download.log - NotePad");
  // Closing forgets the title, which was built from the last part of the path, and asks the
  // desktop to close nothing.
  launchers.CloseNotepad();
  EXPECT_EQ(env.gen.NotepadTitle, "");
  EXPECT_EQ(desktop.closes, 0);
}

}  // namespace
}  // namespace tw
