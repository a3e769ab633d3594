// The outside programs as the desktop sees them: the URL handlers of
// QDesktopServices record what the browser and the file viewers would be
// asked to open, and a stand-in calculator is started and closed for real.
#include <gmock/gmock.h>

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QUrl>
#include <filesystem>

#include "base/Folders.h"
#include "services/GenSwitchTestSupport.h"
#include "services/HelpTopics.h"
#include "services/ui/QtDesktop.h"
#include "support/RunningCopies.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for the browser and the file viewers by keeping each address in the order it was
// opened. QDesktopServices calls Open by its name, so it has to be a slot of a class with
// Q_OBJECT.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  std::vector<std::string> urls;
 public slots:
  void Open(const QUrl& url) { urls.push_back(url.toString().toStdString()); }
};

// Connects the launchers and the help to a real TQtDesktop, whose requests end in the recorder.
class QtDesktopTest : public ::testing::Test {
 protected:
  QtDesktopTest() {
    for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, &recorder, "Open");
    env.gen.Launchers.Desktop = &desktop;
    env.gen.Help.Desktop = &desktop;
    // The program folder is moved below the temporary root, so that manuals and help pages can be
    // written there.
    SetProgPath(env.root.path() / "program");
  }
  ~QtDesktopTest() override {
    // The handlers belong to the whole process and point at the recorder, so they are removed
    // before it is destroyed.
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
    SetProgPath(program);
  }

  // The file names of the local files opened.
  std::vector<std::string> FilesOpened() const {
    std::vector<std::string> names;
    for (const std::string& url : recorder.urls)
      names.push_back(fs::path(QUrl(QString::fromStdString(url)).toLocalFile().toStdString())
                          .filename()
                          .string());
    return names;
  }

  // Schemes that must be refused are registered too; if one slipped through, it would show up in
  // the recorder instead of starting a program.
  static constexpr const char* kSchemes[] = {"http", "https", "ftp", "javascript", "file"};
  // Initialised before the constructor body changes the path, so it holds the value to put back.
  std::string program = ProgPath();
  test::GenSwitchEnv env;
  UrlRecorder recorder;
  TQtDesktop desktop;
};

TEST_F(QtDesktopTest, OnlyWebAddressesReachTheBrowser) {
  for (const char* address :
       {"www.x.org", "HTTP://x.org", "https://x.org", "ftp://x.org", "javascript:x"})
    env.gen.Launchers.OpenWebPage(address);
  EXPECT_THAT(recorder.urls, ElementsAre("http://www.x.org", "http://x.org", "https://x.org"));
  ASSERT_EQ(env.port.messages.size(), 2u);
  for (const MessageRequest& message : env.port.messages) {
    EXPECT_EQ(message.heading, "Browser");
    EXPECT_EQ(message.text, "Cannot open browser");
  }
}

TEST_F(QtDesktopTest, AManualIsOpenedAsALocalFile) {
  // The manual is not on disc yet, so a message appears and nothing is opened.
  env.gen.Launchers.OpenManual("Tw6_User_Manual.pdf");
  EXPECT_THAT(recorder.urls, IsEmpty());
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Cannot Open Manual");

  const fs::path manual = fs::path(ManualsPath()) / "Tw6_User_Manual.pdf";
  fs::create_directories(manual.parent_path());
  test::WriteBytes(manual, "%PDF-1.4\n");
  env.gen.Launchers.OpenManual("Tw6_User_Manual.pdf");
  ASSERT_EQ(recorder.urls.size(), 1u);
  EXPECT_EQ(QUrl(QString::fromStdString(recorder.urls[0])).toLocalFile().toStdString(),
            manual.string());
  // Still the one message from the first try: opening the manual that now exists adds none.
  EXPECT_EQ(env.port.messages.size(), 1u);
}

TEST_F(QtDesktopTest, EveryHelpContextOpensItsPageAndOthersTheContents) {
  const fs::path help = HelpPath();
  fs::create_directories(help);
  test::WriteBytes(help / std::string(kHelpContentsPage), "<html/>");
  std::vector<std::string> pages;
  for (const THelpTopic& topic : HelpTopics()) {
    test::WriteBytes(help / std::string(topic.Page), "<html/>");
    pages.emplace_back(topic.Page);
    env.gen.Help.ShowContext(topic.Context);
  }
  // Pages are compared in table order, so a topic that led to the contents or to another topic's
  // page would show.
  EXPECT_EQ(FilesOpened(), pages);

  recorder.urls.clear();
  // This page was written in the loop above; removing it makes a known context fall back in the
  // same way as an unknown one.
  fs::remove(help / std::string(HelpPageOf(1060)));
  env.gen.Help.ShowContext(99999);  // not in the table
  env.gen.Help.ShowContext(1060);   // its page is missing
  EXPECT_THAT(FilesOpened(), ElementsAre("contents.htm", "contents.htm"));
  EXPECT_THAT(env.port.messages, IsEmpty());

  // With the contents gone as well there is nothing to fall back on. No third address is recorded,
  // and the message names the help folder.
  fs::remove(help / std::string(kHelpContentsPage));
  env.gen.Help.ShowContext(99999);
  EXPECT_EQ(recorder.urls.size(), 2u);
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Help Not Installed");
  EXPECT_THAT(env.port.messages[0].text, ::testing::HasSubstr(help.string()));
}

TEST_F(QtDesktopTest, TheCalculatorStartsOnceAndOnlyItIsClosed) {
  const fs::path standIn = TW_CALCULATOR_STAND_IN;
  test::EnvVariable configured("TW6_CALCULATOR", standIn.string());
  QProcess someoneElses;  // the same program, not started by the launcher
  someoneElses.start(QString::fromStdString(standIn.string()), {});
  ASSERT_TRUE(someoneElses.waitForStarted());

  env.gen.Launchers.ShowCalculator();
  env.gen.Launchers.ShowCalculator();
  EXPECT_THAT(env.port.messages, IsEmpty());
  EXPECT_TRUE(env.gen.CalculatorStarted);
  // One copy is the test's own and one the launcher's, so the second ShowCalculator started
  // nothing.
  EXPECT_EQ(test::RunningCopies(standIn).size(), 2u);

  env.gen.Launchers.CloseCalculator();
  // The launcher must close the process it started and not every copy of that program, so the
  // test's own is left running.
  EXPECT_THAT(test::RunningCopies(standIn), ElementsAre(someoneElses.processId()));
  EXPECT_EQ(someoneElses.state(), QProcess::Running);
  someoneElses.kill();
  someoneElses.waitForFinished();
}

}  // namespace
}  // namespace tw

#include "QtDesktopTest.moc"
