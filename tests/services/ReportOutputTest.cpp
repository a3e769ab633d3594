/*
 * Checks how the report service finds out what to print or save, asks for a file name or the
 * copies, and hands the job to the window owners. The fixture puts recording fakes in place of the
 * three controllers, the name check dialog and the printer dialogs, all but the last writing into
 * one JobLog. A test opens a window by its tag, queues the user's answers, calls the service and
 * compares the log. The log also records whether SavingReportToFile was set while a job ran, since
 * the flag must be down again afterwards.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "base/CurrentFile.h"
#include "base/WindowTags.h"
#include "services/GenSwitchTestSupport.h"
#include "services/ReportOutput.h"

namespace tw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Every job the owners were handed: "Port 2 /path 1", with "(saving)" when
// it came while SavingReportToFile was set.
struct JobLog {
  // Must be set before the first job, as Note reads the saving flag through it; the fixture's
  // constructor does so.
  const TGenSwitch* gen = nullptr;
  std::vector<std::string> jobs;
  bool throwOnJob = false;

  void Note(const std::string& owner, int mode, const std::string& path, int copies) {
    // The job is logged before the throw, so even a failing writer leaves its entry. The flag is
    // read at this moment because it is cleared by the time the test looks.
    jobs.push_back(owner + " " + std::to_string(mode) + " " + path + " " + std::to_string(copies) +
                   (gen->SavingReportToFile ? " (saving)" : ""));
    if (throwOnJob) throw std::runtime_error("writer failed");
  }
};

// Passes its save jobs to the shared log in place of writing a report. Bank and Comp do the same
// under their own names, so the order of the log shows the order in which the owners were called.
class Port : public test::FakeControllers::Port {
 public:
  Port(std::vector<std::string>& calls, JobLog& log)
      : test::FakeControllers::Port(calls), log_(log) {}
  void SaveActiveReport(int mode, const std::string& path, int copies) override {
    log_.Note("Port", mode, path, copies);
  }
  void ApplySmartScroll() override { log_.jobs.push_back("Port smart scroll"); }
  void ApplyReportFonts() override { log_.jobs.push_back("Port fonts"); }

 private:
  JobLog& log_;
};

class Bank : public test::FakeControllers::Bank {
 public:
  Bank(std::vector<std::string>& calls, JobLog& log)
      : test::FakeControllers::Bank(calls), log_(log) {}
  void SaveActiveReport(int mode, const std::string& path, int copies) override {
    log_.Note("Bank", mode, path, copies);
  }
  void ApplySmartScroll() override { log_.jobs.push_back("Bank smart scroll"); }
  void ApplyReportFonts() override { log_.jobs.push_back("Bank fonts"); }

 private:
  JobLog& log_;
};

class Comp : public test::FakeControllers::Comp {
 public:
  Comp(std::vector<std::string>& calls, JobLog& log)
      : test::FakeControllers::Comp(calls), log_(log) {}
  // The text a chart's proposed file name is made from; a test sets it before saving.
  std::string chartNameCode;
  void PrintOrSaveActive(int mode, const std::string& path, int copies) override {
    log_.Note("Comp", mode, path, copies);
  }
  std::string ActiveChartNameCode() const override { return chartNameCode; }
  void ApplySmartScroll() override { log_.jobs.push_back("Comp smart scroll"); }
  void ApplyReportFonts() override { log_.jobs.push_back("Comp fonts"); }

 private:
  JobLog& log_;
};

class NameCheck : public TNameCheckReport {
 public:
  explicit NameCheck(JobLog& log) : log_(log) {}
  // Off by default, so that jobs go to the three controllers unless a test turns the dialog on.
  bool active = false;
  bool IsActive() const override { return active; }
  void PrintOrSaveReport(int mode, const std::string& path, int copies) override {
    log_.Note("NameCheck", mode, path, copies);
  }

 private:
  JobLog& log_;
};

// Plays the user at the print dialog: confirm is the button pressed and copies the number entered.
// The counters show whether the service asked at all.
class PrinterDialogs : public TPrinterDialogs {
 public:
  bool confirm = true;
  int copies = 1;
  int asked = 0;
  int setups = 0;
  bool AskPrint(int& chosen) override {
    ++asked;
    // Filled in even when the answer is no, so a caller has to go by the result and not by the
    // number.
    chosen = copies;
    return confirm;
  }
  void PrinterSetup() override { ++setups; }
};

class ReportOutputTest : public ::testing::Test {
 protected:
  ReportOutputTest() {
    log.gen = &env.gen;
    env.gen.PortSwitch = &port;
    env.gen.BankSwitch = &bank;
    env.gen.CompSwitch = &comp;
    env.gen.Reports.Dialogs = &dialogs;
    env.gen.Reports.NameCheck = &nameCheck;
    // A folder below the test's own root, created here because one test writes a file into it
    // before saving.
    DataPaths[fkMiscellaneous] = (env.root.path() / "data" / "Miscellaneous").string();
    std::filesystem::create_directories(DataPaths[fkMiscellaneous]);
    // The current Portfolio's name is what makes the proposed names start with "Smith".
    TCurrentFile smith;
    smith.Name = "Smith";
    MakeCurrent(fkPortfolio, smith);
  }

  std::string Misc(const std::string& name) const {
    return (std::filesystem::path(DataPaths[fkMiscellaneous]) / name).string();
  }
  // The log expected from one save: the same mode, path and single copy for Port, Bank and Comp in
  // that order, each marked as saving.
  std::vector<std::string> AllSaved(const std::string& path, int mode) const {
    const std::string tail = " " + std::to_string(mode) + " " + path + " 1 (saving)";
    return {"Port" + tail, "Bank" + tail, "Comp" + tail};
  }

  // The order of these members matters: the fakes below take references to env's call list and to
  // log, so both must exist before them.
  test::GenSwitchEnv env;
  JobLog log;
  Port port{env.controllers.calls, log};
  Bank bank{env.controllers.calls, log};
  Comp comp{env.controllers.calls, log};
  NameCheck nameCheck{log};
  PrinterDialogs dialogs;
  TReportOutput& reports = env.gen.Reports;
};

// With no window open each entry point must return before it asks or hands on anything, so the
// dialogs, the file requests and the log all stay untouched.
TEST_F(ReportOutputTest, WithNoReportWindowNothingIsAskedOrHandedOn) {
  EXPECT_FALSE(reports.AnyReportWindow());
  reports.PrintActiveWindow();
  EXPECT_EQ(reports.SaveReportToFile(), "");
  EXPECT_EQ(reports.AskReportFileName("rtf"), "");
  reports.PrintOrExport(0, {}, 1);
  EXPECT_EQ(dialogs.asked, 0);
  EXPECT_THAT(env.port.fileRequests, IsEmpty());
  EXPECT_THAT(log.jobs, IsEmpty());
  EXPECT_FALSE(env.gen.SavingReportToFile);
}

TEST_F(ReportOutputTest, SavingProposesTheReportsNameInTheMiscellaneousFolder) {
  env.mainForm.Open(wtTransactionsReport);
  // The upper-case extension differs from the proposed rtf, so mode 2 in the log shows that the
  // mode follows the name chosen, not the default.
  const std::string chosen = Misc("Smith [Trans].CSV");
  env.port.QueueFileName({chosen, {}});

  EXPECT_EQ(reports.SaveReportToFile(), chosen);
  ASSERT_EQ(env.port.fileRequests.size(), 1u);
  const FileNameRequest& asked = env.port.fileRequests[0];
  EXPECT_EQ(asked.question, FileQuestion::SaveAs);
  EXPECT_EQ(asked.title, "Save (print) report to file");
  EXPECT_THAT(asked.filter, StartsWith("Rich text file  (*.rtf)|*.rtf|Hypertext file"));
  EXPECT_EQ(asked.defaultExtension, "rtf");
  EXPECT_EQ(asked.folder, DataPaths[fkMiscellaneous]);
  EXPECT_EQ(asked.fileName, "Smith [Trans]");
  EXPECT_EQ(asked.helpContext, 1065);
  // Each owner is told; each acts only for a window of its own.
  EXPECT_EQ(log.jobs, AllSaved(chosen, 2));
  EXPECT_FALSE(env.gen.SavingReportToFile);
}

TEST_F(ReportOutputTest, AGivenNameIsSavedWithoutAsking) {
  env.mainForm.Open(wtBankTransactionsReport);
  EXPECT_EQ(reports.SaveReportToFile("/tmp/x/out.TSV"), "/tmp/x/out.TSV");
  EXPECT_THAT(env.port.fileRequests, IsEmpty());
  EXPECT_EQ(log.jobs, AllSaved("/tmp/x/out.TSV", 1));
}

TEST_F(ReportOutputTest, CancellingOrAFailingWriterLeavesTheSavingFlagCleared) {
  env.mainForm.Open(wtTransactionsReport);
  EXPECT_EQ(reports.SaveReportToFile(), "");  // no answer queued: cancelled
  EXPECT_THAT(log.jobs, IsEmpty());
  EXPECT_FALSE(env.gen.SavingReportToFile);

  log.throwOnJob = true;
  // The exception passes through to the caller, so the flag has to be cleared on the way out as
  // well as on a normal return.
  EXPECT_THROW(reports.SaveReportToFile(Misc("a.rtf")), std::runtime_error);
  EXPECT_FALSE(env.gen.SavingReportToFile);
}

TEST_F(ReportOutputTest, AnExistingFileIsOverwrittenOnlyWhenTheUserAgrees) {
  env.mainForm.Open(wtTransactionsReport);
  const std::string existing = Misc("old.rtf");
  test::WriteBytes(existing, "old");
  env.port.QueueFileName({existing, {}});
  env.port.QueueFileName({Misc("new.rtf"), {}});
  // The No answers the question about old.rtf and leads back to the file dialog, which takes the
  // second queued name. As new.rtf does not exist, no second question follows and one message is
  // expected.
  env.port.QueueAnswer(mrNo);
  EXPECT_EQ(reports.SaveReportToFile(), Misc("new.rtf"));
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Save (print) report to file");
  EXPECT_THAT(env.port.messages[0].text, ::testing::HasSubstr("This file already exists."));

  env.port.QueueFileName({existing, {}});
  env.port.QueueAnswer(mrYes);
  EXPECT_EQ(reports.SaveReportToFile(), existing);
  EXPECT_EQ(test::ReadBytes(existing), "old");  // the owner writes, not this service
}

// An active name check dialog takes the job even when a report window is open: the second save has
// a transactions report open, yet only NameCheck is logged and the proposed name is a star.
TEST_F(ReportOutputTest, TheActiveNameCheckDialogAloneGetsTheJob) {
  nameCheck.active = true;
  EXPECT_TRUE(reports.AnyReportWindow());
  reports.SaveReportToFile(Misc("names.csv"));
  env.mainForm.Open(wtTransactionsReport);
  env.port.QueueFileName({Misc("checks.rtf"), {}});
  reports.SaveReportToFile();
  EXPECT_EQ(env.port.fileRequests.at(0).fileName, "*");
  EXPECT_THAT(log.jobs, ElementsAre("NameCheck 2 " + Misc("names.csv") + " 1 (saving)",
                                    "NameCheck 0 " + Misc("checks.rtf") + " 1 (saving)"));
}

TEST_F(ReportOutputTest, PrintingHandsTheChosenCopiesToTheOwners) {
  env.mainForm.Open(wtCurrentSummary);
  dialogs.copies = 3;
  reports.PrintActiveWindow();
  // The two spaces enclose the empty path of a print job, and there is no "(saving)" because
  // printing leaves that flag alone.
  EXPECT_THAT(log.jobs, ElementsAre("Port 0  3", "Bank 0  3", "Comp 0  3"));

  log.jobs.clear();
  dialogs.confirm = false;
  reports.PrintActiveWindow();
  EXPECT_EQ(dialogs.asked, 2);
  EXPECT_THAT(log.jobs, IsEmpty());

  reports.PrinterSetup();
  EXPECT_EQ(dialogs.setups, 1);
}

TEST_F(ReportOutputTest, AChartIsSavedAsAPictureUnderItsNameCode) {
  env.mainForm.Open(wtChartBase + 5);
  comp.chartNameCode = "A/B";
  EXPECT_TRUE(reports.ActiveIsChart());
  env.port.QueueFileName({Misc("A_B.gif"), {}});
  reports.SaveReportToFile();
  ASSERT_EQ(env.port.fileRequests.size(), 1u);
  EXPECT_EQ(env.port.fileRequests[0].title, "Save (print) chart to file");
  EXPECT_EQ(env.port.fileRequests[0].defaultExtension, "gif");
  EXPECT_EQ(env.port.fileRequests[0].fileName, "A_B");

  // The chart window is still open here, but the active dialog goes before it.
  nameCheck.active = true;
  EXPECT_FALSE(reports.ActiveIsChart());
}

TEST_F(ReportOutputTest, ASecurityCodeWithASlashProposesANameInTheFolderShown) {
  env.mainForm.Open(wtCompanyPricesReport);
  env.gen.CurrentSecurityCode = "A/B";
  // The caption keeps the slash; only the name put into the dialog is cleaned. No answer is
  // queued, so the save ends as cancelled once the request has been recorded.
  EXPECT_EQ(reports.ReportCaptionSuffix(), "A/B [Prices]");
  reports.SaveReportToFile();
  EXPECT_EQ(env.port.fileRequests.at(0).fileName, "A_B [Prices]");
}

TEST_F(ReportOutputTest, FontsAndSmartScrollingReachEveryController) {
  reports.ApplySmartScroll();
  reports.ApplyReportFonts();
  EXPECT_THAT(log.jobs, ElementsAre("Port smart scroll", "Bank smart scroll", "Comp smart scroll",
                                    "Port fonts", "Bank fonts", "Comp fonts"));
}

}  // namespace
}  // namespace tw
