#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/FileOps.h"
#include "data/BankFileImage.h"
#include "portfolio/LeftoverPostings.h"
#include "portfolio/PostingJournalFixture.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::BankPostingJournalTest;
using test::EntriesOf;
using test::EntriesOfFile;
using test::Holds;
using test::ReadBytes;
using test::WriteBytes;

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// The program stops just as a new file with the extension is to go in
// place: what the disc then holds is what a stop leaves. Keeps what the
// record held at that moment.
class StopAtFile : public FileOps {
 public:
  explicit StopAtFile(std::string extension, fs::path record = {})
      : extension_(std::move(extension)), record_(std::move(record)) {}
  int Rename(const fs::path& from, const fs::path& to) override {
    if (to.extension() != extension_) return FileOps::Rename(from, to);
    if (!record_.empty()) recordAtStop = ReadBytes(record_);
    return EIO;
  }
  std::string recordAtStop;

 private:
  std::string extension_;
  fs::path record_;
};

TEST_F(BankPostingJournalTest, ASaleAddedThenDiscardedLeavesTheBankFileAsItWasByteForByte) {
  const std::string before = ReadBytes(Bank("A.ba3"));
  Add(Deal('S', -90000, "A"));
  ASSERT_TRUE(Holds(EntriesOfFile(Bank("A.ba3")), "10Jan13 2 Acme Industries 90000.00"));

  DiscardByOpening("Other.ac7");

  EXPECT_EQ(ReadBytes(Bank("A.ba3")), before);
  EXPECT_EQ(ui_.messages.size(), 1u);  // the save question alone
  EXPECT_TRUE(journal_.Empty());
}

TEST_F(BankPostingJournalTest, APurchaseDeletedThenDiscardedGetsItsDebitBack) {
  const int n = Add(Deal('B', 7499, "A"));
  ASSERT_TRUE(gen_.Saver.SaveFile(fkPortfolio));
  const std::vector<std::string> withDebit = EntriesOfFile(Bank("A.ba3"));
  ASSERT_TRUE(Holds(withDebit, "10Jan13 1 Acme Industries -7499.00"));
  const int count = Portfolio().Transactions.Count();

  Delete(n);
  ASSERT_FALSE(Holds(EntriesOfFile(Bank("A.ba3")), "10Jan13 1 Acme Industries -7499.00"));
  // The same Portfolio opened again: the purchase is back, and so is its debit.
  DiscardByOpening("Posting.ac7");

  EXPECT_EQ(Portfolio().Transactions.Count(), count);
  EXPECT_EQ(EntriesOfFile(Bank("A.ba3")), withDebit);
  EXPECT_EQ(ui_.messages.size(), 1u);
}

TEST_F(BankPostingJournalTest, AnEntryChangedInItsBankFileSinceIsLeftAndNamedOnce) {
  const std::string b = ReadBytes(Bank("B.ba3"));
  const int sale = Add(Deal('S', -90000, "A"));
  Edit(sale, [](TTransactionRec& t) { t.Total = -90050; });
  Add(Deal('B', 7499, "B"));
  // The user changes the sale's entry in A by hand and saves A.
  TBankAccount a;
  ASSERT_TRUE(LoadBankFile(a, Bank("A.ba3")).Status.ok());
  TBankTransactionRec posted;
  posted.Category = 2;
  posted.Description = "Acme Industries";
  posted.Date = "10Jan13";
  posted.Amount = 90050;
  int found = 0;
  for (int i = 1; i <= a.Transactions.Count(); ++i)
    if (RecordsEqual(a.Transactions.Rec(i), posted)) found = i;
  ASSERT_GT(found, 0);
  a.Transactions.SetTransaction(found, 2, 90100, "10Jan13", "Acme Industries");
  WriteBytes(Bank("A.ba3"), BankFileBytes(a, {}).Bytes);
  ui_.messages.clear();

  DiscardByOpening("Other.ac7");

  EXPECT_EQ(ReadBytes(Bank("B.ba3")), b);
  EXPECT_TRUE(Holds(EntriesOfFile(Bank("A.ba3")), "10Jan13 2 Acme Industries 90100.00"));
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[1].heading, "Bank Entries Not Undone");
  const std::string& text = ui_.messages[1].text;
  EXPECT_EQ(text,
            "These Bank entries of the Portfolio changes that were not saved have not been "
            "undone:\r\r[A.ba3]   10Jan13   Acme Industries   90050.00\rIt was changed or removed "
            "in that file since it was posted, so it has been left as it is.\r\rPlease check "
            "those Bank files.");
  EXPECT_EQ(Occurrences(text, "[A.ba3]"), 1u);
}

TEST_F(BankPostingJournalTest, ASavedPortfolioKeepsItsPostingsWhenItIsClosed) {
  Add(Deal('S', -90000, "A"));
  ASSERT_TRUE(gen_.Saver.SaveFile(fkPortfolio));
  const std::string posted = ReadBytes(Bank("A.ba3"));
  EXPECT_TRUE(journal_.FilesToChangeBack().empty());

  // Nothing to ask: the Portfolio is saved; a new one replaces it.
  EXPECT_TRUE(gen_.Saver.AskSaveModified(fkPortfolio));
  gen_.Files.SetCurrentFile(fkPortfolio, "Fresh", "");

  EXPECT_EQ(ReadBytes(Bank("A.ba3")), posted);
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(BankPostingJournalTest, TheSaveQuestionNamesTheBankFilesThatNoChangesBack) {
  Add(Deal('S', -90000, "A"));
  ui_.QueueAnswer(mrCancel);
  EXPECT_FALSE(gen_.Saver.AskSaveModified(fkPortfolio));
  // An entry posted to B and moved on to A leaves nothing to change in B.
  const int purchase = Add(Deal('B', 7499, "B"));
  Edit(purchase, [](TTransactionRec& t) { t.LinkedFile = "A"; });
  EXPECT_EQ(journal_.FilesToChangeBack(), std::vector<std::string>{"A.ba3"});
  Add(Deal('B', 120, "B"));
  ui_.QueueAnswer(mrCancel);
  EXPECT_FALSE(gen_.Saver.AskSaveModified(fkPortfolio));

  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[0].heading, "Save Current Portfolio File");
  EXPECT_EQ(ui_.messages[0].text,
            "Current Portfolio file [Posting.ac7] has been modified.\r\rSave that file first?"
            "\r\rAnswering No also changes back the Bank file [A.ba3]: the entries that the "
            "unsaved changes posted to it are undone.");
  EXPECT_EQ(ui_.messages[1].text,
            "Current Portfolio file [Posting.ac7] has been modified.\r\rSave that file first?"
            "\r\rAnswering No also changes back the Bank files [A.ba3] and [B.ba3]: the entries "
            "that the unsaved changes posted to them are undone.");
}

TEST_F(BankPostingJournalTest, WithTheBankFileOpenItsDocumentIsChangedBackAndMarked) {
  const std::string onDisc = ReadBytes(Bank("A.ba3"));
  ASSERT_TRUE(gen_.Files.LoadFileOfKind(fkBank, Bank("A.ba3").string(), false));
  ReloadAll = false;
  const std::vector<std::string> opened = EntriesOf(BankAccount().Transactions);
  Add(Deal('S', -90000, "A"));
  ASSERT_NE(EntriesOf(BankAccount().Transactions), opened);
  const int refreshes = bank_.refreshes;

  DiscardByOpening("Other.ac7");

  EXPECT_EQ(EntriesOf(BankAccount().Transactions), opened);
  EXPECT_GT(bank_.refreshes, refreshes);
  EXPECT_EQ(ReadBytes(Bank("A.ba3")), onDisc);
  EXPECT_EQ(ui_.messages.size(), 1u);
}

// However the open Bank document is dropped unsaved, the sale posted into
// it is carried into its file: on disc, or into its document when the same
// file is loaded again. A Portfolio saved with the sale has put it on disc
// already and keeps it there; one whose changes are then dropped takes it
// out again.
TEST_F(BankPostingJournalTest, ABankDocumentDroppedUnsavedLeavesItsPortfolioEntriesInItsFile) {
  const std::string sale = "10Jan13 2 Acme Industries 90000.00";
  const struct {
    const char* how;
    std::function<bool()> drop;
    bool loadedAgain;
  } drops[] = {
      {"another file opened",
       [this] { return gen_.Files.LoadFileOfKind(fkBank, Bank("B.ba3").string(), false); }, false},
      {"the same file opened again",
       [this] { return gen_.Files.LoadFileOfKind(fkBank, Bank("A.ba3").string(), false); }, true},
      {"a new file made", [this] { return gen_.Files.SetCurrentFile(fkBank, "C", "New"); }, false},
      {"the file closed",
       [this] {
         gen_.Files.CloseFileOfKind(fkBank);
         return true;
       },
       false},
  };
  for (const auto& d : drops) {
    for (const bool saved : {true, false}) {
      SCOPED_TRACE(std::string(d.how) + (saved ? ", Portfolio saved" : ", Portfolio not saved"));
      journal_.TakeOver({}, {});
      FillTree();
      ASSERT_TRUE(
          gen_.Files.LoadFileOfKind(fkPortfolio, Portfolios("Posting.ac7").string(), false));
      ASSERT_TRUE(gen_.Files.LoadFileOfKind(fkBank, Bank("A.ba3").string(), false));
      ReloadAll = false;
      const std::string onDisc = ReadBytes(Bank("A.ba3"));
      Add(Deal('S', -90000, "A"));
      if (saved) ASSERT_TRUE(gen_.Saver.SaveFile(fkPortfolio));
      ui_.messages.clear();

      ASSERT_TRUE(d.drop());

      EXPECT_TRUE(ui_.messages.empty());
      EXPECT_EQ(Holds(EntriesOf(BankAccount().Transactions), sale), d.loadedAgain);
      EXPECT_EQ(Holds(EntriesOfFile(Bank("A.ba3")), sale), saved || !d.loadedAgain);
      EXPECT_EQ(journal_.FilesToChangeBack(),
                saved ? std::vector<std::string>() : std::vector<std::string>{"A.ba3"});
      EXPECT_EQ(fs::exists(Record()), !saved && !d.loadedAgain);
      if (!saved) {
        DiscardByOpening("Other.ac7");
        EXPECT_EQ(ReadBytes(Bank("A.ba3")), onDisc);
        EXPECT_FALSE(Holds(EntriesOf(BankAccount().Transactions), sale));
        EXPECT_FALSE(fs::exists(Record()));
      }
      if (Current(fkBank).Loaded) ASSERT_TRUE(gen_.Saver.SaveFile(fkBank));
    }
  }
}

// A sale posted into A on disc, A then opened, and the Portfolio's changes
// dropped: the sale is taken out of A's document and of A's file on disc
// at once, so that a stop before that document is saved or dropped leaves
// no entry of a sale that exists nowhere.
TEST_F(BankPostingJournalTest, AnEntryOnDiscIsUndoneThereTooWhileItsBankFileIsOpen) {
  const std::string before = ReadBytes(Bank("A.ba3"));
  Add(Deal('S', -90000, "A"));
  ASSERT_TRUE(gen_.Files.LoadFileOfKind(fkBank, Bank("A.ba3").string(), false));
  ReloadAll = false;
  const std::vector<std::string> opened = EntriesOf(BankAccount().Transactions);

  DiscardByOpening("Other.ac7");

  EXPECT_EQ(ReadBytes(Bank("A.ba3")), before);
  EXPECT_FALSE(Holds(EntriesOf(BankAccount().Transactions), "10Jan13 2 Acme Industries 90000.00"));
  EXPECT_EQ(EntriesOf(BankAccount().Transactions).size(), opened.size() - 1);
  EXPECT_TRUE(journal_.CarriedOnDrop().empty());
  EXPECT_FALSE(fs::exists(Record()));
  ASSERT_TRUE(gen_.Files.LoadFileOfKind(fkBank, Bank("B.ba3").string(), false));
  EXPECT_EQ(ReadBytes(Bank("A.ba3")), before);
  EXPECT_EQ(ui_.messages.size(), 1u);  // the Portfolio's save question
}

// A sale posted into the open A, and an entry the user typed there: saving
// the Portfolio puts the sale into A on disc (and only the sale), A's
// document keeping both unsaved; saving A then writes the sale once.
TEST_F(BankPostingJournalTest, SavingThePortfolioPutsItsEntriesIntoTheOpenBankFileOnDisc) {
  const std::string sale = "10Jan13 2 Acme Industries 90000.00";
  const std::string typed = "20Mar13 12 Weekly shop -40.00";
  ASSERT_TRUE(gen_.Files.LoadFileOfKind(fkBank, Bank("A.ba3").string(), false));
  ReloadAll = false;
  BankAccount().Transactions.AddTransaction(12, "Weekly shop", -40, "20Mar13");
  gen_.FileModified(fkBank);
  Add(Deal('S', -90000, "A"));
  ASSERT_FALSE(Holds(EntriesOfFile(Bank("A.ba3")), sale));

  ASSERT_TRUE(gen_.Saver.SaveFile(fkPortfolio));

  std::vector<std::string> onDisc = EntriesOfFile(Bank("A.ba3"));
  EXPECT_TRUE(Holds(onDisc, sale));
  EXPECT_FALSE(Holds(onDisc, typed));
  EXPECT_TRUE(Holds(EntriesOf(BankAccount().Transactions), typed));
  EXPECT_FALSE(Current(fkBank).Saved);
  EXPECT_FALSE(fs::exists(Record()));
  EXPECT_EQ(journal_.CarriedOnDrop(), (std::vector<TPostingsInBank>{{"Posting.ac7", 1, true}}));
  EXPECT_TRUE(ui_.messages.empty());

  ASSERT_TRUE(gen_.Saver.SaveFile(fkBank));
  onDisc = EntriesOfFile(Bank("A.ba3"));
  EXPECT_EQ(std::count(onDisc.begin(), onDisc.end(), sale), 1);
  EXPECT_TRUE(Holds(onDisc, typed));
  EXPECT_TRUE(journal_.CarriedOnDrop().empty());
}

// The program stops while the Portfolio is saved, after the sale went into
// the open A on disc and before the Portfolio's file is in place: the next
// start offers to take the sale out, as it does for unsaved changes.
TEST_F(BankPostingJournalTest, AStopBeforeThePortfolioFileIsInPlaceLeavesItsEntriesOnOffer) {
  const std::string before = ReadBytes(Bank("A.ba3"));
  ASSERT_TRUE(gen_.Files.LoadFileOfKind(fkBank, Bank("A.ba3").string(), false));
  ReloadAll = false;
  Add(Deal('S', -90000, "A"));
  StopAtFile stop(".ac7");
  {
    ScopedFileOps installed(stop);
    EXPECT_FALSE(gen_.Saver.SaveFile(fkPortfolio));
  }
  ASSERT_TRUE(Holds(EntriesOfFile(Bank("A.ba3")), "10Jan13 2 Acme Industries 90000.00"));
  Stop();
  ForgetCurrent(fkBank);
  StartAnswering(mrYes);

  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Bank Entries of Unsaved Portfolio Changes");
  EXPECT_EQ(ReadBytes(Bank("A.ba3")), before);
}

// A Bank file gone from disc when the Portfolio is saved, or when its
// document is dropped, cannot take the sale: the user is told which entry
// and why, each time, and nothing is recorded as posted there.
TEST_F(BankPostingJournalTest, AnEntryThatCannotBeCarriedIsNamedWithWhy) {
  const std::string why = "\rIt could not be written. " +
                          TStatus::FromErrno(ENOENT, "reading the Bank file").Sentence();
  for (const bool saved : {true, false}) {
    SCOPED_TRACE(saved ? "Portfolio saved" : "Portfolio not saved");
    journal_.TakeOver({}, {});
    FillTree();
    ASSERT_TRUE(gen_.Files.LoadFileOfKind(fkPortfolio, Portfolios("Posting.ac7").string(), false));
    ASSERT_TRUE(gen_.Files.LoadFileOfKind(fkBank, Bank("A.ba3").string(), false));
    ReloadAll = false;
    Add(Deal('S', -90000, "A"));
    fs::remove(Bank("A.ba3"));
    ui_.messages.clear();
    if (saved) {
      ASSERT_TRUE(gen_.Saver.SaveFile(fkPortfolio));
      ASSERT_EQ(ui_.messages.size(), 1u);
      EXPECT_EQ(ui_.messages[0].heading, "Bank Entries Not Written");
      EXPECT_EQ(ui_.messages[0].text,
                "These Bank entries of the Portfolio file [Posting.ac7] could not be written "
                "into their Bank file on disc as it was saved:\r\r[A.ba3]   10Jan13   Acme "
                "Industries   90000.00" +
                    why + "\r\rThe open Bank file still holds them: save it to keep them.");
      ui_.messages.clear();
    }

    ASSERT_TRUE(gen_.Files.LoadFileOfKind(fkBank, Bank("B.ba3").string(), false));

    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].heading, "Bank Entries Not Kept");
    EXPECT_EQ(ui_.messages[0].text,
              "These Bank entries of Portfolio files have not been kept in the Bank file whose "
              "changes were not saved:\r\r[A.ba3]   10Jan13   Acme Industries   90000.00" +
                  why + "\r\rPlease check those Bank files against the Portfolio files.");
    EXPECT_FALSE(fs::exists(Bank("A.ba3")));
    EXPECT_FALSE(fs::exists(Record()));
    EXPECT_TRUE(journal_.FilesToChangeBack().empty());
  }
}

// The start's question after a stop: what the Portfolio file and the Bank
// files on disc hold, then what Yes and No do.
const std::string kStoppedWithUnsavedChanges =
    "When the program last stopped, changes to the Portfolio file [Posting.ac7] had not been "
    "saved: the file on disc does not hold them. But the Bank files on disc hold these postings "
    "of them:";
const std::string kAnswerNo =
    "\r\rIf you answer No, they stay as they are in the Bank files, and typing those changes "
    "into the Portfolio again would post them twice.";

// The question says what Yes does to each kind of entry left: one added
// goes, one taken out (a deal deleted) comes back.
TEST_F(BankPostingJournalTest, AfterAStopTheNextStartAsksOnceAndUndoesTheEntriesOnYes) {
  const struct {
    int answer;
    const char* bank;
    bool deleted;  // a saved deal deleted, else a deal added
    const char* entry;
    const char* question;
  } cases[] = {
      {mrYes, "A.ba3", false, "10Jan13   Acme Industries   90000.00",
       "Do you want to take them out of the Bank files?"},
      {mrNo, "B.ba3", false, "10Jan13   Acme Industries   90000.00",
       "Do you want to take them out of the Bank files?"},
      {mrYes, "A.ba3", true, "taken out: 10Jan13   Acme Industries   90000.00",
       "Do you want to undo them in the Bank files? Yes puts back the entries taken out."},
      {mrNo, "B.ba3", true, "taken out: 10Jan13   Acme Industries   90000.00",
       "Do you want to undo them in the Bank files? Yes puts back the entries taken out."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.bank) + (c.deleted ? " deleted" : " added"));
    const std::string file = fs::path(c.bank).stem().string();
    int n = 0;
    if (c.deleted) {
      n = Add(Deal('S', -90000, file));
      ASSERT_TRUE(gen_.Saver.SaveFile(fkPortfolio));
    }
    const std::string before = ReadBytes(Bank(c.bank));
    if (c.deleted)
      Delete(n);
    else
      Add(Deal('S', -90000, file));
    const std::string posted = ReadBytes(Bank(c.bank));
    ASSERT_NE(posted, before);
    ASSERT_TRUE(fs::exists(Record()));
    Stop();
    StartAnswering(c.answer);

    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].heading, "Bank Entries of Unsaved Portfolio Changes");
    EXPECT_EQ(ui_.messages[0].text, kStoppedWithUnsavedChanges + "\r\r[" + file + ".ba3]   " +
                                        c.entry + "\r\r" + c.question + kAnswerNo);
    EXPECT_EQ(ReadBytes(Bank(c.bank)), c.answer == mrYes ? before : posted);
    EXPECT_FALSE(fs::exists(Record()));
    // Settled once: the next start asks nothing.
    TakeUpAtStart();
    EXPECT_EQ(ui_.messages.size(), 1u);
  }
}

TEST_F(BankPostingJournalTest, TheRecordGoesWhenThePortfolioIsSavedOrItsChangesDropped) {
  Add(Deal('S', -90000, "A"));
  ASSERT_TRUE(fs::exists(Record()));
  ASSERT_TRUE(gen_.Saver.SaveFile(fkPortfolio));
  EXPECT_FALSE(fs::exists(Record()));
  const std::string saved = ReadBytes(Bank("A.ba3"));

  Add(Deal('B', 7499, "A"));
  ASSERT_TRUE(fs::exists(Record()));
  DiscardByOpening("Other.ac7");
  EXPECT_FALSE(fs::exists(Record()));
  EXPECT_EQ(ReadBytes(Bank("A.ba3")), saved);

  Stop();
  ui_.messages.clear();
  TakeUpAtStart();
  EXPECT_TRUE(ui_.messages.empty());
}

// What a start finds of a record that should have gone, or that does not
// read: nothing is taken out of a Bank file either way, and the record goes.
TEST_F(BankPostingJournalTest, ARecordDamagedOrOfAPortfolioSavedSinceTakesNothingOut) {
  const struct {
    const char* what;
    std::function<void(const std::string& record)> leave;
    const char* told;  // the start's message, "" for none
  } cases[] = {
      {"left after the Portfolio was saved",
       [this](const std::string& record) {
         ASSERT_TRUE(gen_.Saver.SaveFile(fkPortfolio));
         WriteBytes(Record(), record);
       },
       ""},
      {"cut short",
       [this](const std::string& record) {
         WriteBytes(Record(), record.substr(0, record.size() / 2));
       },
       "The record of Bank entries posted for unsaved changes to the Portfolio file "
       "[Posting.ac7] cannot be read. The record is damaged.\r\rNo entry has been taken out of "
       "any Bank file. Please check the Bank files that Portfolio posts into."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Add(Deal('S', -90000, "A"));
    c.leave(ReadBytes(Record()));
    const std::string posted = ReadBytes(Bank("A.ba3"));
    Stop();
    StartAnswering(mrYes);

    EXPECT_EQ(ReadBytes(Bank("A.ba3")), posted);
    EXPECT_FALSE(fs::exists(Record()));
    if (*c.told) {
      ASSERT_EQ(ui_.messages.size(), 1u);
      EXPECT_EQ(ui_.messages[0].text, c.told);
    } else {
      EXPECT_TRUE(ui_.messages.empty());
    }
  }
}

TEST_F(BankPostingJournalTest, EntriesOfTheOpenBankFileAreRecordedOnceThatFileIsSaved) {
  ASSERT_TRUE(gen_.Files.LoadFileOfKind(fkBank, Bank("A.ba3").string(), false));
  ReloadAll = false;
  const std::vector<std::string> opened = EntriesOfFile(Bank("A.ba3"));
  Add(Deal('S', -90000, "A"));
  // In the document alone, nothing is on disc to take out.
  EXPECT_FALSE(fs::exists(Record()));
  ASSERT_TRUE(gen_.Saver.SaveFile(fkBank));
  ASSERT_TRUE(Holds(EntriesOfFile(Bank("A.ba3")), "10Jan13 2 Acme Industries 90000.00"));
  EXPECT_TRUE(fs::exists(Record()));
  Stop();
  ForgetCurrent(fkBank);
  StartAnswering(mrYes);

  EXPECT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(EntriesOfFile(Bank("A.ba3")), opened);
  EXPECT_FALSE(fs::exists(Record()));
}

// A post whose record was written but not its Bank file is named apart:
// the file never got it.
TEST_F(BankPostingJournalTest, APostingStoppedBeforeItsBankFileIsTakenOutWithTheOnesBefore) {
  const std::string before = ReadBytes(Bank("A.ba3"));
  Add(Deal('S', -90000, "A"));
  StopAtFile stop(".ba3", Record());
  {
    ScopedFileOps installed(stop);
    Add(Deal('B', 7499, "A"));
  }
  ASSERT_FALSE(stop.recordAtStop.empty());
  WriteBytes(Record(), stop.recordAtStop);
  Stop();
  StartAnswering(mrYes);

  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text,
            kStoppedWithUnsavedChanges +
                "\r\r[A.ba3]   10Jan13   Acme Industries   90000.00\r\rThese postings of them "
                "had not reached the Bank files on disc when the program stopped:\r\r[A.ba3]   "
                "10Jan13   Acme Industries   -7499.00\r\rDo you want to take them out of the "
                "Bank files?" +
                kAnswerNo);
  EXPECT_EQ(ReadBytes(Bank("A.ba3")), before);
}

// A save of the Portfolio writes the entries only the open Bank file's
// document holds into that file on disc, then the Portfolio file: stopped
// in between, the next start says that the Portfolio file lacks them and
// the Bank file holds them.
TEST_F(BankPostingJournalTest, AStopBetweenTheBankAndThePortfolioWritesOfASaveIsToldAsDiscHoldsIt) {
  ASSERT_TRUE(gen_.Files.LoadFileOfKind(fkBank, Bank("A.ba3").string(), false));
  ReloadAll = false;
  const std::string portfolio = ReadBytes(Portfolios("Posting.ac7"));
  Add(Deal('S', -90000, "A"));
  StopAtFile stop(".ac7", Record());
  {
    ScopedFileOps installed(stop);
    EXPECT_FALSE(gen_.Saver.SaveFile(fkPortfolio));
  }
  ASSERT_FALSE(stop.recordAtStop.empty());
  WriteBytes(Record(), stop.recordAtStop);
  ASSERT_EQ(ReadBytes(Portfolios("Posting.ac7")), portfolio);
  ASSERT_TRUE(Holds(EntriesOfFile(Bank("A.ba3")), "10Jan13 2 Acme Industries 90000.00"));
  Stop();
  ForgetCurrent(fkBank);
  StartAnswering(mrNo);

  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text,
            kStoppedWithUnsavedChanges +
                "\r\r[A.ba3]   10Jan13   Acme Industries   90000.00\r\rDo you want to take "
                "them out of the Bank files?" +
                kAnswerNo);
  EXPECT_TRUE(Holds(EntriesOfFile(Bank("A.ba3")), "10Jan13 2 Acme Industries 90000.00"));
  EXPECT_FALSE(fs::exists(Record()));
}

TEST_F(BankPostingJournalTest, AnEntryIsNotPostedWhenItsRecordCannotBeKept) {
  const std::string before = ReadBytes(Bank("A.ba3"));
  fs::create_directory(Record());  // no file can go in its place

  Add(Deal('S', -90000, "A"));

  EXPECT_EQ(ReadBytes(Bank("A.ba3")), before);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Bank Entry Not Posted");
  EXPECT_NE(ui_.messages[0].text.find(
                "The record of the Portfolio's Bank postings could not be written: "),
            std::string::npos)
      << ui_.messages[0].text;
  EXPECT_TRUE(journal_.Empty());
}

}  // namespace
}  // namespace tw
