// The record of an unsaved Portfolio's Bank postings through the faults of
// the disc and the stops of the program: whatever fails, a Bank file ends
// byte for byte as it was before the postings, or holding exactly the
// entries of the Portfolio as saved.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/DiscNames.h"
#include "base/FileOps.h"
#include "portfolio/LeftoverPostings.h"
#include "portfolio/PostingJournalFixture.h"
#include "portfolio/PostingRecord.h"
#include "support/FaultyFileOps.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::BankPostingJournalTest;
using test::EntriesOfFile;
using test::ReadBytes;
using test::WriteBytes;

constexpr char kStartHeading[] = "Bank Entries of Unsaved Portfolio Changes";

// Real file operations, except that one file cannot be opened for reading.
class OneFileUnreadable : public FileOps {
 public:
  OneFileUnreadable(fs::path path, int error) : path_(std::move(path)), error_(error) {}
  int OpenForReading(const fs::path& path, int& fd, FileInfo* info) override {
    return path == path_ ? error_ : FileOps::OpenForReading(path, fd, info);
  }

 private:
  fs::path path_;
  int error_;
};

// Real file operations, except that one file cannot be removed.
class OneFileKept : public FileOps {
 public:
  explicit OneFileKept(fs::path path) : path_(std::move(path)) {}
  int Remove(const fs::path& path) override {
    return path == path_ ? EACCES : FileOps::Remove(path);
  }

 private:
  fs::path path_;
};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class PostingFaultsTest : public BankPostingJournalTest {
 protected:
  // The tree as the fixture made it, the Portfolio Posting open again and
  // nothing posted; what A held then.
  std::string StartAgain() {
    Stop();
    FillTree();
    EXPECT_TRUE(gen_.Files.LoadFileOfKind(fkPortfolio, Portfolios("Posting.ac7").string(), false));
    ReloadAll = false;
    ui_.messages.clear();
    return ReadBytes(Bank("A.ba3"));
  }

  // File > Save As to name, replacing a file there when asked.
  bool SaveAs(const std::string& name) {
    ui_.QueueFileName({Portfolios(name).string(), ""});
    if (fs::exists(Portfolios(name))) ui_.QueueAnswer(mrYes);
    return gen_.Saver.SaveFileAs(fkPortfolio);
  }
};

TEST_F(PostingFaultsTest, APortfolioFileThatCannotBeReadAtTheFirstPostingStopsThePost) {
  for (const int error : {EACCES, EIO}) {
    SCOPED_TRACE(error);
    const std::string before = StartAgain();
    OneFileUnreadable unreadable(Portfolios("Posting.ac7"), error);
    {
      ScopedFileOps installed(unreadable);
      Add(Deal('S', -90000, "A"));
    }

    EXPECT_EQ(ReadBytes(Bank("A.ba3")), before);
    EXPECT_FALSE(fs::exists(Record()));
    EXPECT_TRUE(journal_.Empty());
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].heading, "Bank Entry Not Posted");
    EXPECT_TRUE(Contains(
        ui_.messages[0].text,
        "could not be written: reading the Portfolio file: " + TStatus::FromErrno(error).Text()))
        << ui_.messages[0].text;
  }
}

// Save As, failed at any one file call or stopped there for good, then a
// stop and the next start answered Yes: the Bank file keeps the sale only
// when the Portfolio holding it was put in place under its new name.
TEST_F(PostingFaultsTest, SaveAsFailedOrStoppedAtAnyCallLeavesTheBankFileOfThePortfolioOnDisc) {
  for (const char* target : {"Renamed.ac7", "Other.ac7"}) {
    int calls = 0;
    {
      StartAgain();
      Add(Deal('S', -90000, "A"));
      test::FaultyFileOps counting;
      ScopedFileOps installed(counting);
      ASSERT_TRUE(SaveAs(target));
      calls = static_cast<int>(counting.calls.size());
    }
    for (int step = 0; step < calls; ++step) {
      for (const bool stopped : {false, true}) {
        const std::string before = StartAgain();
        const std::string targetBefore =
            fs::exists(Portfolios(target)) ? ReadBytes(Portfolios(target)) : "";
        Add(Deal('S', -90000, "A"));
        const std::string posted = ReadBytes(Bank("A.ba3"));
        test::FaultyFileOps faults;
        (stopped ? faults.dieFrom : faults.failFrom) = step;
        {
          ScopedFileOps installed(faults);
          SaveAs(target);
        }
        const std::string at = std::string(target) + (stopped ? " stopped" : " failed") +
                               " at call " + std::to_string(step) + " (" + faults.calls[step] + ")";
        const bool saved =
            fs::exists(Portfolios(target)) && ReadBytes(Portfolios(target)) != targetBefore;
        Stop();
        StartAnswering(mrYes);

        EXPECT_EQ(ReadBytes(Bank("A.ba3")), saved ? posted : before) << at;
        EXPECT_EQ(ui_.messages.size(), saved ? 0u : 1u) << at;
        EXPECT_FALSE(fs::exists(Record())) << at;
      }
    }
  }
}

// A start that cannot read the record, or the file of the Portfolio it
// names, takes nothing out and keeps the record; the next start asks.
TEST_F(PostingFaultsTest, ARecordOrPortfolioUnreadableAtStartIsKeptAndOfferedAgain) {
  const struct {
    const char* what;
    fs::path unreadable;
    int error;
    const char* told;
  } cases[] = {
      {"the record", Record(), EIO,
       "The record of Bank entries posted for unsaved changes to the Portfolio file "
       "[Posting.ac7] cannot be read now. The disc could not be read or written (input/output "
       "error)."},
      {"the Portfolio", Portfolios("Posting.ac7"), EACCES,
       "Whether the changes to the Portfolio file [Posting.ac7] were saved after entries of "
       "them were posted into Bank files cannot be told. Reading "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = StartAgain();
    Add(Deal('S', -90000, "A"));
    const std::string posted = ReadBytes(Bank("A.ba3"));
    Stop();
    ui_.messages.clear();

    OneFileUnreadable unreadable(c.unreadable, c.error);
    {
      ScopedFileOps installed(unreadable);
      TakeUpAtStart();
    }
    EXPECT_EQ(ReadBytes(Bank("A.ba3")), posted);
    EXPECT_TRUE(fs::exists(Record()));
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(ui_.messages[0].text.rfind(c.told, 0), 0u) << ui_.messages[0].text;
    EXPECT_TRUE(Contains(ui_.messages[0].text, "The record of them is kept"));

    StartAnswering(mrYes);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].heading, kStartHeading);
    EXPECT_EQ(ui_.messages[0].kind, MsgKind::Confirmation);
    EXPECT_EQ(ReadBytes(Bank("A.ba3")), before);
    EXPECT_FALSE(fs::exists(Record()));
  }
}

// A record that should go but cannot be removed, whether the save of its
// Portfolio settles it or the next start finds it damaged, is named with
// why in one message, for the user to delete.
TEST_F(PostingFaultsTest, ARecordThatCannotBeRemovedIsNamedWithWhy) {
  const struct {
    const char* when;
    std::function<void()> settle;
  } cases[] = {
      {"the Portfolio saved", [this] { ASSERT_TRUE(gen_.Saver.SaveFile(fkPortfolio)); }},
      {"found damaged at the next start",
       [this] {
         WriteBytes(Record(), "damaged\n");
         Stop();
         TakeUpAtStart();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    StartAgain();
    Add(Deal('S', -90000, "A"));
    ui_.messages.clear();
    {
      OneFileKept kept(Record());
      ScopedFileOps installed(kept);
      c.settle();
    }
    EXPECT_TRUE(fs::exists(Record()));
    ASSERT_FALSE(ui_.messages.empty());
    EXPECT_EQ(ui_.messages.back().heading, "Bank Postings Record Not Removed");
    EXPECT_EQ(ui_.messages.back().text,
              "The record of Bank entries posted for the Portfolio could not be removed. "
              "Removing the record: permission denied.\r\rPlease delete the file [" +
                  ShownDiscName(Record().string()) + "] yourself.");
    fs::remove(Record());
  }
}

// A record whose earlier bytes of a Bank file are no Bank file (made by
// another program under a right checksum): Yes never writes them, and
// takes the entries out one by one instead.
TEST_F(PostingFaultsTest, EarlierBytesThatAreNoBankFileAreNotWrittenBack) {
  const std::vector<std::string> entries = EntriesOfFile(Bank("A.ba3"));
  Add(Deal('S', -90000, "A"));
  TPostingRecord record;
  ASSERT_TRUE(ReadPostingRecord(ReadBytes(Record()), record).ok());
  ASSERT_EQ(record.Trails.size(), 1u);
  record.Trails[0].Original = "AC7\r\nD\r\n";
  WriteBytes(Record(), PostingRecordBytes(record));
  Stop();
  StartAnswering(mrYes);

  EXPECT_EQ(EntriesOfFile(Bank("A.ba3")), entries);
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[1].heading, "Bank File Not Written Back");
  EXPECT_EQ(ui_.messages[1].text,
            "What the Bank file [A.ba3] held before the postings, as the record keeps it, does "
            "not read as a Bank file. This is not a Bank file.\r\rIt has not been written back; "
            "the entries posted into that file are taken out one by one instead.");
  EXPECT_FALSE(fs::exists(Record()));
}

}  // namespace
}  // namespace tw
