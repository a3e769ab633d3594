#include <gtest/gtest.h>

#include <cerrno>

#include "ShellTestEnv.h"
#include "base/FileOps.h"
#include "base/WindowTags.h"
#include "settings/OptOperation.h"
#include "shell/CloseQuery.h"
#include "support/FaultyFileOps.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::ShellEnv;

std::vector<std::string> Headings(const ScriptedUiPort& port) {
  std::vector<std::string> headings;
  for (const MessageRequest& message : port.messages) headings.push_back(message.heading);
  return headings;
}

// A run after the first, with its settings on disc and nothing changed yet.
struct CloseEnv : ShellEnv {
  CloseEnv() {
    SetupFile().LoadAll();
    SetupFile().MarkFirstRun();
    port.messages.clear();
  }
  fs::path Oper() const { return SetupFile().IniPath(scOperation); }
};

struct CloseCase {
  const char* name;
  std::vector<int> modified;
  std::vector<int> answers;
  int failingSave;  // the kind whose save fails, 0 for none
  bool canClose;
  std::vector<std::string> questions;
  std::vector<int> saved;      // kinds written to disc
  std::vector<int> forgotten;  // kinds whose current name became "-"
};

const char* const kFiles[] = {"", "Smith.ac7", "Shares.pr7", "Current.ba3"};

class CloseQueryTable : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseQueryTable, FileQuestionsComeFirstAndTheFirstRefusalKeepsTheProgramOpen) {
  const CloseCase& c = GetParam();
  CloseEnv env;
  for (const int kind : {fkPortfolio, fkCompanies, fkBank}) env.Load(kind, kFiles[kind]);
  for (const int kind : c.modified) env.Modify(kind, "changed");
  for (const int answer : c.answers) env.port.QueueAnswer(answer);
  if (c.failingSave)
    env.docs.refuse[c.failingSave] = TStatus::Of(StatusCode::Refused, "a text holds a line break");
  SetupFile().PresChanged = true;  // a settings change waits for the close
  const std::string presBefore = ReadBytes(SetupFile().IniPath(scPresentation));

  EXPECT_EQ(FormCloseQuery(), c.canClose);
  EXPECT_EQ(env.gen.Closing, c.canClose);
  std::vector<std::string> asked = Headings(env.port);
  if (c.failingSave) asked.pop_back();  // the message why the save failed
  EXPECT_EQ(asked, c.questions);
  std::vector<int> saved;
  for (const int kind : {fkPortfolio, fkCompanies, fkBank})
    if (test::GenSwitchEnv::ContentsOf(kind, env.Normal(kind, kFiles[kind])) == "changed")
      saved.push_back(kind);
  EXPECT_EQ(saved, c.saved);
  std::vector<int> forgotten;
  for (const int kind : {fkPortfolio, fkCompanies, fkBank})
    if (Current(kind).Name == "-") forgotten.push_back(kind);
  EXPECT_EQ(forgotten, c.forgotten);
  // The settings are written only once the files let the program close.
  EXPECT_EQ(SetupFile().PresChanged, !c.canClose);
  if (!c.canClose) {
    EXPECT_EQ(ReadBytes(SetupFile().IniPath(scPresentation)), presBefore);
  }
}

const std::string kAskPortfolio = "Save Current Portfolio File";
const std::string kAskCompanies = "Save Current Companies File";
const std::string kAskBank = "Save Current Bank File";

INSTANTIATE_TEST_SUITE_P(
    Cases, CloseQueryTable,
    ::testing::Values(CloseCase{"NothingModified", {}, {}, 0, true, {}, {}, {}},
                      CloseCase{"CancelOnCompaniesAsksNoBank",
                                {fkCompanies, fkBank},
                                {mrCancel},
                                0,
                                false,
                                {kAskCompanies},
                                {},
                                {}},
                      CloseCase{"NoOnPortfolioForgetsIt",
                                {fkPortfolio},
                                {mrNo},
                                0,
                                true,
                                {kAskPortfolio},
                                {},
                                {fkPortfolio}},
                      CloseCase{"YesToEachSavesThem",
                                {fkPortfolio, fkCompanies, fkBank},
                                {mrYes, mrYes, mrYes},
                                0,
                                true,
                                {kAskPortfolio, kAskCompanies, kAskBank},
                                {fkPortfolio, fkCompanies, fkBank},
                                {}},
                      CloseCase{"AFailedSaveStopsTheClose",
                                {fkPortfolio, fkBank},
                                {mrYes},
                                fkPortfolio,
                                false,
                                {kAskPortfolio},
                                {},
                                {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An unattended run closes with nobody to answer: the files it changed
// and could not save are dropped without a question (the run has named
// them already), and nothing is written into them.
// The child windows close before the program, unless nobody watches it or
// a long run still works through them: they then go with the main window.
TEST(CloseQuery, TheWindowsCloseFirstUnlessARunStillUsesThem) {
  struct Case {
    bool batch, longRun, closed;
  };
  for (const Case& c :
       {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(std::to_string(c.batch) + std::to_string(c.longRun));
    CloseEnv env;
    env.mainForm.Open(wtEnterTransactions);
    test::FakeHost host;
    host.longRun = c.longRun;
    BatchMode = c.batch;
    FormClose(env.gen, host);
    BatchMode = false;
    EXPECT_EQ(env.mainForm.windows.empty(), c.closed);
  }
}

TEST(CloseQuery, WithNobodyToAnswerChangedFilesAreDroppedUnasked) {
  CloseEnv env;
  for (const int kind : {fkPortfolio, fkCompanies, fkBank}) env.Load(kind, kFiles[kind]);
  env.Modify(fkCompanies, "changed");
  BatchMode = true;
  EXPECT_TRUE(FormCloseQuery());
  EXPECT_TRUE(env.port.messages.empty()) << env.port.messages[0].heading;
  EXPECT_EQ(Current(fkCompanies).Name, "-");
  EXPECT_NE(
      test::GenSwitchEnv::ContentsOf(fkCompanies, env.Normal(fkCompanies, kFiles[fkCompanies])),
      "changed");
}

TEST(CloseQuery, AYesSaveIsInTheRecentListTheSettingsKeep) {
  CloseEnv env;
  env.Load(fkPortfolio, "Smith.ac7");
  env.Modify(fkPortfolio, "changed");
  LastFiles = {};
  SetupFile().OperChanged = false;
  env.port.QueueAnswer(mrYes);
  ASSERT_TRUE(FormCloseQuery());
  EXPECT_NE(ReadBytes(env.Oper()).find("Smith.ac7"), std::string::npos);
  EXPECT_FALSE(SetupFile().OperChanged);
}

TEST(CloseQuery, NothingChangedClosesWithoutWritingAFile) {
  CloseEnv env;
  const auto written = fs::last_write_time(env.Oper());
  const auto files = std::distance(fs::directory_iterator(env.Oper().parent_path()), {});
  EXPECT_TRUE(FormCloseQuery());
  EXPECT_TRUE(env.port.messages.empty());
  EXPECT_EQ(fs::last_write_time(env.Oper()), written);
  EXPECT_EQ(std::distance(fs::directory_iterator(env.Oper().parent_path()), {}), files);
}

TEST(CloseQuery, TheFirstCloseWritesTheFirstRunMarker) {
  ShellEnv env;
  SetupFile().LoadAll();
  ASSERT_FALSE(SetupFile().HasRunBefore());
  EXPECT_TRUE(FormCloseQuery());
  EXPECT_TRUE(SetupFile().HasRunBefore());
}

// What the close tells of the documents, each call with whether a Bank file
// was still open at that moment.
class ClosePostings : public TUnsavedPostings {
 public:
  std::vector<std::string> calls;
  std::vector<std::string> FilesToChangeBack() const override { return {"Current.ba3"}; }
  std::vector<TPostingsInBank> CarriedOnDrop() const override { return {}; }
  TStatus Saving(int, const std::string&) override { return {}; }
  void Saved(int kind) override { calls.push_back("Saved " + std::to_string(kind)); }
  void Dropped(int kind) override {
    calls.push_back("Dropped " + std::to_string(kind) +
                    (Current(fkBank).Loaded ? " (Bank open)" : ""));
  }
};

TEST(CloseQuery, AnUnsavedPortfoliosPostingsAreUndoneInTheBankFilesOnDisc) {
  struct Row {
    const char* name;
    bool bankModified;
    std::vector<int> answers;  // Portfolio, then Bank
    std::vector<std::string> calls;
  };
  const Row rows[] = {
      // The Portfolio's share in the Bank document goes with it, before
      // the document's drop carries what is left of it.
      {"Bank not saved", true, {mrNo, mrNo}, {"Dropped 1", "Dropped 3"}},
      {"Bank saved", true, {mrNo, mrYes}, {"Saved 3", "Dropped 1"}},
      {"Bank unchanged", false, {mrNo}, {"Dropped 1"}},
      {"Portfolio saved", true, {mrYes, mrNo}, {"Saved 1", "Dropped 3"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CloseEnv env;
    ClosePostings postings;
    env.gen.PortfolioPostings = &postings;
    env.Load(fkPortfolio, "Smith.ac7");
    env.Load(fkBank, "Current.ba3");
    env.Modify(fkPortfolio, "changed");
    if (row.bankModified) env.Modify(fkBank, "changed");
    for (const int answer : row.answers) env.port.QueueAnswer(answer);
    postings.calls.clear();
    EXPECT_TRUE(FormCloseQuery());
    env.gen.PortfolioPostings = nullptr;
    EXPECT_EQ(postings.calls, row.calls);
  }
}

// The settings folder refuses every new file, as a read-only folder does.
struct ReadOnlyFolder : test::FaultyFileOps {
  ReadOnlyFolder() {
    failFrom = 0;
    failCount = -1;
    error = EROFS;
  }
};

TEST(CloseQuery, UnsavableSettingsAskOnceNamingTheFileAndTheAnswerDecides) {
  struct Row {
    int answer;
    int failedWrites;  // -1: the folder stays read-only
    bool canClose;
    bool saved;
  };
  const Row rows[] = {
      {mrNo, -1, true, false},
      {mrCancel, -1, false, false},
      {mrYes, 1, true, true},  // writable again when Yes is answered
  };
  for (const Row& row : rows) {
    CloseEnv env;
    SetupFile().OperChanged = true;
    MiscOper.MaxWindows = 7;
    env.port.QueueAnswer(row.answer);
    test::FaultyFileOps refusing;
    refusing.failFrom = 0;
    refusing.failCount = row.failedWrites;
    refusing.error = EROFS;
    bool canClose = false;
    {
      ScopedFileOps scoped(refusing);
      canClose = FormCloseQuery();
    }
    EXPECT_EQ(canClose, row.canClose);
    ASSERT_EQ(env.port.messages.size(), 1u);
    const MessageRequest& asked = env.port.messages.front();
    EXPECT_EQ(asked.heading, "Save Setup File");
    EXPECT_NE(asked.text.find("[tw6_oper.ini]"), std::string::npos);
    EXPECT_NE(asked.text.find("read-only"), std::string::npos);
    EXPECT_EQ(asked.buttons, mbYesNoCancel);
    EXPECT_EQ(ReadBytes(env.Oper()).find("Max Windows=7") != std::string::npos, row.saved);
  }
}

// An unattended run cannot answer: unsavable settings are told with their
// file and reason, nothing is asked, and the close is refused so that the
// run ends as one that left a change unsaved.
TEST(CloseQuery, WithNobodyToAnswerUnsavableSettingsAreToldNotAsked) {
  CloseEnv env;
  SetupFile().OperChanged = true;
  BatchMode = true;
  ReadOnlyFolder refusing;
  bool canClose = true;
  {
    ScopedFileOps scoped(refusing);
    canClose = FormCloseQuery();
  }
  EXPECT_FALSE(canClose);
  ASSERT_EQ(env.port.messages.size(), 1u);
  const MessageRequest& told = env.port.messages.front();
  EXPECT_EQ(told.heading, "Save Setup File");
  EXPECT_NE(told.text.find("[tw6_oper.ini]"), std::string::npos);
  EXPECT_EQ(told.text.find('?'), std::string::npos) << told.text;
  EXPECT_EQ(told.buttons, mbOK);
}

}  // namespace
}  // namespace tw
