/*
 * Downloads a price history from a local server and checks that the saved file is handed on for
 * copying into a Companies file, and that a failed, cancelled or refused choice copies nothing.
 * The fixture joins the fetch, the poll driver and the dial-up dialog over one shared table of
 * sources. The user's choice comes from a script, and the copy step only records what it was
 * given.
 */
#include <gtest/gtest.h>

#include "base/ScriptedUiPort.h"
#include "download/HistoryDownload.h"
#include "download/PollRunHost.h"
#include "download/ThreadServer.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

TEST(HistoryDownload, TheFileIsNamedAfterTheCode) {
  EXPECT_EQ(HistoryFileName("AB.", "csv"), "AB_.csv");
  EXPECT_EQ(HistoryFileName("VOXA", "txt"), "VOXA.txt");
  EXPECT_EQ(HistoryFileName("A.B", "csv"), "A.B.csv");
  EXPECT_EQ(HistoryFileName("-", "csv"), "");
  EXPECT_EQ(HistoryFileName("", "csv"), "");
  EXPECT_EQ(HistoryFileName("../x", "csv"), "") << "refused before any request";
  EXPECT_EQ(HistoryFileName("a/b", "csv"), "");
}

class ScriptedHistoryDialog : public THistoryDialogPort {
 public:
  std::optional<THistoryChoice> answer;
  bool Choose(const std::vector<std::string>&, const std::string&,
              THistoryChoice& choice) override {
    // With no answer set, the choice is left as it came and false is returned, which stands for
    // the user cancelling.
    if (answer) choice = *answer;
    return answer.has_value();
  }
};

class RecordingCopy : public THistoryCopyPort {
 public:
  struct TCall {
    std::string companiesFile;
    std::filesystem::path historyFile;
    std::string name;
  };
  std::vector<TCall> calls;
  void CopyHistoryFile(const std::string& companiesFile, const std::filesystem::path& historyFile,
                       const std::string& name) override {
    calls.push_back({companiesFile, historyFile, name});
  }
};

class HistoryDownloadTest : public testing::Test {
 protected:
  HistoryDownloadTest() {
    sources.Count = 2;
    TMasterFile& web = sources.Sources[1];
    web.Name = "Kestrel Data";
    web.Method = dmInternet;
    web.WebSite = server.Origin();
    web.HistsLocation = "[URL]/hist";
    web.Path = dir.path().string();
    web.PriceFile.Extension = "csv";
    // Copied only once source 1 is filled in, so source 2 differs from it in name and method
    // alone. A refusal of source 2 is then due to its method and not to a blank location.
    sources.Sources[2] = web;
    sources.Sources[2].Name = "Teletext";
    sources.Sources[2].Method = dmIndependent;
  }

  test::TempDir dir;
  test::ThreadServer server{"01Mar13,1.5\r\n", {"/hist/GONE.csv"}};
  ScriptedUiPort ui;
  // Members are built in this order, so history and dialup get this table while it is still empty;
  // the constructor's body fills it afterwards, and tests may change it later still.
  TMasterFiles sources;
  TOptInternet connection;
  TPollDriver driver;
  THttpFetch fetch{driver};
  TAlwaysOnLine line;
  TPollRunHost host{driver};
  TDialupDlg dialup{host, line, fetch, nullptr, connection, sources};
  ScriptedHistoryDialog dialog;
  RecordingCopy copy;
  TDownHistoryDlg history{dialog, dialup, copy, sources};
};

// The code "HF." shows that the address requested and the file saved use the same altered name,
// HF_.csv.
TEST_F(HistoryDownloadTest, TheDownloadedHistoryIsCopiedIntoTheCompaniesFile) {
  dialog.answer = THistoryChoice{"Heron Foods", "HF.", 1};
  history.CompaniesFile = "heron";
  EXPECT_FALSE(history.Execute({"Heron Foods"}, "Heron Foods").Failed);
  EXPECT_EQ(server.Paths(), std::vector<std::string>{"/hist/HF_.csv"});
  EXPECT_EQ(test::ReadBytes(dir / "HF_.csv"), "01Mar13,1.5\r\n");
  ASSERT_EQ(copy.calls.size(), 1u);
  EXPECT_EQ(copy.calls[0].companiesFile, "heron");
  EXPECT_EQ(copy.calls[0].historyFile, dir / "HF_.csv");
  EXPECT_EQ(copy.calls[0].name, "Heron Foods");
}

TEST_F(HistoryDownloadTest, NothingIsCopiedAfterAFailureOrCancel) {
  dialog.answer = THistoryChoice{"Gone Ltd", "GONE", 1};
  const TDownloadOutcome failed = history.Execute({"Gone Ltd"}, "Gone Ltd");
  EXPECT_TRUE(failed.Failed);
  EXPECT_NE(failed.Reason.find("404 Not Found"), std::string::npos) << failed.Reason;
  dialog.answer.reset();
  // Cancelling is not a failure. The server's count stays at one request, the earlier one for
  // GONE, so the cancelled run asked for nothing.
  EXPECT_FALSE(history.Execute({"Gone Ltd"}, "Gone Ltd").Failed);
  EXPECT_TRUE(copy.calls.empty());
  EXPECT_EQ(server.Paths().size(), 1u);
}

TEST_F(HistoryDownloadTest, AChoiceThatCannotBeDownloadedSaysWhy) {
  const struct {
    THistoryChoice choice;
    const char* text;
  } cases[] = {
      {{"Heron Foods", "-", 1}, "No code name entered for Heron Foods"},
      {{"Heron Foods", "HF", 2}, "Download method for Teletext is not Internet"},
      {{"Heron Foods", "../HF", 1}, "The code ../HF cannot name a file"},
  };
  for (const auto& c : cases) {
    const THistoryProblem problem = CheckHistoryChoice(c.choice, sources);
    EXPECT_EQ(problem.Heading, "Cannot Download");
    EXPECT_EQ(problem.Text, c.text);
  }
  sources.Sources[1].HistsLocation.clear();
  EXPECT_EQ(CheckHistoryChoice({"Heron Foods", "HF", 1}, sources).Text,
            "Download location for histories for Kestrel Data is blank");
  EXPECT_FALSE(CheckHistoryChoice({"Heron Foods", "HF", 2}, sources).Text.empty());
}

}  // namespace
}  // namespace tw
