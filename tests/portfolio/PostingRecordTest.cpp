/*
 * Checks that what PostingRecordBytes writes is read back by ReadPostingRecord without loss, and
 * that cut, altered or malformed bytes are refused as a whole. One awkward record goes through
 * writer and reader; its bytes are then cut at each length and altered at each position. Last come
 * handwritten lines that Signed closes with a right checksum, so that the reading of the lines
 * themselves is tried and not only the checksum.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "portfolio/PostingRecord.h"

namespace tw {
namespace {

TBankTransactionRec RecordedEntry(int category, std::string description, std::string date,
                                  double amount, std::string reference = {}) {
  TBankTransactionRec entry;
  entry.Category = category;
  entry.Description = std::move(description);
  entry.Date = std::move(date);
  entry.DateSerial = 41279;
  entry.Amount = amount;
  entry.Reference = std::move(reference);
  return entry;
}

// Two Bank files, texts with blanks, escapes, line ends and bytes above
// 127, an empty text, an amount no short decimal holds, every kind of step.
TPostingRecord AwkwardRecord() {
  TPostingRecord record;
  record.Portfolio = "/home/ann/My Shares/Smith 100%.ac7";
  record.PortfolioPrint = TBytesPrint{135232, 0xDEADBEEF};
  record.SaveTargets = {{"/home/ann/Smith new.ac7", std::nullopt},
                        {"/home/ann/Old %.ac7", TBytesPrint{12, 0x0000BEEF}}};
  // The %41 looks like an escape, and the blank, colon and minus after it look like the marks of
  // further fields, so this text comes back unchanged only if the writer escapes what it stores.
  const std::string original = "1\r\nSterling\r\n\xA3\r\n%41 :-\r\n";
  record.Trails = {{"current", original, PrintOf(original), {7, 1}, true},
                   {"Savings \xA3", "", {}, {}, false}};
  // An entry only after the change is a posting added, one on both sides an entry altered, and one
  // only before it an entry taken out. The last value is false in all three because a step marked
  // true is left out of the written record.
  record.Steps = {
      {"current", std::nullopt, RecordedEntry(5, "Acme  Industries", "05Apr13", 45.1 + 0.2), false},
      {"Savings \xA3", RecordedEntry(1, "Orva % plc\r\n", "10Jan13", -7499, "chq 0001"),
       RecordedEntry(1, "Orva % plc\r\n", "10Jan13", -7500.5), false},
      {"current", RecordedEntry(2, "", "", 90000), std::nullopt, false}};
  return record;
}

void ExpectSameEntry(const std::optional<TBankTransactionRec>& read,
                     const std::optional<TBankTransactionRec>& written) {
  ASSERT_EQ(read.has_value(), written.has_value());
  if (!read) return;
  EXPECT_EQ(read->Category, written->Category);
  EXPECT_EQ(read->Description, written->Description);
  EXPECT_EQ(read->Reference, written->Reference);
  EXPECT_EQ(read->Date, written->Date);
  EXPECT_EQ(read->DateSerial, written->DateSerial);
  EXPECT_EQ(read->Amount, written->Amount);  // exactly, not to the penny
}

TEST(PostingRecord, EveryFieldReadsBackExactly) {
  const TPostingRecord written = AwkwardRecord();
  TPostingRecord read;
  ASSERT_TRUE(ReadPostingRecord(PostingRecordBytes(written), read).ok());

  EXPECT_EQ(read.Portfolio, written.Portfolio);
  EXPECT_EQ(read.PortfolioPrint, written.PortfolioPrint);
  ASSERT_EQ(read.SaveTargets.size(), written.SaveTargets.size());
  for (std::size_t n = 0; n < read.SaveTargets.size(); ++n) {
    EXPECT_EQ(read.SaveTargets[n].Path, written.SaveTargets[n].Path);
    EXPECT_EQ(read.SaveTargets[n].Print, written.SaveTargets[n].Print);
  }
  ASSERT_EQ(read.Trails.size(), written.Trails.size());
  for (std::size_t n = 0; n < read.Trails.size(); ++n) {
    EXPECT_EQ(read.Trails[n].File, written.Trails[n].File);
    EXPECT_EQ(read.Trails[n].Original, written.Trails[n].Original);
    EXPECT_EQ(read.Trails[n].Previous, written.Trails[n].Previous);
    EXPECT_EQ(read.Trails[n].Last, written.Trails[n].Last);
    EXPECT_EQ(read.Trails[n].Exact, written.Trails[n].Exact);
  }
  ASSERT_EQ(read.Steps.size(), written.Steps.size());
  for (std::size_t n = 0; n < read.Steps.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(read.Steps[n].File, written.Steps[n].File);
    ExpectSameEntry(read.Steps[n].Before, written.Steps[n].Before);
    ExpectSameEntry(read.Steps[n].After, written.Steps[n].After);
  }

  // A Portfolio with no file yet, and postings into the loaded Bank
  // document, which never reach a file on disc.
  TPostingRecord unsaved;
  // The variable read still holds the awkward record here, so the absent print and the empty Steps
  // also show that a successful read replaces old content instead of adding to it.
  unsaved.Portfolio = "/data/Portfolios/Fresh.ac7";
  unsaved.Steps = {{"current", std::nullopt, RecordedEntry(5, "Divi", "05Apr13", 1), true}};
  ASSERT_TRUE(ReadPostingRecord(PostingRecordBytes(unsaved), read).ok());
  EXPECT_EQ(read.Portfolio, unsaved.Portfolio);
  EXPECT_FALSE(read.PortfolioPrint.has_value());
  EXPECT_TRUE(read.Steps.empty());
}

// A record cut short anywhere, or with any one byte changed, reads as
// damaged and leaves what it was to fill as it was: never fewer or other
// postings to take out.
TEST(PostingRecord, EveryCutAndEveryChangedByteReadsAsDamaged) {
  const std::string bytes = PostingRecordBytes(AwkwardRecord());
  TPostingRecord untouched;
  untouched.Portfolio = "untouched";
  // The size runs from 0, an empty record, to one byte short of the whole. That last cut loses
  // only the line end after the checksum and still counts as damage.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    TPostingRecord read = untouched;
    const TStatus status = ReadPostingRecord(bytes.substr(0, size), read);
    EXPECT_EQ(status.code(), StatusCode::Damaged) << "cut at " << size;
    EXPECT_EQ(read.Portfolio, "untouched") << "cut at " << size;
  }
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    // Each mask turns one bit: from 'A' they make '@', 'a' and the byte 0xC1, so a letter in the
    // wrong case is damage as well.
    for (const char flip : {'\x01', '\x20', '\x80'}) {
      std::string changed = bytes;
      changed[at] = static_cast<char>(changed[at] ^ flip);
      TPostingRecord read = untouched;
      EXPECT_FALSE(ReadPostingRecord(changed, read).ok()) << "byte " << at;
      EXPECT_EQ(read.Portfolio, "untouched") << "byte " << at;
    }
  }
}

// The lines with the last line the writer puts under them.
std::string Signed(const std::string& lines) {
  // Eight digits, padded with zeros, and the terminator take nine of the sixteen bytes. The
  // checksum covers the lines above with their line ends, but not the closing line itself.
  char crc[16];
  std::snprintf(crc, sizeof crc, "%08X", static_cast<unsigned>(PrintOf(lines).Crc));
  return lines + "end " + crc + "\n";
}

// Lines under a right checksum that still do not read: a record made by
// another program, or by a later one of this.
TEST(PostingRecord, ALineThatDoesNotReadFailsTheWholeRecordWhateverItsChecksum) {
  const std::string heading = "Tradewarden 6 Bank postings of unsaved Portfolio changes\n";
  const std::string portfolio = "portfolio :/p/Smith.ac7 -\n";
  // After the Bank file name, the minus says that there is no entry before the change and the plus
  // opens the one after it: category 5, amount 45, serial, date, description and reference. A
  // colon marks a text, so the empty reference at the end still counts as a field.
  const std::string step = "step :A - + 5 45 41279 :05Apr13 :Divi :\n";
  TPostingRecord plain;
  plain.Portfolio = "/p/Smith.ac7";
  // The handwritten lines must equal the writer's output, and the good step must read, before the
  // cases below prove anything; otherwise they could fail for a reason other than their own.
  ASSERT_EQ(PostingRecordBytes(plain), Signed(heading + portfolio));
  TPostingRecord read;
  ASSERT_TRUE(ReadPostingRecord(Signed(heading + portfolio + step), read).ok());
  ASSERT_EQ(read.Steps.size(), 1u);
  EXPECT_EQ(read.Steps[0].After->Description, "Divi");

  const std::string top = heading + portfolio;
  // Good lines stand beside the fault, as where a valid step follows the broken trail line: one
  // bad line has to fail the record, not be skipped.
  const struct {
    const char* what;
    std::string lines;
  } cases[] = {
      {"no heading", portfolio + step},
      {"no Portfolio", heading + step},
      {"two Portfolios", top + portfolio + step},
      {"an unknown line", top + "stop :A\n"},
      {"a step with no entry", top + "step :A - -\n"},
      {"an amount that is no number", top + "step :A - + 5 4x5 41279 :05Apr13 :Divi :\n"},
      {"an infinite amount", top + "step :A - + 5 inf 41279 :05Apr13 :Divi :\n"},
      {"a field short", top + "step :A - + 5 45 41279 :05Apr13 :Divi\n"},
      {"a field over", top + "step :A - + 5 45 41279 :05Apr13 :Divi : :\n"},
      {"a broken escape", top + "step :A - + 5 45 41279 :05Apr13 :Di%4 :\n"},
      {"a text without its mark", top + "step A - + 5 45 41279 :05Apr13 :Divi :\n"},
      {"an empty Bank file name", top + "step : - + 5 45 41279 :05Apr13 :Divi :\n"},
      {"a trail marked neither way", top + "trail :A 2 0/0 0/0 :\n" + step},
      {"a save target without its print", top + "saving :/p/New.ac7\n" + step},
      {"a save target without its path", top + "saving : -\n" + step},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadPostingRecord(Signed(c.lines), read).code(), StatusCode::Damaged) << c.what;
}

}  // namespace
}  // namespace tw
