// A dividend credited to a Bank file (or one saved there deleted), then
// the save questions answered in every order the program asks them,
// through Exit, another Bank file opened or handed over, the Bank window
// closed and the Portfolio saved: whatever the answers, the Bank file on
// disc ends holding the dividend exactly when the Portfolio on disc does,
// and each question says what its No does to the other file. The program
// stopped dead after any step leaves them so too, or leaves word of the
// difference that the next start offers to put right.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMessageBox>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Controllers.h"
#include "app/Program.h"
#include "base/CurrentFile.h"
#include "base/DateSerial.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "data/BankAccount.h"
#include "data/PortfolioFileReader.h"
#include "portfolio/BankEntriesSupport.h"
#include "portfolio/DividendPosting.h"
#include "services/GenSwitch.h"
#include "settings/OptTaxCosts.h"
#include "shell/CommandId.h"
#include "shell/RecentFileOpen.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"
#include "shell/ui/UserScript.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Button = QMessageBox::StandardButton;
using test::EntriesOfFile;
using test::Holds;

constexpr Button Yes = Button::Yes;
constexpr Button No = Button::No;
constexpr Button Cancel = Button::Cancel;

const std::string kDividend = "15Mar13 5 Brit Oil 90.00";
const std::string kHandEntry = "20Mar13 12 Weekly shop -40.00";

enum class Action { Exit, OpenOther, HandOver, CloseBankWindow, SavePortfolio };
enum class Change { AddDividend, DeleteDividend };

// What a program stopped dead leaves: the files and folders of the tree's
// data and settings, by their place in the tree (no bytes for a folder).
using Disc = std::map<std::string, std::optional<std::string>>;

// The private tree every run of the test takes in turn, each from the same
// files, so that the same files on disc are the same bytes whichever run
// left them.
struct Tree {
  test::ProgramEnv env;
  fs::path root = env.root.path();
  fs::path portfolios = root / "data" / "Portfolios";
  fs::path banks = root / "data" / "Banks";
  Disc fresh;

  Tree() {
    fs::create_directories(portfolios);
    fs::create_directories(banks);
    for (const char* name : {"A.ba3", "B.ba3"})
      fs::copy_file(test::FixturePath(std::string("transposting/") + name), banks / name);
    fs::copy_file(test::FixturePath("transposting/Posting.ac7"), portfolios / "Posting.ac7");
    fresh = Now();
  }

  Disc Now() const {
    Disc disc;
    for (const char* folder : {"data", "config"})
      for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string place = fs::relative(entry.path(), root).string();
        disc[place] =
            entry.is_directory() ? std::nullopt : std::optional(test::ReadBytes(entry.path()));
      }
    return disc;
  }

  // The tree as disc holds it, the program-wide state as before any run.
  void PutBack(const Disc& disc) const {
    env.state.Saved().Restore();
    for (const char* folder : {"data", "config"}) fs::remove_all(root / folder);
    for (const auto& [place, bytes] : disc) {
      fs::create_directories((root / place).parent_path());
      if (bytes)
        test::WriteBytes(root / place, *bytes);
      else
        fs::create_directories(root / place);
    }
  }

  std::string Bank(const std::string& name) const { return (banks / (name + ".ba3")).string(); }
};

bool PortfolioHoldsDividend(const Tree& tree) {
  TPortfolio saved;
  EXPECT_TRUE(LoadPortfolioFile(saved, tree.portfolios / "Posting.ac7").Status.ok());
  return saved.Dividends.Count() == 1;
}

// The program running on the Portfolio Posting and a Bank file open
// holding an entry the user typed: A itself, or B while A is not open.
// The change: a dividend of Brit Oil credited to A just added, or one
// saved in both files just deleted.
struct PostingRun {
  const Tree& tree;
  std::unique_ptr<TProgram> program;
  MainWindow* window = nullptr;
  std::vector<std::string> said;  // the message boxes as the user read them
  std::vector<Disc> stops;        // what a stop after each step leaves

  PostingRun(const Tree& in, bool bankOpen, Change change) : tree(in) {
    tree.PutBack(tree.fresh);
    program = std::make_unique<TProgram>(std::vector<std::string>{});
    EXPECT_TRUE(program->Start());
    window = program->Window();
    EXPECT_TRUE(test::RunUntil(test::StartUpDone));
    TaxRates.TaxRatesSame = false;  // the Portfolio opens as it is on disc
    TGenSwitch& gen = GenSwitch();
    EXPECT_TRUE(
        gen.Files.LoadFileOfKind(fkPortfolio, (tree.portfolios / "Posting.ac7").string(), false));
    EXPECT_TRUE(gen.Files.OpenFile(fkBank, tree.Bank(bankOpen ? "A" : "B")));
    if (change == Change::AddDividend) {
      TypeBankEntry();
      AddDividend();
      return;
    }
    AddDividend();
    EXPECT_TRUE(gen.Saver.SaveFile(fkPortfolio));
    if (bankOpen) EXPECT_TRUE(gen.Saver.SaveFile(fkBank));
    TypeBankEntry();
    DeleteDividend();
  }
  ~PostingRun() { program->Stop(); }

  // Notes what a stop now would leave, unless the last one noted left the
  // same.
  void NoteStop() {
    Disc now = tree.Now();
    if (stops.empty() || stops.back() != now) stops.push_back(std::move(now));
  }

  // The file the action opens: the one not open.
  std::string Other() const { return tree.Bank(Current(fkBank).Name == "A" ? "B" : "A"); }

  void TypeBankEntry() {
    BankAccount().Transactions.AddTransaction(12, "Weekly shop", -40, "20Mar13");
    GenSwitch().FileModified(fkBank);
  }

  // As the Dividends window adds one.
  void AddDividend() {
    TDividendPosting posting(Portfolio(), BankAccount(),
                             program->Controllers()->Portfolio.Postings);
    TDividendEntry entry;
    ClearDividendRecord(entry.Rec);
    entry.Rec.Security = 2;
    entry.Rec.DateText = "15Mar13";
    entry.Rec.DateSerial = DateTextToSerial("15Mar13");
    entry.Rec.NetDividend = 90;
    entry.Rec.TaxCredit = 10;
    entry.Rec.BankFile = "A";
    ASSERT_EQ(posting.Add(1, entry), 1);
    GenSwitch().FileModified(fkPortfolio);
  }

  void DeleteDividend() {
    TDividendPosting posting(Portfolio(), BankAccount(),
                             program->Controllers()->Portfolio.Postings);
    posting.RememberBankEntries(Portfolio().Dividends.Rec(1));
    posting.Delete(1);
    GenSwitch().FileModified(fkPortfolio);
  }

  void Run(Action action) {
    TGenSwitch& gen = GenSwitch();
    switch (action) {
      case Action::Exit:
        break;
      case Action::OpenOther:
        OpenRecentFile(gen, fkBank, Other());
        break;
      case Action::HandOver:
        window->HandedFile().OpenHandedFile(Other(), false, {});
        break;
      case Action::CloseBankWindow:
        window->Action(TCommandId::EntriesBankTransactions)->trigger();
        EXPECT_FALSE(window->mdiArea()->subWindowList().isEmpty());
        window->mdiArea()->closeAllSubWindows();
        break;
      case Action::SavePortfolio:
        window->Action(TCommandId::FileSavePort)->trigger();
        break;
    }
    NoteStop();
    window->Action(TCommandId::FileExit)->trigger();
  }
};

// The Bank file's entries but the dividend's, and its balance.
std::vector<std::string> WithoutDividend(std::vector<std::string> entries) {
  std::erase_if(entries, [](const std::string& entry) {
    return entry == kDividend || entry.starts_with("balance ");
  });
  return entries;
}

// The next start after a stop that left disc: it asks about postings left
// by the stopped run exactly when the Bank file A and the Portfolio
// disagree about the dividend; answered Yes, A holds the dividend exactly
// when the Portfolio does, and A's other entries and B are as the stop
// left them.
void CheckNextStart(const Tree& tree, const Disc& disc) {
  tree.PutBack(disc);
  const bool inPortfolio = PortfolioHoldsDividend(tree);
  const std::vector<std::string> left = EntriesOfFile(tree.Bank("A"));
  const std::string b = test::ReadBytes(tree.Bank("B"));
  test::UserScript user({test::Press(QMessageBox::Yes)});
  {
    TProgram program({});
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(test::RunUntil(test::StartUpDone));
    program.Stop();
  }
  EXPECT_EQ(user.Asked, Holds(left, kDividend) == inPortfolio
                            ? std::vector<std::string>()
                            : std::vector<std::string>{
                                  "Confirmation: Bank Entries of Unsaved Portfolio Changes"});
  const std::vector<std::string> a = EntriesOfFile(tree.Bank("A"));
  EXPECT_EQ(Holds(a, kDividend), inPortfolio);
  EXPECT_EQ(WithoutDividend(a), WithoutDividend(left));
  EXPECT_EQ(test::ReadBytes(tree.Bank("B")), b);
}

// The questions as the user reads them.
std::string Asking(const std::string& kind, const std::string& file, const std::string& more) {
  return "Save Current " + kind + " File: Current " + kind + " file [" + file +
         "] has been modified.\n\nSave that file first?" + more;
}
const std::string kPortfolioChangesBackA =
    Asking("Portfolio", "Posting.ac7",
           "\n\nAnswering No also changes back the Bank file [A.ba3]: the entries that the "
           "unsaved changes posted to it are undone.");
const std::string kPortfolio = Asking("Portfolio", "Posting.ac7", "");
const std::string kBankA = Asking("Bank", "A.ba3", "");
const std::string kBankB = Asking("Bank", "B.ba3", "");
const std::string kBankAKeepsSaved =
    Asking("Bank", "A.ba3",
           "\n\nAnswering No still keeps in that file the postings of 1 entry of the Portfolio "
           "file [Posting.ac7] as it was last saved.");
const std::string kBankAKeepsUnsaved =
    Asking("Bank", "A.ba3",
           "\n\nAnswering No still keeps in that file the postings of 1 entry of the unsaved "
           "changes to the Portfolio file [Posting.ac7], which are undone if those changes "
           "are not saved.");
const std::string kBankAKeepsOutSaved =
    Asking("Bank", "A.ba3",
           "\n\nAnswering No still keeps out of that file the postings of 1 entry deleted from "
           "the Portfolio file [Posting.ac7] as it was last saved.");
const std::string kBankATakesOutUnsaved =
    Asking("Bank", "A.ba3",
           "\n\nAnswering No still takes out of that file the postings of 1 entry deleted by the "
           "unsaved changes to the Portfolio file [Posting.ac7], which are put back if those "
           "changes are not saved.");

// Notes what a stop before the answer leaves, then the message's heading
// and text, and clicks the button.
test::TAnswer Answer(Button button, PostingRun& run) {
  return [button, &run](QWidget* modal) {
    run.NoteStop();
    if (auto* box = qobject_cast<QMessageBox*>(modal))
      run.said.push_back((box->text() + ": " + box->informativeText()).toStdString());
    test::Press(button)(modal);
  };
}

struct Case {
  const char* name;
  bool bankOpen;  // A, which the dividend is credited to, is the open Bank file
  Action action;
  std::vector<Button> answers;
  std::vector<std::string> asked;
  bool closed;  // the program has closed
  // The dividend in the Portfolio file, and in A, on disc.
  bool inPortfolio;
  bool inA;
  const char* handSavedIn;
  Change change = Change::AddDividend;
};

TEST(PostingsAtSaveQuestions, TheBankFileOnDiscHoldsThePostingsOfThePortfolioAsSaved) {
  const Case cases[] = {
      // Exit: the Portfolio's question, then the Bank file's.
      {"exit, A open, Yes Yes",
       true,
       Action::Exit,
       {Yes, Yes},
       {kPortfolioChangesBackA, kBankAKeepsSaved},
       true,
       true,
       true,
       "A"},
      {"exit, A open, Yes No",
       true,
       Action::Exit,
       {Yes, No},
       {kPortfolioChangesBackA, kBankAKeepsSaved},
       true,
       true,
       true,
       nullptr},
      {"exit, A open, Yes Cancel",
       true,
       Action::Exit,
       {Yes, Cancel},
       {kPortfolioChangesBackA, kBankAKeepsSaved},
       false,
       true,
       true,
       nullptr},
      {"exit, A open, No Yes",
       true,
       Action::Exit,
       {No, Yes},
       {kPortfolioChangesBackA, kBankA},
       true,
       false,
       false,
       "A"},
      {"exit, A open, No No",
       true,
       Action::Exit,
       {No, No},
       {kPortfolioChangesBackA, kBankA},
       true,
       false,
       false,
       nullptr},
      {"exit, A open, No Cancel",
       true,
       Action::Exit,
       {No, Cancel},
       {kPortfolioChangesBackA, kBankA},
       false,
       false,
       false,
       nullptr},
      {"exit, A open, Cancel",
       true,
       Action::Exit,
       {Cancel},
       {kPortfolioChangesBackA},
       false,
       false,
       false,
       nullptr},
      {"exit, B open, Yes Yes",
       false,
       Action::Exit,
       {Yes, Yes},
       {kPortfolioChangesBackA, kBankB},
       true,
       true,
       true,
       "B"},
      {"exit, B open, Yes No",
       false,
       Action::Exit,
       {Yes, No},
       {kPortfolioChangesBackA, kBankB},
       true,
       true,
       true,
       nullptr},
      {"exit, B open, No Yes",
       false,
       Action::Exit,
       {No, Yes},
       {kPortfolioChangesBackA, kBankB},
       true,
       false,
       false,
       "B"},
      {"exit, B open, No No",
       false,
       Action::Exit,
       {No, No},
       {kPortfolioChangesBackA, kBankB},
       true,
       false,
       false,
       nullptr},
      {"exit, B open, No Cancel",
       false,
       Action::Exit,
       {No, Cancel},
       {kPortfolioChangesBackA, kBankB},
       false,
       false,
       true,
       nullptr},
      {"exit, B open, Cancel",
       false,
       Action::Exit,
       {Cancel},
       {kPortfolioChangesBackA},
       false,
       false,
       true,
       nullptr},

      // Another Bank file opened: the open one's question, then Exit.
      {"open B, A open, Yes then Yes",
       true,
       Action::OpenOther,
       {Yes, Yes},
       {kBankAKeepsUnsaved, kPortfolioChangesBackA},
       true,
       true,
       true,
       "A"},
      {"open B, A open, Yes then No",
       true,
       Action::OpenOther,
       {Yes, No},
       {kBankAKeepsUnsaved, kPortfolioChangesBackA},
       true,
       false,
       false,
       "A"},
      {"open B, A open, No then Yes",
       true,
       Action::OpenOther,
       {No, Yes},
       {kBankAKeepsUnsaved, kPortfolioChangesBackA},
       true,
       true,
       true,
       nullptr},
      {"open B, A open, No then No",
       true,
       Action::OpenOther,
       {No, No},
       {kBankAKeepsUnsaved, kPortfolioChangesBackA},
       true,
       false,
       false,
       nullptr},
      {"open B, A open, Cancel then Yes No",
       true,
       Action::OpenOther,
       {Cancel, Yes, No},
       {kBankAKeepsUnsaved, kPortfolioChangesBackA, kBankAKeepsSaved},
       true,
       true,
       true,
       nullptr},
      {"open B, A open, Cancel then No No",
       true,
       Action::OpenOther,
       {Cancel, No, No},
       {kBankAKeepsUnsaved, kPortfolioChangesBackA, kBankA},
       true,
       false,
       false,
       nullptr},
      {"open A, B open, Yes then Yes",
       false,
       Action::OpenOther,
       {Yes, Yes},
       {kBankB, kPortfolioChangesBackA},
       true,
       true,
       true,
       "B"},
      {"open A, B open, No then No",
       false,
       Action::OpenOther,
       {No, No},
       {kBankB, kPortfolioChangesBackA},
       true,
       false,
       false,
       nullptr},
      {"open A, B open, Cancel then Yes No",
       false,
       Action::OpenOther,
       {Cancel, Yes, No},
       {kBankB, kPortfolioChangesBackA, kBankB},
       true,
       true,
       true,
       nullptr},

      // The same handed over by a second start.
      {"hand over B, A open, Yes then No",
       true,
       Action::HandOver,
       {Yes, No},
       {kBankAKeepsUnsaved, kPortfolioChangesBackA},
       true,
       false,
       false,
       "A"},
      {"hand over B, A open, No then Yes",
       true,
       Action::HandOver,
       {No, Yes},
       {kBankAKeepsUnsaved, kPortfolioChangesBackA},
       true,
       true,
       true,
       nullptr},
      {"hand over B, A open, No then No",
       true,
       Action::HandOver,
       {No, No},
       {kBankAKeepsUnsaved, kPortfolioChangesBackA},
       true,
       false,
       false,
       nullptr},
      {"hand over B, A open, Cancel then Yes No",
       true,
       Action::HandOver,
       {Cancel, Yes, No},
       {kBankAKeepsUnsaved, kPortfolioChangesBackA, kBankAKeepsSaved},
       true,
       true,
       true,
       nullptr},
      {"hand over A, B open, No then Yes",
       false,
       Action::HandOver,
       {No, Yes},
       {kBankB, kPortfolioChangesBackA},
       true,
       true,
       true,
       nullptr},
      {"hand over A, B open, Yes then No",
       false,
       Action::HandOver,
       {Yes, No},
       {kBankB, kPortfolioChangesBackA},
       true,
       false,
       false,
       "B"},

      // The Bank window closed asks nothing and drops nothing; then Exit.
      {"close window, A open, then Yes No",
       true,
       Action::CloseBankWindow,
       {Yes, No},
       {kPortfolioChangesBackA, kBankAKeepsSaved},
       true,
       true,
       true,
       nullptr},
      {"close window, A open, then No No",
       true,
       Action::CloseBankWindow,
       {No, No},
       {kPortfolioChangesBackA, kBankA},
       true,
       false,
       false,
       nullptr},
      {"close window, B open, then Yes No",
       false,
       Action::CloseBankWindow,
       {Yes, No},
       {kPortfolioChangesBackA, kBankB},
       true,
       true,
       true,
       nullptr},
      {"close window, B open, then No Yes",
       false,
       Action::CloseBankWindow,
       {No, Yes},
       {kPortfolioChangesBackA, kBankB},
       true,
       false,
       false,
       "B"},

      // File | Save | Save Portfolio file asks nothing; then Exit.
      {"save Portfolio, A open, then No",
       true,
       Action::SavePortfolio,
       {No},
       {kBankAKeepsSaved},
       true,
       true,
       true,
       nullptr},
      {"save Portfolio, B open, then No",
       false,
       Action::SavePortfolio,
       {No},
       {kBankB},
       true,
       true,
       true,
       nullptr},

      // A dividend saved in both files, then deleted.
      {"delete, open B, A open, No then No",
       true,
       Action::OpenOther,
       {No, No},
       {kBankATakesOutUnsaved, kPortfolioChangesBackA},
       true,
       true,
       true,
       nullptr,
       Change::DeleteDividend},
      {"delete, exit, A open, Yes No",
       true,
       Action::Exit,
       {Yes, No},
       {kPortfolioChangesBackA, kBankAKeepsOutSaved},
       true,
       false,
       false,
       nullptr,
       Change::DeleteDividend},
      {"delete, exit, A open, No No",
       true,
       Action::Exit,
       {No, No},
       {kPortfolioChangesBackA, kBankA},
       true,
       true,
       true,
       nullptr,
       Change::DeleteDividend},
      {"delete, exit, B open, Yes No",
       false,
       Action::Exit,
       {Yes, No},
       {kPortfolioChangesBackA, kBankB},
       true,
       false,
       false,
       nullptr,
       Change::DeleteDividend},
      {"delete, exit, B open, No Yes",
       false,
       Action::Exit,
       {No, Yes},
       {kPortfolioChangesBackA, kBankB},
       true,
       true,
       true,
       "B",
       Change::DeleteDividend},
  };
  const Tree tree;
  std::set<Disc> started;  // each stop's next start is checked once
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Disc> stops;
    {
      PostingRun run(tree, c.bankOpen, c.change);
      std::vector<test::TAnswer> answers;
      for (const Button answer : c.answers) answers.push_back(Answer(answer, run));
      {
        test::UserScript user(answers);
        run.Run(c.action);
        ASSERT_TRUE(test::RunUntil([&] { return user.Done(c.asked.size()); }));
        EXPECT_EQ(user.Asked.size(), c.asked.size());
        EXPECT_EQ(run.said, c.asked);
      }
      EXPECT_EQ(!run.window->isVisible(), c.closed);

      EXPECT_EQ(PortfolioHoldsDividend(tree), c.inPortfolio);
      const std::vector<std::string> a = EntriesOfFile(tree.Bank("A"));
      const std::vector<std::string> b = EntriesOfFile(tree.Bank("B"));
      EXPECT_EQ(Holds(a, kDividend), c.inA);
      EXPECT_EQ(Holds(a, kHandEntry), c.handSavedIn && *c.handSavedIn == 'A');
      EXPECT_EQ(Holds(b, kHandEntry), c.handSavedIn && *c.handSavedIn == 'B');
      EXPECT_FALSE(Holds(b, kDividend));
      if (c.closed) {
        EXPECT_FALSE(fs::exists(tree.portfolios / "Posting.ac7.postings"));
      } else if (c.bankOpen) {
        // Still open, the Bank document holds what it held.
        const std::vector<std::string> open = test::EntriesOf(BankAccount().Transactions);
        EXPECT_EQ(Holds(open, kDividend), c.change == Change::AddDividend);
        EXPECT_TRUE(Holds(open, kHandEntry));
      }
      run.NoteStop();
      stops = run.stops;
    }
    for (std::size_t n = 0; n < stops.size(); ++n) {
      SCOPED_TRACE("stop " + std::to_string(n));
      if (started.insert(stops[n]).second) CheckNextStart(tree, stops[n]);
    }
  }
}

}  // namespace
}  // namespace tw
